#pragma once
#include "Waiter.h"

class Engine;

/// App time as it really passes, for a portal outside the process whose bytes
/// arrive when they arrive: the event loop runs and the engine's frames are counted.
class RealTimeWaiter : public Waiter {
public:
    explicit RealTimeWaiter(Engine& engine) : m_engine(engine) {}

    bool waitUntil(const std::function<bool()>& ready, Seconds limit) override;
    void settle() override;

private:
    Engine& m_engine;
};
