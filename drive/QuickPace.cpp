/*
 * Drives Qt's animations from a 16 ms timer, with elapsed() scaling real time by the current pace.
 */
#include "QuickPace.h"

QuickPace::QuickPace(QObject* parent) : QAnimationDriver(parent)
{
    m_real.start();
    m_frames.setTimerType(Qt::PreciseTimer);
    m_frames.setInterval(16);
    connect(&m_frames, &QTimer::timeout, this, [this] { advance(); });
    install();
}

QuickPace::~QuickPace() { uninstall(); }

void QuickPace::setPace(double times)
{
    const double now = m_real.nsecsElapsed();
    // Banks the time so far at the old pace, so elapsed() does not jump: 1000 ms at 1, then 100 ms
    // at 10, gives 2000.
    m_baseMs += (now - m_baseRealNs) / 1e6 * m_pace;
    m_baseRealNs = static_cast<qint64>(now);
    m_pace = times < 1 ? 1 : times;
}

qint64 QuickPace::elapsed() const
{
    return static_cast<qint64>(m_baseMs + (m_real.nsecsElapsed() - m_baseRealNs) / 1e6 * m_pace);
}

void QuickPace::start()
{
    m_baseMs = 0;
    m_baseRealNs = m_real.nsecsElapsed();
    QAnimationDriver::start();
    m_frames.start();
}

void QuickPace::stop()
{
    m_frames.stop();
    QAnimationDriver::stop();
}
