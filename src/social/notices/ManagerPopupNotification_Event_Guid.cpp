/*
 * Shows three article tabs and the mailbox in one popup. Articles come from EventNews and are
 * copied into m_articles by FillData, while mail comes through takeMail into the static s_mail,
 * from which OpenMailbox makes the rows. Showing the popup fills the articles and requests the
 * mail; the reply rebuilds the mailbox, and the end of that build releases an action waiting in
 * m_open. Tabs are numbered from 1, the arrays behind them from 0. Hiding the popup returns the
 * article tabs to their lists.
 */
#include "ManagerPopupNotification_Event_Guid.h"

#include "Mailbox.h"
#include "EventNews.h"
#include "PopupAllMes.h"
#include "PopupManager.h"
#include "PopupSendMes.h"
#include "PopupUserInfo.h"
#include "PopupShowCardWin.h"
#include "Button1Text.h"
#include "ZODIR.h"
#include "requests/WarpRequest.h"

namespace {
// Positions in a view's labels, shared by article rows, mail rows and detail views.
constexpr int labelTitle = 0, labelDate = 1, labelContent = 2;

void write(InforViewAllObjec* view, int label, const QString& text)
{
    // A view with fewer labels is allowed: the text it has no place for is dropped.
    if (view && label < view->labels.size() && view->labels[label])
        view->labels[label]->setText(text);
}
/// What a detail view shows and hides: its contents, else itself.
void showPanel(InforViewAllObjec* view, bool shown)
{
    if (!view)
        return;
    if (QQuickItem* panel = view->contents ? view->contents.data() : view)
        panel->setVisible(shown);
}
}  // namespace

void ManagerPopupNotification_Event_Guid::created()
{
    if (!s_instance)
        s_instance = this;
}

void ManagerPopupNotification_Event_Guid::destroying()
{
    if (s_instance == this)
        s_instance = nullptr;
}

void ManagerPopupNotification_Event_Guid::deactivated()
{
    // The next showing starts on the lists, unless it is asked for an article.
    Reset();
}

void ManagerPopupNotification_Event_Guid::activated()
{
    FillData();
    // Each showing asks for the mail list; the mailbox is rebuilt from the reply.
    if (WarpClient::wc)
        WarpRequest::GetMessages();
}

void ManagerPopupNotification_Event_Guid::takeMail(const QList<Message>& mail)
{
    // The list is static, so mail that arrives before the popup is made is kept.
    s_mail = mail;
    s_mailKnown = true;
    if (s_instance)
        s_instance->OpenMailbox();
}

void ManagerPopupNotification_Event_Guid::openTab(int tab)
{
    const QPointer<Toggle> tabs[] = {tabNotices, tabEvents, tabGuide, tabMailbox};
    // Tab 1 is element 0 and tab 4 the mailbox; a number outside the range changes nothing.
    if (tab >= 1 && tab <= tabCount && tabs[tab - 1])
        tabs[tab - 1]->setIsOn(true);
}

void ManagerPopupNotification_Event_Guid::open(std::function<void()> action)
{
    // With two builds done the action runs inside this call; with none or one it waits for the end
    // of the next OpenMailbox.
    m_open.open(std::move(action), m_countComplete);
}

// Gathers the list, detail view and articles of one tab, so the methods below need no switch of
// their own. An unknown number gives an empty ArticleTab, which they catch by their null and range
// checks.
ManagerPopupNotification_Event_Guid::ArticleTab ManagerPopupNotification_Event_Guid::tab(int tab) const
{
    switch (tab) {
    case 1:
        return {listNotification, infoShowContentNoti, m_articles[0]};
    case 2:
        return {listEvent, infoShowContentEve, m_articles[1]};
    case 3:
        return {listGuid, infoShowContentGuid, m_articles[2]};
    default:
        return {};
    }
}

