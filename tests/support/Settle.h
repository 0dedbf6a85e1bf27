#pragma once
#include <QAbstractEventDispatcher>
#include <QCoreApplication>
#include <QElapsedTimer>
#include <QTimer>
#include <functional>

/// Steps frames as fast as they come, letting real sockets answer between
/// them, until `ready` holds; false after `milliseconds` of real time.
inline bool settleFrames(const std::function<void()>& step, const std::function<bool()>& ready, int milliseconds)
{
    QElapsedTimer timer;
    timer.start();
    while (!ready()) {
        if (timer.hasExpired(milliseconds))
            return false;
        QCoreApplication::processEvents(QEventLoop::AllEvents, 1);
        step();
    }
    return true;
}

/// Sleeps until the next event comes, or `milliseconds` at most: a wait for a socket's answer
/// that spends no time looking again and again while nothing has come.
inline void napUntilEvent(int milliseconds)
{
    if (milliseconds <= 0)
        return;
    QTimer wake;
    wake.setTimerType(Qt::PreciseTimer);
    wake.setSingleShot(true);
    wake.start(milliseconds);
    QAbstractEventDispatcher::instance()->processEvents(QEventLoop::AllEvents | QEventLoop::WaitForMoreEvents);
}

/// Runs the event loop until `ready` holds, waking as each event comes (where
/// QTest::qWaitFor naps 10 ms between looks, which a test of many round trips
/// pays on each); false after `milliseconds` of real time.
inline bool waitForEvents(const std::function<bool()>& ready, int milliseconds)
{
    QElapsedTimer timer;
    timer.start();
    // A look at least every few milliseconds, for a state no event announces.
    QTimer nudge;
    nudge.start(5);
    while (!ready()) {
        if (timer.hasExpired(milliseconds))
            return false;
        QAbstractEventDispatcher::instance()->processEvents(QEventLoop::AllEvents | QEventLoop::WaitForMoreEvents);
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
    return true;
}
