/*
 * Requests one leaderboard and shows the reply as rows. Get_Data keeps the lobby, empties the
 * board and sends the request that fits the lobby's id. The reply comes back through the client's
 * signal to Wc_OnTopUserDone, which uses the kept lobby for the title and the status texts, then
 * has FillData build the rows.
 */
#include "PlayersInLeaderBoard.h"

#include "GameBase.h"
#include "RankingRows.h"
#include "UIToast.h"
#include "WarpClient.h"
#include "WarpRequest.h"
#include "ZODIR.h"

#include <QLoggingCategory>

namespace {
Q_LOGGING_CATEGORY(lcLeaderboard, "halvex.rankings")
/// Every other row is a shade darker, so that the rows alternate.
const QColor oddRow(0, 0, 0, 0);
}  // namespace

void PlayersInLeaderBoard::activated()
{
    if (WarpClient* client = WarpClient::wc)
        whileActive(client->OnTopUserDone, [this](WarpResponseResultCode status, const std::shared_ptr<RootTopUser>& data) {
            if (data)
                Wc_OnTopUserDone(status, *data);
        });
}

void PlayersInLeaderBoard::clear()
{
    if (uiListView)
        uiListView->ClearList();
    listData.clear();
    listView.clear();
    emit rowsChanged();
}

void PlayersInLeaderBoard::Get_Data(const Lobby& _lobby)
{
    currentLobby = _lobby;
    clear();
    // Two reserved ids, 9999 and 999, stand for the boards across games; another id is taken as a
    // game's own. Without a current player the richest board is asked for with id 0.
    if (_lobby.id == RankingRows::richestLobby)
        WarpRequest::GetTopGold(ZODIR::me ? ZODIR::me->id : 0);
    else if (_lobby.id == RankingRows::levelsLobby)
        WarpRequest::GetTopLevel();
    else
        WarpRequest::GetTopLevelByGame(_lobby.id);
}

void PlayersInLeaderBoard::Wc_OnTopUserDone(WarpResponseResultCode status, const RootTopUser& data)
{
    if (status != WarpResponseResultCode::SUCCESS)
        return;
    const QString money = GameBase::MONEY_CASH.name;
    if (subTitle)
        subTitle->setText(RankingRows::leaderboardTitle(currentLobby, money));
    listData = RankingRows::leaderboardRows(data, currentLobby.id, money);
    FillData();
}

void PlayersInLeaderBoard::FillData()
{
    if (uiListView && !listData.isEmpty()) {
        // Cleared here as well as in Get_Data, so a further reply replaces the rows instead of
        // adding to them.
        uiListView->ClearList();
        listView.clear();
        int counter = 0;
        for (const UserData& user : std::as_const(listData)) {
            QQuickItem* item = uiListView->GetDetailView();
            auto* row = UIListView::GetUIView<PlayersItemView>(item);
            if (!row) {
                qCCritical(lcLeaderboard) << "FillData: the leaderboard's row template makes no row";
                break;
            }
            if (counter % 2 == 1)
                item->setProperty("shade", oddRow);
            if (row->FillData(user)) {
                // By now leaderboardRows has cut or padded archs to three, each with its name and
                // picture.
                row->showBadges(user.archs);
                listView.append(row);
            }
            ++counter;
        }
        uiListView->ScrollVerticalToTop();
        emit rowsChanged();
    }
    UIToast::Hide();
}
