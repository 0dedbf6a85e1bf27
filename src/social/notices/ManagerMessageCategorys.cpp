/*
 * Fills the panel's three lists from the articles kept in EventNews and leads a chosen article to
 * the notices popup. Filling starts from created or from listsBuilt, and both go through fillAll.
 * A click on a row carries its slot and position to choose, which displays the popup, picks the
 * tab and hands it an action to open the article.
 */
#include "ManagerMessageCategorys.h"

#include "InforViewAllObjec.h"
#include "ManagerPopupNotification_Event_Guid.h"
#include "PopupManager.h"
#include "WarpClient.h"

void ManagerMessageCategorys::created()
{
    if (!s_instance)
        s_instance = this;
    EventNews* news = EventNews::instance();
    if (!news)
        return;
    // Subscribed before built() is checked, so lists built earlier and lists built later both
    // reach fillAll.
    whileAlive(news->listsBuilt, [this] { fillAll(); });
    // Pushed before the panel was made.
    if (news->built())
        fillAll();
}

const ArticleLists& ManagerMessageCategorys::lists() const
{
    const EventNews* news = EventNews::instance();
    // Without EventNews this yields the shared empty lists, so callers can read them without a
    // check.
    return news ? news->lists() : s_none;
}

void ManagerMessageCategorys::destroying()
{
    if (s_instance == this)
        s_instance = nullptr;
}

void ManagerMessageCategorys::Wc_OnMessageCategoryDone(const MessageCategory& reply)
{
    if (EventNews* news = EventNews::instance())
        news->take(reply);
}

void ManagerMessageCategorys::fillAll()
{
    for (int slot = 0; slot < ArticleLists::slotCount; ++slot)
        FillData(slot);
    ShowImageBanner(0);
}

UIListView* ManagerMessageCategorys::listOf(int slot) const
{
    switch (slot) {
    case 0:
        return listNotifi;
    case 1:
        return listEvent;
    case 2:
        return listGuid;
    default:
        return nullptr;
    }
}

void ManagerMessageCategorys::FillData(int slot)
{
    UIListView* list = listOf(slot);
    if (!list)
        return;
    // Emptied first, as a second fill would otherwise add the same articles again.
    list->ClearList();
    const QList<listMessageDetails>& articles = lists().articles(slot);
    for (int i = 0; i < articles.size(); ++i) {
        auto* row = UIListView::GetUIView<InforViewAllObjec>(list->GetDetailView());
        if (!row)
            continue;
        if (row->labels.size() > 1) {
            row->labels[0]->setText(articles[i].title);
            row->labels[1]->setText(articles[i].post_date);
        }
        row->index = {i};
        // Slot and position are captured by value, since the loop variable is gone by the time of
        // the click. The subscription is tied to the row's life.
        if (!row->Buttons.isEmpty() && row->Buttons[0])
            row->Buttons[0]->clicked.subscribe(row->life(), [this, slot, i] { choose(slot, i); });
    }
}

void ManagerMessageCategorys::choose(int slot, int row)
{
    Popups::PopupManager* popups = Popups::PopupManager::instance();
    BasePopup* popup = popups ? popups->GetPopupByName(Enums::Popup::Notification_Event) : nullptr;
    if (!popup)
        return;
    popups->Display(popup);
    ShowImageBanner(slot);
    ManagerPopupNotification_Event_Guid* shown = ManagerPopupNotification_Event_Guid::instance();
    // The popup registers its instance when it is made, so the instance is looked up after
    // Display.
    if (!shown)
        return;
    const int tab = ArticleLists::tabOf(slot);
    shown->openTab(tab);
    // The action may wait for a later mailbox build, and the popup can be destroyed before that;
    // the guarded pointer then makes it do nothing.
    const QPointer<ManagerPopupNotification_Event_Guid> target = shown;
    shown->open([target, tab, row] {
        if (target)
            target->OpenInfoData(tab, row);
    });
}

void ManagerMessageCategorys::ShowImageBanner(int slot)
{
    if (slot < 0 || slot >= ArticleLists::slotCount)
        return;
    const QString address = lists().bannerAddress(slot);
    if (imageBanner)
        imageBanner->setSource(address.isEmpty() ? QUrl() : QUrl(address));
    if (bannerLabel) {
        const auto& categories = lists().data().categories;
        QString label;
        // The label is searched in the latest reply by type, not by position. It stays empty when
        // no category fits the slot.
        for (const listCategory& category : categories)
            if (ArticleLists::slotOf(category.type) == slot)
                label = category.label;
        bannerLabel->setText(label);
    }
}
