/*
 * Holds the target banner and the time since the last automatic step; the caller feeds it elapsed
 * time and touches, and `MoveBanner` clamps every move.
 */
#include "BannerCarousel.h"

#include <algorithm>

void BannerCarousel::reset(int count)
{
    m_nCountList = std::max(count - 1, 0);
    m_numberIndexMove = 0;
    // The first step starts at an end and so turns this to 1: three banners go 0, 1, 2, 1, 0.
    m_direction = -1;
    m_sinceStep = 0;
}

bool BannerCarousel::advance(double seconds)
{
    m_sinceStep += seconds;
    if (m_sinceStep <= timeNextBanner)
        return false;
    // Between the ends it keeps its way; at an end it turns first.
    if (m_numberIndexMove <= 0 || m_numberIndexMove >= m_nCountList)
        m_direction = -m_direction;
    MoveBanner(m_direction);
    m_sinceStep = 0;
    return true;
}

bool BannerCarousel::swipe(double dx)
{
    if (dx >= swipeDistance)
        MoveBanner(-1);
    else if (dx <= -swipeDistance)
        MoveBanner(1);
    else
        return false;
    return true;
}

void BannerCarousel::MoveBanner(int number) { m_numberIndexMove = std::clamp(m_numberIndexMove + number, 0, m_nCountList); }
