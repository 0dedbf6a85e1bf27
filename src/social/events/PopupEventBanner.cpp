#include "PopupEventBanner.h"

#include "AppUtils.h"
#include "ZODIR.h"

#include <QLoggingCategory>

namespace {
Q_LOGGING_CATEGORY(lcEventPopup, "halvex.events")
}

void PopupEventBanner::created()
{
    if (!s_instance)
        s_instance = this;
}

void PopupEventBanner::destroying()
{
    if (s_instance == this)
        s_instance = nullptr;
}

void PopupEventBanner::setData(const EventBannerBadget& eventBannerBadget)
{
    mEventBannerBadget = eventBannerBadget;
    Open();
}

void PopupEventBanner::Open()
{
    if (!mEventBannerBadget || !mEventBannerBadget->current_event.active) {
        ZODIR::ShowMessage({.TitleText = QString(), .ContentText = QString::fromUtf8(noEvent)});
        return;
    }
    if (uiAnimationContent && !uiAnimationContent->isVisible())
        uiAnimationContent->Show();
    // A picture that does not decode leaves the frame empty; the event's page still opens.
    if (m_Image && !m_Image->show(mEventBannerBadget->current_event.data)) {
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
    if (mEventBannerBadget && !mEventBannerBadget->current_event.link.isEmpty())
        AppUtils::OpenLink(mEventBannerBadget->current_event.link);
}
