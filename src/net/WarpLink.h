#pragma once
#include "Clock.h"

#include <QByteArray>

/// What the client needs of the connection channel that owns the socket.
class WarpLink {
public:
    virtual ~WarpLink() = default;

    /// Whether the channel has a socket object at all, connected or not.
    virtual bool hasSocket() const = 0;
    virtual bool isSocketConnected() const = 0;
    /// Writes one whole frame while the channel counts as connected; drops it otherwise.
    virtual void socket_send(const QByteArray& frame) = 0;
    /// The default request time-out, read at the moment of sending.
    virtual Seconds recieveTimeOut() const = 0;
};
