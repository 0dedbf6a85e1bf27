#include "ManagerMessageCategorys.h"

#include "InforViewAllObjec.h"
#include "ManagerPopupNotification_Event_Guid.h"
#include "PopupManager.h"
#include "WarpClient.h"

void ManagerMessageCategorys::created()
{
    if (!s_instance)
        s_instance = this;
    // The server pushes the categories after each login, unasked.
    if (WarpClient* client = WarpClient::wc)
        whileAlive(client->OnMessageCategoryDone, [this](const std::shared_ptr<MessageCategory>& reply, auto&&...) {
            if (reply)
                Wc_OnMessageCategoryDone(*reply);
        });
}

void ManagerMessageCategorys::destroying()
{
    if (s_instance == this)
        s_instance = nullptr;
}

void ManagerMessageCategorys::Wc_OnMessageCategoryDone(const MessageCategory& reply)
{
    if (!m_lists.take(reply))
        return;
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
    list->ClearList();
    const QList<listMessageDetails>& articles = m_lists.articles(slot);
    for (int i = 0; i < articles.size(); ++i) {
        auto* row = UIListView::GetUIView<InforViewAllObjec>(list->GetDetailView());
        if (!row)
            continue;
        if (row->labels.size() > 1) {
            row->labels[0]->setText(articles[i].title);
            row->labels[1]->setText(articles[i].post_date);
        }
        row->index = {i};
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
    if (!shown)
        return;
    const int tab = ArticleLists::tabOf(slot);
    shown->openTab(tab);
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
    const QString address = m_lists.bannerAddress(slot);
    if (imageBanner)
        imageBanner->setSource(address.isEmpty() ? QUrl() : QUrl(address));
    if (bannerLabel) {
        const auto& categories = m_lists.data().categories;
        QString label;
        for (const listCategory& category : categories)
            if (ArticleLists::slotOf(category.type) == slot)
                label = category.label;
        bannerLabel->setText(label);
    }
}
