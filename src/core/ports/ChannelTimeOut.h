#pragma once
#include "Clock.h"

/// The game-server channel's default wait for a reply, which a bare loading
/// indicator stays up for.
class ChannelTimeOut {
public:
    virtual ~ChannelTimeOut() = default;
    virtual Seconds recieveTimeOut() const = 0;
};
