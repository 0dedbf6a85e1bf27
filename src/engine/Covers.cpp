/*
 * Keeps the covering panels and takes covered time off the clock's.
 */
#include "Covers.h"

#include <algorithm>

void Covers::add(QObject* panel, std::function<bool()> up)
{
    std::erase_if(m_covers, [](const Cover& cover) { return !cover.panel; });
    m_covers.push_back({panel, std::move(up)});
}

bool Covers::up()
{
    return std::ranges::any_of(m_covers, [](const Cover& cover) { return cover.panel && cover.up(); });
}

double Covers::sceneryTime(double now)
{
    // The gap is judged by the previous call: covered at 10, asked at 12, 2 more is held.
    if (m_covered && now > m_last)
        m_held += now - m_last;
    m_last = now;
    m_covered = up();
    return now - m_held;
}