void ManagerPopupNotification_Event_Guid::FillData()
{
    // Kept as pushed, whether or not the events panel has been made.
    const EventNews* news = EventNews::instance();
    if (!news)
        return;
    const QList<listCategory>& categories = news->lists().data().categories;
    // Once notices or events hold articles, later showings keep the rows as they are. A filled
    // guide alone doesn't stop a rebuild.
    if (categories.isEmpty() || !m_articles[0].isEmpty() || !m_articles[1].isEmpty())
        return;
    // The reply's order makes the tabs: notices, events, then the guide.
    for (int i = 0; i < std::min<qsizetype>(categories.size(), 3); ++i)
        buildArticles(i + 1, categories[i].details);
}

void ManagerPopupNotification_Event_Guid::buildArticles(int tabNumber, const QList<listMessageDetails>& articles)
{
    // Stored before the list is checked, so the detail view can still step through the articles of
    // a tab without a list.
    m_articles[tabNumber - 1] = articles;
    const ArticleTab shown = tab(tabNumber);
    if (!shown.list)
        return;
    shown.list->ClearList();
    for (int i = 0; i < articles.size(); ++i) {
        auto* row = UIListView::GetUIView<InforViewAllObjec>(shown.list->GetDetailView());
        if (!row)
            continue;
        write(row, labelTitle, articles[i].title);
        write(row, labelDate, articles[i].post_date);
        write(row, labelContent, articles[i].content);
        row->index = {i};
        if (!row->Buttons.isEmpty() && row->Buttons[0])
            row->Buttons[0]->clicked.subscribe(row->life(), [this, tabNumber, i] { showDetail(tabNumber, i); });
    }
}

void ManagerPopupNotification_Event_Guid::OpenInfoData(int tabNumber, int row)
{
    const ArticleTab shown = tab(tabNumber);
    // The row comes from another screen's list and may not exist in this one; the popup then stays
    // on its list.
    if (row >= 0 && row < shown.articles.size())
        showDetail(tabNumber, row);
}

void ManagerPopupNotification_Event_Guid::showDetail(int tabNumber, int row)
{
    const ArticleTab shown = tab(tabNumber);
    if (!shown.detail || row < 0 || row >= shown.articles.size())
        return;
    // next() counts on from here. The index is shared by the three tabs, so it belongs to the
    // article shown last.
    m_indexItem = row;
    const listMessageDetails& article = shown.articles[row];
    write(shown.detail, labelTitle, article.title);
    write(shown.detail, labelDate, article.post_date);
    write(shown.detail, labelContent, article.content);
    showPanel(shown.detail, true);
    // List and detail take turns: hideDetail brings the list back.
    if (shown.list && shown.list->scrollRect)
        shown.list->scrollRect->setVisible(false);
}

void ManagerPopupNotification_Event_Guid::next(int tabNumber)
{
    // Wraps around: with 3 articles, index 2 leads to 0. An empty tab also gives 0, which
    // showDetail refuses.
    showDetail(tabNumber, ArticleLists::next(m_indexItem, int(tab(tabNumber).articles.size())));
}

void ManagerPopupNotification_Event_Guid::hideDetail(int tabNumber)
{
    const ArticleTab shown = tab(tabNumber);
    showPanel(shown.detail, false);
    if (shown.list && shown.list->scrollRect)
        shown.list->scrollRect->setVisible(true);
}

void ManagerPopupNotification_Event_Guid::Reset()
{
    for (int t = 1; t <= 3; ++t)
        hideDetail(t);
    m_indexItem = 0;
}

