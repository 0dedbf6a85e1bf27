/*
 * Lists the players in the room, from a request in Get_Data to rows built in FillData when the
 * reply comes. Replies are heard only while the view is active, so it must be shown before asking.
 */
#include "PlayersInRoomListView.h"

#include "BuildWarpHelper.h"
#include "UIToast.h"
#include "WarpClient.h"

#include <QLoggingCategory>

namespace {
Q_LOGGING_CATEGORY(lcRoomPlayers, "halvex.social.room")
}

void PlayersInRoomListView::activated()
{
    Clean_Data();
    if (WarpClient* client = WarpClient::wc)
        whileActive(client->OnGetPlayers, [this](const QList<UserData>& users) {
            listData = users;
            FillData();
            UIToast::Hide();
        });
}

void PlayersInRoomListView::Get_Data()
{
    Clean_Data();
    // The list is asked again at every refresh: a reply that never comes leaves it empty, and nothing else.
    BuildWarpHelper::CASINO_GetPlayerInRoom({});
}

void PlayersInRoomListView::Clean_Data()
{
    if (uiListView)
        uiListView->ClearList();
    listData.clear();
    listView.clear();
    emit rowsChanged();
}

void PlayersInRoomListView::FillData()
{
    if (!uiListView)
        return;
    // Cleared here as well, so a second reply replaces the rows instead of adding to them.
    uiListView->ClearList();
    listView.clear();
    for (const UserData& user : std::as_const(listData)) {
        auto* row = UIListView::GetUIView<PlayersItemView>(uiListView->GetDetailView());
        if (!row) {
            qCWarning(lcRoomPlayers) << "the players' row template makes no row";
            // Each row comes from the same template, so the loop stops at the first failure rather
            // than repeating the warning for each player.
            break;
        }
        if (row->FillData(user))
            listView.append(row);
    }
    emit rowsChanged();
}
