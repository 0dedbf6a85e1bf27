/*
 * Builds the strip of leaderboard tabs on activation and lets their toggles drive the board.
 * Activation fills listData from the lobby list, makes a tab for each lobby that
 * RankingRows::leaderboardTabs leaves, then makes sure one is on. A tab switched on asks the
 * shared board for its own lobby's data.
 */
#include "LobbyTitleListView.h"

#include "GameBase.h"
#include "LobbyViewListView.h"
#include "RankingRows.h"

#include <QLoggingCategory>

namespace {
Q_LOGGING_CATEGORY(lcLeaderTabs, "halvex.rankings")
}

void LobbyTitleItemView::created()
{
    whileAlive(uiToggle->valueChanged, [this](bool on, bool) {
        if (on && leaderBoard)
            leaderBoard->Get_Data(lobbyData);
    });
}

bool LobbyTitleItemView::FillData(const Lobby& _lobbyData)
{
    if (_lobbyData.shotname.isEmpty())
        return false;
    lobbyData = _lobbyData;
    uiToggle->setProperty("text", lobbyData.shotname.toUpper());
    return true;
}

void LobbyTitleListView::activated()
{
    // A strip taken out of its window as the scene goes makes no tabs.
    if (!window())
        return;
    // Copied only while empty: a lobby list that had nothing to give is tried again on the next
    // activation.
    if (listData.isEmpty()) {
        QList<Lobby> lobbies;
        for (const LobbyCatalog::Shared& lobby : std::as_const(LobbyViewListView::listData))
            if (lobby)
                lobbies.append(*lobby);
        // The tabs' own rules drop the solo lobbies and those without a board.
        listData = lobbies;
    }
    FillData();
    CheckLeaderBoard();
}

void LobbyTitleListView::FillData()
{
    if (!listView.isEmpty() || listData.isEmpty() || !uiListView)
        return;
    for (const Lobby& lobby : RankingRows::leaderboardTabs(listData, GameBase::MONEY_CASH.name, !notShowSolo)) {
        auto* tab = UIListView::GetUIView<LobbyTitleItemView>(uiListView->GetDetailView());
        if (!tab) {
            qCWarning(lcLeaderTabs) << "LobbyTitleListView FillData: \nthe tab template makes no tab";
            continue;
        }
        // Set before CheckLeaderBoard can switch the tab on, since the toggle's handler asks for
        // nothing while leaderBoard is null.
        tab->leaderBoard = leaderBoard;
        if (group)
            tab->uiToggle->setGroup(group);
        if (tab->FillData(lobby))
            listView.append(tab);
    }
    emit tabsChanged();
}

void LobbyTitleListView::CheckLeaderBoard()
{
    // A tab already on is left alone, so showing the strip again keeps the player's choice.
    for (const QPointer<LobbyTitleItemView>& tab : std::as_const(listView))
        if (tab && tab->uiToggle && tab->uiToggle->isOn())
            return;
    if (!listView.isEmpty() && listView.first() && listView.first()->uiToggle)
        listView.first()->uiToggle->setIsOn(true);
}
