/*
 * Runs a callback once after a stretch of table time, and rescales pauses already under way when
 * the pace changes. Each pause is a child of its clock until it rings, so destroying the clock
 * drops the callback.
 */
#include "PacedPause.h"

#include <algorithm>
#include <cmath>

namespace {
int millisecondsOf(double seconds, double pace)
{
    // Three seconds at pace 2 last 1500 ms. The floor of 0.01 keeps a zero or negative pace from
    // dividing by zero or running backwards.
    return static_cast<int>(std::lround(std::max(seconds, 0.0) * 1000 / std::max(pace, 0.01)));
}
}  // namespace

PacedPause::PacedPause(QObject* clock, double seconds, double pace, std::function<void()> fn)
    : QObject(clock), m_pace(pace), m_fn(std::move(fn))
{
    m_timer.setSingleShot(true);
    m_timer.setTimerType(Qt::PreciseTimer);
    connect(&m_timer, &QTimer::timeout, this, &PacedPause::ring);
    m_timer.start(millisecondsOf(seconds, pace));
}

void PacedPause::start(QObject* clock, double seconds, double pace, std::function<void()> fn)
{
    new PacedPause(clock, seconds, pace, std::move(fn));
}

void PacedPause::repace(QObject* clock, double pace)
{
    if (!clock)
        return;
    for (PacedPause* pause : clock->findChildren<PacedPause*>(Qt::FindDirectChildrenOnly)) {
        if (!pause->m_timer.isActive() || pause->m_pace == pace)
            continue;
        // Real time left is turned back into table seconds at the old pace: 1000 ms at pace 1 is
        // one second, which takes 250 ms at pace 4.
        const double left = std::max(pause->m_timer.remainingTime(), 0) / 1000.0 * pause->m_pace;
        pause->m_pace = pace;
        pause->m_timer.start(millisecondsOf(left, pace));
    }
}

void PacedPause::ring()
{
    // A pause that has rung no longer hangs on its clock: what it calls may end the clock.
    std::function<void()> fn = std::move(m_fn);
    setParent(nullptr);
    deleteLater();
    if (fn)
        fn();
}
