#pragma once
#include <QString>
#include <QtGlobal>

/// What a button that checks the connection before it acts needs: the game
/// server to ping, the slowest answer the shell accepts, and a keep-alive to
/// send when the answer is too slow or missing.
class ConnectionCheck {
public:
    virtual ~ConnectionCheck() = default;
    /// The game-server host of the remote configuration.
    virtual QString host() const = 0;
    /// The port a ping connects to where ICMP is refused: the game server's socket port.
    virtual quint16 port() const = 0;
    /// Milliseconds; an answer must come faster than this.
    virtual double limitCheckInternet() const = 0;
    virtual void SendKeepAlive() = 0;
};
