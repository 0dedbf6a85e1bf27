#pragma once
#include "Waiter.h"

class SteppedDriver;

/// App time on the hand-stepped clock: a wait of ten seconds takes a fraction
/// of one, and the same script always sees the same frames.
class SteppedWaiter : public Waiter {
public:
    explicit SteppedWaiter(SteppedDriver& driver) : m_driver(driver) {}

    bool waitUntil(const std::function<bool()>& ready, Seconds limit) override;
    void settle() override;

private:
    SteppedDriver& m_driver;
};
