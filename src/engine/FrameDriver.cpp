#include "FrameDriver.h"

#include "Engine.h"
#include "widgets/PictureCache.h"

#include <QCoreApplication>
#include <QEvent>
#include <QVariantAnimation>

RealTimeDriver::RealTimeDriver(Engine& engine, QObject* parent) : QObject(parent), m_engine(engine)
{
    m_timer.setTimerType(Qt::PreciseTimer);
    m_timer.setInterval(16);
    connect(&m_timer, &QTimer::timeout, this, &RealTimeDriver::onTimeout);
}

void RealTimeDriver::start()
{
    m_elapsed.start();
    m_last = 0;
    m_timer.start();
}

void RealTimeDriver::stop() { m_timer.stop(); }

void RealTimeDriver::onTimeout()
{
    const qint64 now = m_elapsed.nsecsElapsed();
    m_engine.tick(Seconds((now - m_last) / 1e9 * m_rate));
    m_last = now;
}

SteppedDriver::SteppedDriver(Engine& engine, QObject* parent) : QAnimationDriver(parent), m_engine(engine)
{
    install();
    // QML timers only fire while some animation runs under the driver; a
    // pause alone does not count, Qt then falls back to its own timer.
    auto* keepAlive = new QVariantAnimation(this);
    keepAlive->setStartValue(0.0);
    keepAlive->setEndValue(1.0);
    keepAlive->setDuration(1000);
    keepAlive->setLoopCount(-1);
    keepAlive->start();
    m_keepAlive = keepAlive;
}

SteppedDriver::~SteppedDriver()
{
    delete m_keepAlive;
    uninstall();
}

void SteppedDriver::step(int steps)
{
    steps = steps < 1 ? 1 : steps;
    // Art made on the picture cache's threads is in before the frame, so a
    // run sees the same frames every time, however busy the machine is.
    PictureCache::shared().settle();
    m_ms += stepMs * steps;
    m_animationMs += stepMs * m_pace * steps;
    advance();
    m_engine.tick(std::chrono::milliseconds(stepMs * steps));
    QCoreApplication::processEvents();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

void SteppedDriver::run(Seconds seconds)
{
    const qint64 until = m_ms + static_cast<qint64>(seconds.count() * 1000);
    while (m_ms < until)
        step();
}

bool SteppedDriver::runUntil(const std::function<bool()>& ready, Seconds limit)
{
    const qint64 until = m_ms + static_cast<qint64>(limit.count() * 1000);
    while (!ready()) {
        if (m_ms >= until)
            return false;
        step();
    }
    return true;
}
