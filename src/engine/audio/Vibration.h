#pragma once

/// The device's vibration motor. Desktops have none: DesktopVibration stands in.
class Vibration {
public:
    virtual ~Vibration() = default;
    virtual void vibrate() = 0;
};
