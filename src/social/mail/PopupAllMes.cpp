/*
 * Connects the shell's mail and event calls to the badges, the mailbox popup and EventNews. The
 * count lives in m_unread and reaches the badge through showCount, after a mail list is accepted
 * or an unread mail is opened.
 */
#include "PopupAllMes.h"

#include "EventNews.h"
#include "ManagerPopupNotification_Event_Guid.h"
#include "PopupEventBanner.h"

void PopupAllMes::created()
{
    if (s_instance)
        return;
    // The first one made serves both the static instance and the shell's port; later ones register
    // nowhere.
    s_instance = this;
    MailScreens::instance = this;
}

void PopupAllMes::destroying()
{
    if (s_instance != this)
        return;
    s_instance = nullptr;
    MailScreens::instance = nullptr;
}

void PopupAllMes::deactivated() { showCount(); }

void PopupAllMes::takeMail(const QList<Message>& mail) { ManagerPopupNotification_Event_Guid::takeMail(mail); }

void PopupAllMes::Wc_OnGetMessagesDone(qint32 result, const QList<Message>& list)
{
    if (m_unread.take(result, list))
        showCount();
}

void PopupAllMes::minusBadgetCountInbox()
{
    if (m_unread.lower())
        showCount();
}

void PopupAllMes::showCount()
{
    if (allCountObj)
        allCountObj->FillData(m_unread.count());
    // Emitted even without a badge view, so bindings on countlistUserIndex still follow the count.
    emit countChanged();
}

void PopupAllMes::openEventBanner(const EventBannerBadget& badge)
{
    if (EventNews* news = EventNews::instance())
        news->setCurrent(badge);
    // Comes after setCurrent, so the event is already kept when its popup opens.
    PopupEventBanner::opening();
}

void PopupAllMes::showEventBannerBadget(qint64 n)
{
    if (eventMainCountObj)
        eventMainCountObj->FillData(n);
}

void PopupAllMes::hideEventBadget()
{
    if (eventMainCountObj)
        eventMainCountObj->FillData(0);
    // An event that has ended is no longer the current one.
    if (EventNews* news = EventNews::instance())
        news->endCurrent();
}
