#pragma once
#include "ArticleLists.h"
#include "Component.h"
#include "InforViewAllObjec.h"
#include "UIListView.h"
#include "records/SocialRecords.h"
#include "widgets/Toggle.h"

#include "MesItemView.h"

#include <QPointer>
#include <functional>

/// The popup of notices, events, guide and the mailbox. The article tabs are
/// built once from the categories the lists hold, each with a detail view that
/// browses to the next article; the mailbox is rebuilt from each mail list,
/// which every showing of the popup asks for. Opening a mail marks it read,
/// lowers the unread badge and shows it, a won card in the prize card.
class ManagerPopupNotification_Event_Guid : public Component {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(Toggle* tabNotices MEMBER tabNotices)
    Q_PROPERTY(Toggle* tabEvents MEMBER tabEvents)
    Q_PROPERTY(Toggle* tabGuide MEMBER tabGuide)
    Q_PROPERTY(Toggle* tabMailbox MEMBER tabMailbox)
    Q_PROPERTY(UIListView* listNotification MEMBER listNotification)
    Q_PROPERTY(UIListView* listEvent MEMBER listEvent)
    Q_PROPERTY(UIListView* listGuid MEMBER listGuid)
    Q_PROPERTY(UIListView* listMailbox MEMBER listMailbox)
    Q_PROPERTY(InforViewAllObjec* infoShowContentNoti MEMBER infoShowContentNoti)
    Q_PROPERTY(InforViewAllObjec* infoShowContentEve MEMBER infoShowContentEve)
    Q_PROPERTY(InforViewAllObjec* infoShowContentGuid MEMBER infoShowContentGuid)
    Q_PROPERTY(MesItemView* mesItemView MEMBER mesItemView)
    Q_PROPERTY(int mailCount READ mailCount NOTIFY mailboxBuilt)

public:
    using Component::Component;

    /// The article tabs: 1 notices, 2 events, 3 guide; 4 is the mailbox.
    static constexpr int tabCount = 4;

    static ManagerPopupNotification_Event_Guid* instance() { return s_instance; }
    /// Keeps the last mail list and rebuilds the mailbox of the live popup.
    static void takeMail(const QList<Message>& mail);

    /// Switches a tab on (1 to 4).
    Q_INVOKABLE void openTab(int tab);
    /// Runs `action` once the mailbox has been built.
    void open(std::function<void()> action);
    /// Opens row `row` of article tab `tab`.
    Q_INVOKABLE void OpenInfoData(int tab, int row);
    /// Builds the article tabs from the categories the lists hold, once.
    Q_INVOKABLE void FillData();
    void OpenMailbox();

    Q_INVOKABLE void ShowInforMessageCategoryNotifi(int row) { showDetail(1, row); }
    Q_INVOKABLE void ShowInforMessageCategoryEvent(int row) { showDetail(2, row); }
    Q_INVOKABLE void NextNotication() { next(1); }
    Q_INVOKABLE void NextEvent() { next(2); }
    Q_INVOKABLE void NextGuid() { next(3); }
    Q_INVOKABLE void HideInforMessageCategoryNotifi() { hideDetail(1); }
    Q_INVOKABLE void HideInforMessageCategoryEvent() { hideDetail(2); }
    Q_INVOKABLE void HideInforGuid() { hideDetail(3); }
    Q_INVOKABLE void Reset();
    Q_INVOKABLE void DeleteMess(const QString& id);
    /// The mail form, to the id the player types.
    Q_INVOKABLE void compose();

    int indexItem() const { return m_indexItem; }
    int mailCount() const { return int(m_mailRows.size()); }
    const QList<Message>& dataMailBox() const { return s_mail; }

    QPointer<Toggle> tabNotices, tabEvents, tabGuide, tabMailbox;
    QPointer<UIListView> listNotification, listEvent, listGuid, listMailbox;
    QPointer<InforViewAllObjec> infoShowContentNoti, infoShowContentEve, infoShowContentGuid;
    /// The claim of an opened mail that carries a reward.
    QPointer<MesItemView> mesItemView;

signals:
    void mailboxBuilt();

protected:
    void created() override;
    void activated() override;
    void deactivated() override;
    void destroying() override;

private:
    struct ArticleTab {
        QPointer<UIListView> list;
        QPointer<InforViewAllObjec> detail;
        QList<listMessageDetails> articles;
    };
    ArticleTab tab(int tab) const;
    QList<listMessageDetails>& articlesOf(int tab);
    void showDetail(int tab, int row);
    void next(int tab);
    void hideDetail(int tab);
    void buildArticles(int tab, const QList<listMessageDetails>& articles);
    void openMail(int position, QPointer<Label> title);

    QList<listMessageDetails> m_articles[3];
    QList<QPointer<InforViewAllObjec>> m_mailRows;
    int m_indexItem = 0;
    quint16 m_countComplete = 0;
    OpenOnce m_open;
    static inline QList<Message> s_mail;
    static inline bool s_mailKnown = false;
    static inline QPointer<ManagerPopupNotification_Event_Guid> s_instance;
};