void ManagerPopupNotification_Event_Guid::OpenMailbox()
{
    // s_mailKnown tells a list not yet received from an empty one; an empty list still counts as a
    // build and releases the waiting action.
    if (!s_mailKnown || !listMailbox)
        return;
    listMailbox->ClearList();
    // The rows noted here belong to the list just cleared.
    m_mailRows.clear();
    for (const Mailbox::Row& made : Mailbox::rows(s_mail)) {
        auto* row = UIListView::GetUIView<InforViewAllObjec>(listMailbox->GetDetailView());
        if (!row)
            continue;
        write(row, labelTitle, made.title);
        write(row, labelDate, made.createdDate);
        // Guarded because the click handler keeps it and the label may be gone when openMail uses
        // it.
        const QPointer<Label> title = row->labels.isEmpty() ? nullptr : row->labels[labelTitle];
        if (title)
            title->setProperty("bold", made.bold);
        // The position finds the mail in s_mail when it is opened, while the id names it to the
        // server when it is deleted.
        row->index = {made.position, made.id};
        if (row->Buttons.size() > 0 && row->Buttons[0])
            row->Buttons[0]->clicked.subscribe(row->life(), [this, id = made.id] { DeleteMess(QString::number(id)); });
        if (row->Buttons.size() > 1 && row->Buttons[1])
            row->Buttons[1]->clicked.subscribe(row->life(), [this, position = made.position, title] { openMail(position, title); });
        m_mailRows.append(row);
    }
    // Counted before the action is released, so an action that calls open() again sees this build
    // included.
    ++m_countComplete;
    emit mailboxBuilt();
    m_open.built();
}

void ManagerPopupNotification_Event_Guid::DeleteMess(const QString& id)
{
    // The row stays until the next mail list.
    WarpRequest::DeleteMessages({id});
}

void ManagerPopupNotification_Event_Guid::compose()
{
    // The form is made on its first opening, whichever screen opens it.
    if (!PopupSendMes::instance())
        ScreenMakers::make(PopupUserInfo::mailForm.screen());
    // Looked up again, because a form just made registers itself in its created().
    if (PopupSendMes* form = PopupSendMes::instance())
        form->Show(nullptr);
}

void ManagerPopupNotification_Event_Guid::openMail(int position, QPointer<Label> title)
{
    // The position was taken when the row was built, so it is checked against the list held now.
    if (position < 0 || position >= s_mail.size())
        return;
    // A reference, so the new status is written into s_mail itself.
    Message& mail = s_mail[position];
    if (mail.status == 0) {
        if (PopupAllMes* badge = PopupAllMes::instance())
            badge->minusBadgetCountInbox();
        // Marked as read at once, so opening the same mail again doesn't lower the badge twice.
        mail.status = 1;
    }
    // The card is tested before the mail's type, so content with a code marker opens the card
    // popup even for a claimable mail.
    if (const std::optional<Mailbox::PrizeCard> card = Mailbox::prizeCard(mail.content)) {
        Popups::PopupManager* popups = Popups::PopupManager::instance();
        auto* popup = popups ? qobject_cast<Popups::MainMenu::PopupShowCardWin*>(
                                   popups->GetPopupByName(Enums::Popup::ShowCardWin))
                             : nullptr;
        if (popup) {
            popup->Setup({.Title = card->title, .CardCode = card->cardCode, .CardSerial = card->cardSerial});
            popups->Display(popup);
        }
    } else if (mail.type == static_cast<int>(Mailbox::MesType::CLAIMABLE) && mesItemView) {
        // A mail that carries a reward offers its claim; the server books it once by the mail's id.
        mesItemView->FillData(mail);
        // The button may be pressed after the claim view is gone; the guarded copy then does
        // nothing.
        QPointer<MesItemView> claim = mesItemView;
        ZODIR::ShowMessage({.TitleText = mail.title,
                            .ContentText = mail.content,
                            .Button1Text = QStringLiteral("Nhận thưởng"),
                            .Button1Action = [claim] {
                                if (claim)
                                    claim->Claim();
                            },
                            .Button2Text = QStringLiteral("Lần sau")});
    } else {
        // Other mails land here, and so does a claimable one when no claim view is set: it is
        // shown with its text and one button.
        ZODIR::ShowMessage({.TitleText = mail.title,
                            .ContentText = mail.content,
                            .Button1Text = QString::fromUtf8(Popups::MainMenu::Model::Button1Text::kOK)});
    }
    if (title)
        title->setProperty("bold", false);
    // Sent on every opening that gets this far, also for a mail already read.
    WarpRequest::ReadMessage(mail.id);
}
