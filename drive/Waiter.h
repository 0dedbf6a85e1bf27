#pragma once
#include "Clock.h"

#include <functional>

/// How the driving tool lets app time pass. Both forms count it on the app's
/// own clock, so a step's limit means the same whether frames are stepped by
/// hand or come in real time.
class Waiter {
public:
    virtual ~Waiter() = default;

    /// Lets frames pass until `ready` holds or `limit` has passed; whether it held.
    virtual bool waitUntil(const std::function<bool()>& ready, Seconds limit) = 0;
    /// Lets one frame pass, so that what was just done lands.
    virtual void settle() = 0;

    /// Called on each frame a wait lets pass, before it looks whether what it waits for holds;
    /// none unless the drive sets it.
    std::function<void()> eachFrame;

    void pass(Seconds seconds)
    {
        waitUntil([] { return false; }, seconds);
    }
};
