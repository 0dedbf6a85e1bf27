#pragma once
#include "../../table/TableFixture.h"
#include "PlayerView.h"

/// A table of one of the chip games on the stepped clock, its seats laid as
/// the card table lays them: the player at seat 0 with bots on his right
/// (seat 1), across (seat 2) and, where asked, on his left (seat 3); the
/// ready and invite buttons and the game's own by name, the hands' plaque,
/// and a client whose events the tests raise as the server's notices would.
class ChipTableFixture : public TableFixture {
protected:
    static constexpr qint32 botId = 7, otherBotId = 8, thirdBotId = 9;

    struct Game {
        qint32 lobby;
        /// The lobby's code, which names the table's template ("LIENG" → "LIENG_GameManager").
        QString code;
        /// The controller's QML type.
        QString manager;
        /// The game's own buttons, by name.
        QStringList buttons;
        /// Items the game's scene adds, and what the table binds of them.
        QString parts = {};
        QString bindings = {};
        /// A bot sits on the player's left too.
        bool fourSeats = false;
    };

    /// Opens `game`'s table with every seated user a player of the match.
    void openChipTable(const Game& game)
    {
        ZODIR::me = std::make_shared<UserData>(player(ownId, 0, QStringLiteral("Minh")));
        PlaceState::currentLobby = std::make_shared<Lobby>(Lobby{.id = game.lobby, .gameId = 1, .name = game.code});
        QList<UserData> users{*ZODIR::me, player(botId, 1), player(otherBotId, 2)};
        if (game.fourSeats)
            users << player(thirdBotId, 3);
        auto room = std::make_shared<Room>();
        room->room.id = 41;
        room->room.bet = 1000;
        room->users = users;
        PlaceState::currentRoom = room;
        QString items, ids;
        for (qsizetype i = 0; i < game.buttons.size(); ++i) {
            items += QStringLiteral("    Item { id: own%1; objectName: \"%2\"; visible: false }\n").arg(i).arg(game.buttons[i]);
            ids += QStringLiteral(", own%1").arg(i);
        }
        load(QString::fromUtf8(scene)
                 .arg(game.parts, items, ids, game.bindings, game.code + QStringLiteral("_GameManager"), game.manager)
                 .toUtf8());
        table = IGUIM::instance();
        ASSERT_TRUE(table && table->gameManager);
        run(0.6s);
        for (UserData& user : users)
            user.isPlayer = true;
        IGUIM::SetUsers(users);
        step();
    }

    bool shown(const QString& name) const { return table->casinoGameUI->button(name)->isVisible(); }
    void notice(Event<std::shared_ptr<TurnData>>& event, const TurnData& data)
    {
        event.raise(std::make_shared<TurnData>(data));
        step();
    }

private:
    static constexpr auto scene = R"(import QtQuick
import Halvex.Engine
import Halvex.Ui
import Halvex.Table
import Halvex.Games
Item {
    width: 1280; height: 720
    PlayerSeat { id: across; objectName: "seat_across"; actionTag: true; plateBeside: true; width: 270; height: 106; x: 525; y: 96 }
    PlayerSeat { id: left; actionTag: true; x: 24; y: 236 }
    PlayerSeat { id: right; actionTag: true; badgeBefore: true; x: 1100; y: 236 }
    PlayerSeat { id: own; actionTag: true; isMe: true; x: 28; y: 520; height: 174 }
    Label { id: roomId }
    UIToastView {}
    UIAnimation { id: seats }
    Item { id: cards; width: 1280; height: 720; Item { id: hand; x: 640; y: 684 } }
%1
    Item { id: invite; objectName: "invite_btn"; visible: false }
    Item { id: ready; objectName: "ready_btn"; visible: false }
%2
    CardGameUI { id: buttons; buttonsInGame: [invite, ready] }
    CasinoGameUI { id: chips; buttonsInGame: [invite, ready%3]; valueCardTxt: Component { HandPlaque {} } }
    IGUIM {
        currentUser: own.view
        players: [across.view, left.view, right.view]
        txtRoomID: roomId
        anim: seats
        cardGameUI: buttons
        casinoGameUI: chips
        folderCard: cards
        cardOnHandTransform: hand
%4
        cardTemplate: Qt.createComponent("qrc:/qt/qml/Halvex/Table/cards/TableCard.qml")
        coinRainTemplate: Component { CoinRainView {} }
        textEffectTemplate: Component { FloatingText {} }
        chipTemplate: Component { TableChip {} }
        templates: [ GameTemplate { name: "%5"; manager: Component { %6 {} } } ]
    }
}
)";
};
