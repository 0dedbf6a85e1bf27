#pragma once
#include <QCoreApplication>
#include <QElapsedTimer>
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
