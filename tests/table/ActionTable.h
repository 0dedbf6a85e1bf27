#pragma once
#include "../net/RecordedClient.h"
#include "GameStandIn.h"
#include "IGUIM.h"
#include "KivoMessagePack.h"
#include "PlaceState.h"
#include "SceneFixture.h"
#include "ShellState.h"
#include "UIToast.h"
#include "WarpClient.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QQmlEngine>

/// A card table of four seats and every button of its panel, whose game is a
/// stand-in, over a client that keeps the frames it writes.
class ActionTable : public WithRecordedClient<SceneFixture> {
protected:
    static constexpr qsizetype headerSize = 16;
    static constexpr qint32 ownId = 1;


    // These statics outlive the fixture. open() sets the user and the lobby afresh but not the
    // room or the two flags, which would otherwise carry over into the next test of the process.
    ~ActionTable() override
    {
        ShellState::me.reset();
        PlaceState::currentLobby.reset();
        PlaceState::currentRoom.reset();
        PlaceState::autoLeaveRoom = false;
        PlaceState::isGameStarted = false;
    }

    /// Opens the table at `lobby` with the player at seat 0 and others at the given seat orders (ids 2, 3, 4).
    IGUIM* open(LobbyId lobby, const char* game, const QList<qint32>& others = {1, 2, 3})
    {
        // The scene creates a GameStandIn, so the type must be known before load() reads it.
        GameStandIn::registerType();
        connectClient();
        ShellState::me = std::make_shared<UserData>();
        ShellState::me->id = ownId;
        PlaceState::currentLobby = std::make_shared<Lobby>(Lobby{.id = qint32(lobby), .name = QString::fromLatin1(game)});
        QByteArray scene = tableScene;
        // Fills in the template's name in a copy: XIDACH gives XIDACH_GameManager. Case matters to
        // replace(), so CardGameUI and the like keep their names.
        scene.replace("GAME", game);
        load(scene);
        step(2);
        IGUIM* table = IGUIM::instance();
        // ASSERT needs a void function; this records the failure and goes on.
        EXPECT_TRUE(table && table->gameManager);
        QList<UserData> users{seated(ownId, 0)};
        // Ids follow the place in the list, not the seat: {3, 1} puts id 2 at seat 3 and id 3 at
        // seat 1.
        for (qsizetype i = 0; i < others.size(); ++i)
            users << seated(qint32(i) + 2, others[i]);
        IGUIM::SetUsers(users);
        link.frames.clear();
        return table;
    }

    static UserData seated(qint32 id, qint32 seatOrder)
    {
        UserData user;
        user.id = id;
        user.seatOrder = seatOrder;
        user.displayName = QStringLiteral("Người %1").arg(id);
        user.isPlayer = true;
        return user;
    }

    CardGameManager* manager() const { return IGUIM::instance()->gameManager; }
    GameStandIn* standIn() const { return qobject_cast<GameStandIn*>(manager()); }
    QQuickItem* button(const char* name) const { return IGUIM::instance()->cardGameUI->button(QString::fromLatin1(name)); }
    QStringList shownButtons() const { return IGUIM::instance()->cardGameUI->GetCurrentBtnState(); }

    /// Deals the player `cards` and raises those of `raised`.
    void hold(const QList<CardData>& cards, const QList<CardData>& raised = {})
    {
        manager()->StartMatch(cards, true);
        // cardsOnHand is keyed by the card's text, such as 5_3, so a raised card must be among
        // those dealt.
        for (const CardData& card : raised)
            manager()->cardsOnHand.value(card.ToString())->SetSelected(true);
        // The deal's keep-alive is no action of the player's.
        link.frames.clear();
    }

    // What went out

