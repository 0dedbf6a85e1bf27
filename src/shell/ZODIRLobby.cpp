/*
 * A statistics reply rebuilds the shared favourites from win, draw and loss counts, puts the
 * stored last lobby among them and opens the lobby screen. Separately, a check repeats itself
 * until the list view is visible and enabled, and only then requests the lobbies.
 */
#include "ZODIR.h"

#include "lobby/LobbyViewListView.h"

#include <QLoggingCategory>

// The lobby list after a login: the last lobby first, and the list asked for once the screen is up

void ZODIR::CheckStatusAndActiveLobby()
{
    LobbyViewListView* lobbies = LobbyViewListView::Instance();
    if (lobbies && lobbies->isVisible() && lobbies->isEnabled()) {
        lobbies->CreateResquetListLobby();
        return;
    }
    invoke(QStringLiteral("CheckStatusAndActiveLobby"), lobbyCheckPause, [this] { CheckStatusAndActiveLobby(); });
}

void ZODIR::LoadLastLobby()
{
    const qint64 last = settings().get(ShellSettings::lastLobbyId);
    if (last == 0)
        return;
    QList<Lobby>& favourites = LobbyViewListView::listFavoriteData;
    const auto entry = std::find_if(favourites.begin(), favourites.end(),
                                    [last](const Lobby& lobby) { return lobby.id == last; });
    if (entry != favourites.end()) {
        // Marks the existing entry instead of adding one, so a lobby the statistics already gave
        // is not listed twice.
        entry->play = LobbyCatalog::lastLobbyPlay;
        return;
    }
    Lobby lobby;
    lobby.id = static_cast<qint32>(last);
    lobby.play = LobbyCatalog::lastLobbyPlay;
    favourites.append(lobby);
}

void ZODIR::Wc_OnGetUserStatDone(WarpResponseResultCode resultCode, std::shared_ptr<RootStat> data)
{
    if (resultCode == WarpResponseResultCode::SUCCESS && data && isListen) {
        QList<Lobby> favourites;
        for (const Stat& stat : std::as_const(data->data)) {
            Lobby lobby;
            lobby.id = stat.zoneId;
            lobby.play = stat.loss + stat.draw + stat.win;
            favourites.append(lobby);
        }
        LobbyViewListView::listFavoriteData = favourites;
        // Has to follow the assignment: run before it, the mark or the appended entry would be
        // lost with the replaced list.
        LoadLastLobby();
        GoToLobies();
    }
    UIToast::Hide();
}
