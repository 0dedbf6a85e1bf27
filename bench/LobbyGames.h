#pragma once
#include "LobbyViewListView.h"

#include <QByteArray>
#include <QList>

/// A scene of the lobby screen alone (its tabs, no connection) on the design
/// canvas, with `module`'s types imported and `parts` over it.
inline QByteArray lobbyScene(const char* module, const char* parts)
{
    return QByteArray("import QtQuick\nimport Halvex.Engine\nimport Halvex.Ui\nimport Halvex.Shell\nimport ") + module
           + "\nItem {\n    width: 1280; height: 720\n    UIManager { }\n    LobbyScreen { id: lobbies; visible: true }\n"
           + parts + "}\n";
}

/// The lobbies as the portal lists them: every game the client shows, each
/// with a tile of the content's own.
inline QList<Lobby> listedGames()
{
    static constexpr qint32 games[] = {7,  9,  11, 13, 15, 16, 17, 18, 19, 20, 21, 22,
                                       23, 25, 26, 27, 30, 31, 32, 33, 34, 35, 36, 37};
    QList<Lobby> listed;
    for (const qint32 id : games) {
        Lobby game;
        game.id = id;
        game.gameId = 1;
        game.status = 1;
        listed.append(game);
    }
    return listed;
}
