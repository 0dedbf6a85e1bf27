/*
 * Waits by running a local event loop that looks again on each engine frame.
 */
#include "RealTimeWaiter.h"

#include "Engine.h"

#include <QEventLoop>

bool RealTimeWaiter::waitUntil(const std::function<bool()>& ready, Seconds limit)
{
    if (ready())
        return true;
    const double until = m_engine.clock().realTime() + limit.count();
    bool held = false;
    QEventLoop loop;
    // With the loop as context, the connection ends when the loop is destroyed.
    QObject::connect(&m_engine, &Engine::framed, &loop, [&] {
        if (eachFrame)
            eachFrame();
        // Tested before the deadline, so a condition met on the last frame still succeeds.
        held = ready();
        if (held || m_engine.clock().realTime() >= until)
            loop.quit();
    });
    loop.exec();
    return held;
}

void RealTimeWaiter::settle()
{
    QEventLoop loop;
    QObject::connect(&m_engine, &Engine::framed, &loop, [&] {
        if (eachFrame)
            eachFrame();
        loop.quit();
    });
    loop.exec();
}
