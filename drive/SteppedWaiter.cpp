#include "SteppedWaiter.h"

#include "FrameDriver.h"

bool SteppedWaiter::waitUntil(const std::function<bool()>& ready, Seconds limit)
{
    return m_driver.runUntil(ready, limit);
}

void SteppedWaiter::settle() { m_driver.step(); }
