#pragma once
#include "RemoteConfiguration.h"

/// The remote configuration as the game-server channel reaches it: the HTTP
/// client's document and fetches.
class ConfigurationPort : public RemoteConfiguration {
public:
    const std::optional<InforServerConfig>& inforServerConfig() const override;
    Routine GetServerConfig(std::function<void()> finish) override;
    Routine IGetJsonBanner() override;
};
