/*
 * Steps frames by hand until a wait's condition holds or its limit passes, running eachFrame after
 * a step, before the check.
 */
#include "SteppedWaiter.h"

#include "FrameDriver.h"

bool SteppedWaiter::waitUntil(const std::function<bool()>& ready, Seconds limit)
{
    if (!eachFrame)
        return m_driver.runUntil(ready, limit);
    return m_driver.runUntil(
        [&] {
            eachFrame();
            return ready();
        },
        limit);
}

void SteppedWaiter::settle()
{
    m_driver.step();
    if (eachFrame)
        eachFrame();
}
