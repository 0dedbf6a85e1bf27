/*
 * Moves a die's strip in timed steps until it rests on the asked face, which becomes the start of
 * the next roll.
 */
#include "RunXiNgauToResultSuperJack.h"

#include <cmath>

void RunXiNgauToResultSuperJack::started()
{
    speedStart = speedMove;
    disLimit = 4 * unit();
    m_measured = true;
}

void RunXiNgauToResultSuperJack::Run(int result, std::function<void()> action)
{
    if (result < 1 || result > 6)
        return;
    if (!m_measured)
        started();
    numberResult = result;
    // Before every roll but the first, the strip jumps back a copy short of its length: the same face shows.
    if (!std::exchange(isFirst, false))
        m_y += direction() * unit() * 6 * (colum - 1);
    // The roll ends in the last copy: with 3 copies, from face 1 to face 4 it travels 18 + 4 - 1 -
    // 6 = 15 faces.
    numberEnd = 6 * colum + result - numberIndex - 6;
    poEnd = m_y - direction() * unit() * numberEnd;
    emit positionChanged();
    m_rolling = true;
    start(move(std::move(action)));
}

Routine RunXiNgauToResultSuperJack::move(std::function<void()> action)
{
    while (std::abs(poEnd - m_y) > 1e-6) {
        co_await wait(Seconds(timeRun));
        const double left = std::abs(poEnd - m_y);
        const double step = std::min(speedMove, left);
        m_y += poEnd > m_y ? step : -step;
        // Within four faces of the end each step loses 2 pixels, down to 5; the full speed returns
        // after the roll.
        if (left - step > 0 && left - step < disLimit)
            speedMove = std::max(5.0, speedMove - 2);
        emit positionChanged();
    }
    numberIndex = numberResult;
    speedMove = speedStart;
    m_rolling = false;
    if (action)
        action();
    if (MethodComplete)
        MethodComplete();
}
