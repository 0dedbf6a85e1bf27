#pragma once

/// The shell's full-screen layer that swallows taps while a screen loads.
class ScreenLock {
public:
    virtual ~ScreenLock() = default;
    virtual void setLocked(bool locked) = 0;
};
