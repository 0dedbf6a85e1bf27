#pragma once
#include "ConfigurationChannel.h"

/// The game-server channel as the HTTP client reaches it: the HTTP API's base
/// address, and the configuration and banner fetches run on the channel.
class ChannelPort : public ConfigurationChannel {
public:
    QString httpRequest() const override;
    void ConnectServer() override;
    void GetListEvent() override;
    void setIsUpdate(bool isUpdate) override;
};
