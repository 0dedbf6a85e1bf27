/*
 * Builds the carousel once the banner list is in, then lets two things run side by side: a
 * coroutine that fetches the pictures in turn, and `frame`, which slides the strip toward the
 * carousel's target. The banner parts register themselves, and picture paths are stored by banner
 * number, so a part gets its picture whether it registers before or after the download. A touch or
 * swipe changes only the carousel; the strip follows in later frames.
 */
#include "ManagerBannerEvent.h"

#include "BannerCache.h"
#include "ColliderIndexBanner.h"
#include "Engine.h"
#include "HttpRequest.h"
#include "ImageHelper.h"
#include "UISplash.h"
#include "ZODIR.h"

#include <QLoggingCategory>
#include <cmath>

namespace {
Q_LOGGING_CATEGORY(lcBanners, "halvex.banners")
}

void ManagerBannerEvent::created()
{
    // The first carousel is the one; a second goes.
    if (s_instance && s_instance != this) {
        deleteLater();
        return;
    }
    s_instance = this;
}

void ManagerBannerEvent::destroying()
{
    if (s_instance == this)
        s_instance = nullptr;
}

void ManagerBannerEvent::started()
{
    requestFrames();
    // Listening comes before the direct call, so a list that is already in and one that comes
    // later both build the carousel.
    whileAlive(HttpRequest::OnBannerListDone, [this] { ActiveDownloadImage(); });
    ActiveDownloadImage();
}

void ManagerBannerEvent::activated()
{
    // Shown again, the wait starts afresh rather than jumping at once.
    m_carousel.touchDown();
}

void ManagerBannerEvent::ActiveDownloadImage()
{
    const std::optional<InforBannerEvent>& list = HttpRequest::Instance().infoBannerEvent;
    // `m_built` lets the carousel be built once; an empty list leaves it unset, so a later notice
    // can still build it.
    if (m_built || !list || list->listDataBanner.isEmpty())
        return;
    m_built = true;
    m_banners = list->listDataBanner;
    m_startX = rectContent ? rectContent->x() : 0;
    m_carousel.reset(count());
    emit countChanged();
    engine().scheduler().start(life(), DownloadImage(count()));
}

void ManagerBannerEvent::add(ColliderIndexBanner* banner)
{
    // Parts that were destroyed leave null pointers, dropped here; an empty path for a picture not
    // yet in changes nothing on the new part.
    m_parts.removeAll(nullptr);
    m_parts.append(banner);
    banner->showPicture(picturePathOf(banner->numberBanner));
}

Routine ManagerBannerEvent::DownloadImage(int banners)
{
    // One picture at a time, in list order.
    for (m_numberDownloadIndex = 0; m_numberDownloadIndex < banners; ++m_numberDownloadIndex) {
        co_await loadImage(m_numberDownloadIndex);
        completed(banners);
    }
    // The loop leaves the index one past the end; this brings it back to the last banner.
    m_numberDownloadIndex = banners - 1;
}

Routine ManagerBannerEvent::loadImage(int banner)
{
    const QUrl address(m_banners.value(banner).image_url);
    const BannerCache cache(cacheFolder);
    if (cache.load(address)) {
        showPicture(banner, cache.pathOf(address));
        co_return;
    }
    const ImageHelper::Fetch& fetch = ImageHelper::services().fetch;
    const QString scheme = address.scheme().toLower();
    if (!fetch || (scheme != QLatin1String("https") && scheme != QLatin1String("http"))) {
        qCWarning(lcBanners) << "banner" << banner << "names no picture that can be fetched";
        co_return;
    }
    if (process) {
        process->setText(QStringLiteral("Download..."));
        process->setVisible(true);
    }
    const Lifetime request;  // the download ends with this routine, and frees only itself
    const Completion<PictureReply> pending = fetch(request, address);
    const PictureReply reply = co_await pending;
    if (process)
        process->setVisible(false);
    if (!reply.ok()) {
        qCWarning(lcBanners) << "banner" << banner << "has no picture: HTTP" << reply.status << "; its placeholder stays";
        co_return;
    }
    if (const std::optional<QString> path = cache.store(address, reply.picture))
        showPicture(banner, *path);
    else
        qCWarning(lcBanners) << "banner" << banner << "could not be kept";
}

void ManagerBannerEvent::completed(int banners)
{
    // Only a splash that shows takes the pictures' progress: no login waits for a banner.
    UISplash* splash = UISplash::instance();
    if (!splash || !splash->isActive())
        return;
    // Whole division rounds down, hence the extra one in the step: three banners add 34 each and
    // reach 102.
    splash->process += progressStep(banners);
    emit splash->processChanged();
    splash->Start(QStringLiteral("Tải tài nguyên hình ảnh ") + QString::number(m_numberDownloadIndex) + QStringLiteral("..."));
}

void ManagerBannerEvent::showPicture(int banner, const QString& path)
{
    m_pictures.insert(banner, path);
    for (const QPointer<ColliderIndexBanner>& part : std::as_const(m_parts))
        if (part && part->numberBanner == banner)
            part->showPicture(path);
}

void ManagerBannerEvent::MoveBanner(int number) { m_carousel.MoveBanner(number); }

void ManagerBannerEvent::ShowIndexingSelect(int number)
{
    if (number == m_numberIndex)
        return;
    m_numberIndex = number;
    emit numberIndexChanged();
}

void ManagerBannerEvent::touchDown() { m_carousel.touchDown(); }

void ManagerBannerEvent::touchUp(int banner, double dx)
{
    Q_UNUSED(banner);
    m_carousel.swipe(dx);
}

void ManagerBannerEvent::open(int banner)
{
    if (banner < 0 || banner >= count())
        return;
    ZODIR::UrlEvent = m_banners[banner].link_url;
    ZODIR::LoadWebViewEvent();
}

void ManagerBannerEvent::frame()
{
    if (!m_built || !rectContent)
        return;
    m_carousel.advance(engine().clock().deltaTime());
    const double pitch = with + space;
    const double goal = m_startX - pitch * m_carousel.target();
    const double x = rectContent->x();
    // A fraction of the way each frame, on whole pixels, and there at the last pixel.
    const double step = (goal - x) * speedMove;
    // The step is at least one pixel, since rounding a smaller one could leave the strip stuck: 2
    // pixels away at a speed of 0.2 the step is 0.4, which rounds to nothing. From 100 away it
    // moves 20, and within a pixel it lands on the goal.
    const double next = std::abs(goal - x) <= 1 ? goal : std::round(x + (std::abs(step) < 1 ? std::copysign(1.0, step) : step));
    if (next != x)
        rectContent->setX(next);
    // The dot follows the strip's real place and not the target, so it changes about halfway
    // through a slide of one banner; the clamp's range is valid because a built carousel has at
    // least one banner.
    if (pitch > 0)
        ShowIndexingSelect(std::clamp(static_cast<int>(std::lround((m_startX - next) / pitch)), 0, count() - 1));
}
