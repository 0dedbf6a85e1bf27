#pragma once
#include <QString>

/// What the HTTP client needs of the game-server channel: the base address of
/// the game server's HTTP API, and the channel object on which the
/// configuration attempts and the banner fetch run.
class ConfigurationChannel {
public:
    virtual ~ConfigurationChannel() = default;
    /// The HTTP API base address, ending in "/api/".
    virtual QString httpRequest() const = 0;
    /// Starts the next attempt at the remote configuration on the channel object.
    virtual void ConnectServer() = 0;
    /// Starts the banner-list fetch on the channel object.
    virtual void GetListEvent() = 0;
    /// The token reply says this client must be updated before it may play.
    virtual void setIsUpdate(bool isUpdate) = 0;
};
