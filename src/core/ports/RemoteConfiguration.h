#pragma once
#include "ReplyRecords.h"
#include "Routine.h"

#include <functional>
#include <optional>

/// What the game-server channel needs of the remote configuration: the
/// document itself once it has arrived (the game server's hosts and ports),
/// and the fetches that the channel runs on its own object.
class RemoteConfiguration {
public:
    virtual ~RemoteConfiguration() = default;
    /// None until a configuration has arrived.
    virtual const std::optional<InforServerConfig>& inforServerConfig() const = 0;
    /// One attempt at the configuration document, then `finish`, whatever came of it.
    virtual Routine GetServerConfig(std::function<void()> finish) = 0;
    /// Reads the banner list, when the configuration names one.
    virtual Routine IGetJsonBanner() = 0;
};
