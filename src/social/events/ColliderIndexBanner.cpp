/*
 * Passes one banner's touches to the shared manager, which owns the movement, and takes its
 * picture from it. A press, release and click are expected in that order, since the release
 * decides whether the click counts.
 */
#include "ColliderIndexBanner.h"

#include "BannerCarousel.h"
#include "ManagerBannerEvent.h"

#include <cmath>

void ColliderIndexBanner::created()
{
    if (ManagerBannerEvent* manager = ManagerBannerEvent::instance())
        manager->add(this);
}

void ColliderIndexBanner::pointerDown(double x)
{
    m_pointTouch = x;
    m_swiped = false;
    if (ManagerBannerEvent* manager = ManagerBannerEvent::instance())
        manager->touchDown();
}

void ColliderIndexBanner::pointerUp(double x)
{
    const double dx = x - m_pointTouch;
    // This is the carousel's own threshold: a press at 200 released at 140 gives -60, which counts
    // as a swipe and silences the click.
    m_swiped = std::abs(dx) >= BannerCarousel::swipeDistance;
    if (ManagerBannerEvent* manager = ManagerBannerEvent::instance())
        manager->touchUp(numberBanner, dx);
}

void ColliderIndexBanner::click()
{
    // A swipe that ends on the banner is no tap.
    if (m_swiped)
        return;
    if (ManagerBannerEvent* manager = ManagerBannerEvent::instance())
        manager->open(numberBanner);
}

void ColliderIndexBanner::showPicture(const QString& path)
{
    if (path.isEmpty() || !picture)
        return;
    picture->setSourcePath(path);
    picture->setColor(Qt::white);
    if (placeholder)
        placeholder->setVisible(false);
}
