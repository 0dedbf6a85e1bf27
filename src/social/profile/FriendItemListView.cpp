#include "FriendItemListView.h"

#include "UIToast.h"
#include "requests/WarpRequest.h"

#include <QLoggingCategory>

namespace {
Q_LOGGING_CATEGORY(lcFriends, "halvex.social.friends")
/// How long the loading toast waits for the list at most.
constexpr double listWait = 10;
}  // namespace

void FriendItemListView::activated()
{
    if (WarpClient* client = WarpClient::wc)
        whileActive(client->OnGetFriendsDone, [this](WarpResponseResultCode, const QList<UserData>& friends) {
            Wc_OnGetFriendsDone(friends);
        });
}

void FriendItemListView::clear()
{
    if (uiListView)
        uiListView->ClearList();
    listView.clear();
    emit rowsChanged();
}

void FriendItemListView::Get_Data(bool reload)
{
    if (reload) {
        clear();
        listData.clear();
    }
    if (!listView.isEmpty() && !reload)
        return;
    UIToast::ShowLoading(QString(), listWait);
    WarpRequest::GetFriends();
}

void FriendItemListView::Wc_OnGetFriendsDone(const QList<UserData>& friends)
{
    UIToast::Hide();
    listData = friends;
    FillData();
    UIToast::Hide();
}

void FriendItemListView::FillData()
{
    clear();
    if (!uiListView)
        return;
    for (qsizetype i = 0; i < listData.size(); ++i) {
        QQuickItem* row = uiListView->GetDetailView();
        auto* view = UIListView::GetUIView<PlayersItemView>(row);
        if (!view) {
            qCWarning(lcFriends) << "FillData: the row has no player view";
            continue;
        }
        // Every second row lies on a clear bar.
        if (i % 2 == 1)
            row->setProperty("clearBar", true);
        if (view->FillData(listData[i]))
            listView.append(view);
    }
    emit rowsChanged();
}
