/*
 * Shows the event held by `EventNews`, keeping no copy of its own. The first popup made registers
 * the opening hook and takes it back when destroyed; `setData` stores the event before opening,
 * because `Open` reads it back from there.
 */
#include "PopupEventBanner.h"

#include "AppUtils.h"
#include "EventNews.h"
#include "ZODIR.h"

#include <QLoggingCategory>

namespace {
Q_LOGGING_CATEGORY(lcEventPopup, "halvex.events")
}

void PopupEventBanner::created()
{
    if (s_instance)
        return;
    s_instance = this;
    opening = [this] { Open(); };
}

void PopupEventBanner::destroying()
{
    if (s_instance != this)
        return;
    s_instance = nullptr;
    // The hook's function holds `this`, so it must not outlive the popup.
    opening = nullptr;
}

void PopupEventBanner::setData(const EventBannerBadget& eventBannerBadget)
{
    if (EventNews* news = EventNews::instance())
        news->setCurrent(eventBannerBadget);
    Open();
}

void PopupEventBanner::Open()
{
    const EventNews* news = EventNews::instance();
    const std::optional<EventBannerBadget> current = news ? news->current() : std::nullopt;
    // No news object, no event kept and an inactive event all end in the same message.
    if (!current || !current->current_event.active) {
        ZODIR::ShowMessage({.TitleText = QString(), .ContentText = QString::fromUtf8(noEvent)});
        return;
    }
    // When already open the popup is not shown again; only its picture is renewed.
    if (uiAnimationContent && !uiAnimationContent->isVisible())
        uiAnimationContent->Show();
    // A picture that does not decode leaves the frame empty; the event's page still opens.
    if (m_Image && !m_Image->show(current->current_event.data)) {
        m_Image->clear();
        qCWarning(lcEventPopup) << "the current event's picture does not decode";
    }
}

void PopupEventBanner::Close()
{
    if (uiAnimationContent && uiAnimationContent->isVisible())
        uiAnimationContent->Hide();
}

void PopupEventBanner::OpenFanFacebook()
{
    const EventNews* news = EventNews::instance();
    if (news && news->current() && !news->current()->current_event.link.isEmpty())
        AppUtils::OpenLink(news->current()->current_event.link);
}