    static int wireCode(const QByteArray& frame) { return quint8(frame[1]); }
    // Cuts the 16 header bytes, unpacks the rest to JSON text and parses that. A payload that
    // fails to unpack becomes empty text and so an empty object, which looks the same as a frame
    // without fields.
    static QJsonObject payloadOf(const QByteArray& frame)
    {
        QString failure;
        const QByteArray payload = frame.mid(headerSize);
        const QByteArray text = KivoMessagePack::unpackText(payload, failure).value_or("").toByteArray();
        return QJsonDocument::fromJson(text).object();
    }
    QJsonObject lastSent() const { return link.frames.isEmpty() ? QJsonObject() : payloadOf(link.frames.last()); }
    bool pending(const QString& key) const { return client->timeOuts().IsWorking(key); }

    // What the player was told

    /// Forgets the last toast, so the next one shows.
    void forgetToast() const
    {
        // Both marks of a toast go, so toastText() and toastIs() cannot report an old one as new.
        UIToast::instance()->message->setText(QStringLiteral("-"));
        UIToast::instance()->icon->setSource({});
    }
    QString toastText() const { return UIToast::instance()->message->text(); }
    bool toastIs(UIToast::ToastType type) const { return UIToast::instance()->icon->source() == UIToast::ToastIcon(type); }

    // Enters at OnResponse with the JSON packed as a payload, past the socket; the default is an
    // object without fields.
    void respond(int code, int result, const QByteArray& json = "{}")
    {
        client->OnResponse(fromNumber<WarpRequestTypeCode>(code), result, KivoMessagePack::pack(json));
    }

private:
    // Ten buttons start hidden, so one that shows was shown by the code under test. Both panels
    // hold the same ten items.
    static inline const QByteArray tableScene = R"(
import QtQuick
import Halvex.Engine
import Halvex.Ui
import Halvex.Table
import HalvexTest
Item {
    width: 1280; height: 720
    PlayerSeat { id: own; actionTag: true; isMe: true; x: 28; y: 520 }
    PlayerSeat { id: across; actionTag: true; x: 560; y: 96 }
    PlayerSeat { id: left; actionTag: true; x: 24; y: 236 }
    PlayerSeat { id: right; actionTag: true; x: 1100; y: 236 }
    Label { id: roomId }
    Item { id: cards; width: 1280; height: 720; Item { id: hand; x: 640; y: 684 } }
    Item { id: fade; objectName: "check_cover" }
    Item { id: group; objectName: "check_seats" }
    Item { id: ready; objectName: "ready_btn"; visible: false }
    Item { id: unready; objectName: "unready_btn"; visible: false }
    Item { id: start; objectName: "start_btn"; visible: false }
    Item { id: submit; objectName: "submit_btn"; visible: false }
    Item { id: pass; objectName: "pass_btn"; visible: false }
    Item { id: draw; objectName: "XIDACH_boc_btn"; visible: false }
    Item { id: stand; objectName: "XIDACH_dan_btn"; visible: false }
    Item { id: check; objectName: "XIDACH_check_btn"; visible: false }
    Item { id: cancel; objectName: "XIDACH_cancel_btn"; visible: false }
    Button { id: invite; objectName: "invite_btn"; visible: false; width: 72; height: 72 }
    CardGameUI { id: panel; buttonsInGame: [ready, unready, start, submit, pass, draw, stand, check, cancel, invite] }
    CasinoGameUI { id: panelChips; buttonsInGame: [ready, unready, start, submit, pass, draw, stand, check, cancel, invite] }
    UIToastView {}
    IGUIM {
        currentUser: own.view
        players: [across.view, left.view, right.view]
        txtRoomID: roomId
        cardGameUI: panel
        casinoGameUI: panelChips
        folderCard: cards
        cardOnHandTransform: hand
        inviteBtn: invite
        objFadeCheck: fade
        groupBtnCheck: group
        cardTemplate: Qt.createComponent("qrc:/qt/qml/Halvex/Table/cards/TableCard.qml")
        templates: [
            GameTemplate { name: "GAME_GameManager"; manager: Component { GameStandIn {} } }
        ]
    }
}
)";
};
