#include "Clock.h"

#include <algorithm>

int Clock::beginFrame(Seconds real)
{
    const double step = std::clamp(real.count(), 0.0, maximumDelta.count());
    ++m_frame;
    m_realDelta = step;
    m_realTime += step;
    m_unscaledDelta = step * m_pace;
    m_unscaledTime += m_unscaledDelta;
    m_delta = m_unscaledDelta * m_timeScale;
    m_time += m_delta;
    // Fixed steps follow game time, so uneven frames still average 60 a second.
    m_fixedDebt += m_delta;
    int steps = 0;
    constexpr double epsilon = 1e-9;
    while (m_fixedDebt + epsilon >= fixedDelta.count()) {
        m_fixedDebt -= fixedDelta.count();
        ++steps;
    }
    return steps;
}
