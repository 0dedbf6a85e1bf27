#pragma once
#include "SocialRecords.h"

#include <QList>

/// The mailbox and the event banner, which the server's mail list and event
/// badge reach; they set it while they exist.
class MailScreens {
public:
    virtual ~MailScreens() = default;

    /// The live mail screens; none before they come.
    static inline MailScreens* instance = nullptr;
    /// The live screens; while there are none, says in the log that `dropped` was dropped.
    static MailScreens* live(const char* dropped);

    /// The notice manager keeps the whole list and rebuilds its mailbox.
    virtual void takeMail(const QList<Message>& mail) = 0;
    /// The mailbox popup counts the unread mail of the list it is given.
    virtual void countMail(qint32 status, const QList<Message>& mail) = 0;
    /// The event banner keeps the badge and opens.
    virtual void openEventBanner(const EventBannerBadget& badge) = 0;
    /// The mailbox shows `count` on its event badge.
    virtual void showEventBannerBadget(qint64 count) = 0;
    virtual void hideEventBadget() = 0;
};
