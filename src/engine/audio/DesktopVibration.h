#pragma once
#include "Vibration.h"

/// Vibration on a device without a motor: a line in the debug log, nothing more.
class DesktopVibration : public Vibration {
public:
    void vibrate() override;
};
