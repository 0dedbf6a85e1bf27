#pragma once
#include "Component.h"
#include "CountView.h"
#include "Mailbox.h"
#include "UIAnimation.h"
#include "ports/MailScreens.h"

#include <QPointer>

/// The badges of the main screen: the unread mail on the mail button and the
/// current event on the events button. It is the shell's way to the mailbox:
/// each mail list it is handed goes to the mailbox tab and then to the count.
class PopupAllMes : public Component, public MailScreens {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(CountView* allCountObj MEMBER allCountObj)
    Q_PROPERTY(CountView* eventMainCountObj MEMBER eventMainCountObj)
    Q_PROPERTY(UIAnimation* anim MEMBER anim)
    Q_PROPERTY(int countlistUserIndex READ count NOTIFY countChanged)

public:
    using Component::Component;

    static PopupAllMes* instance() { return s_instance; }

    void Wc_OnGetMessagesDone(qint32 result, const QList<Message>& list);
    /// An unread mail was opened.
    void minusBadgetCountInbox();
    void hideEventBadget() override;
    int count() const { return m_unread.count(); }

    // The shell's mail list and event badge.
    void takeMail(const QList<Message>& mail) override;
    void countMail(qint32 status, const QList<Message>& mail) override { Wc_OnGetMessagesDone(status, mail); }
    void openEventBanner(const EventBannerBadget& badge) override;
    void showEventBannerBadget(qint64 count) override;

    QPointer<CountView> allCountObj, eventMainCountObj;
    QPointer<UIAnimation> anim;

signals:
    void countChanged();

protected:
    void created() override;
    void deactivated() override;
    void destroying() override;

private:
    void showCount();

    UnreadCount m_unread;
    static inline QPointer<PopupAllMes> s_instance;
};
