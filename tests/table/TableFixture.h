#pragma once
#include "CardGameManager.h"
#include "GameBase.h"
#include "IGUIM.h"
#include "KivoMessagePack.h"
#include "NetFeedback.h"
#include "SceneFixture.h"
#include "TextEffext.h"
#include "WarpClient.h"
#include "WarpLink.h"
#include "ZODIR.h"

#include <QQmlComponent>

using namespace std::chrono_literals;

/// A connection that keeps every frame the table writes and answers nothing.
class KeptFrames : public WarpLink, public NetFeedback {
public:
    QList<QByteArray> frames;

    bool hasSocket() const override { return true; }
    bool isSocketConnected() const override { return true; }
    void socket_send(const QByteArray& frame) override { frames << frame; }
    Seconds recieveTimeOut() const override { return Seconds(5); }
    void log(const QString&, bool) override {}
    void toast(const QString&, ToastKind, Seconds) override {}
    void releaseInputBlock() override {}

    /// The request codes written, in order.
    QList<int> codes() const
    {
        QList<int> list;
        for (const QByteArray& frame : frames)
            list << static_cast<quint8>(frame.at(1));
        return list;
    }
};

/// A card table of four seats, its buttons and effects, on the stepped clock,
/// with a client whose events the tests raise as the server's notices would.
class TableFixture : public SceneFixture {
protected:
    /// A turn notice's record, as the connection hands it to the table.
    static std::shared_ptr<TurnData> turn(qint32 userId, QList<CardData> cards = {}, bool newTurn = false)
    {
        auto data = std::make_shared<TurnData>();
        data->userId = userId;
        data->cards = std::move(cards);
        data->newTurn = newTurn;
        return data;
    }
    /// The words floating over the table now.
    QStringList floatingWords() const
    {
        QStringList words;
        for (TextEffext* effect : table->findChildren<TextEffext*>())
            if (effect->parentItem() && effect->parentItem()->isVisible())
                words << effect->contentTxt->text();
        return words;
    }
    /// The plates of the words floating over the table now, each as wide as its text, with the text.
    QList<std::pair<QString, QRectF>> floatingPlates() const
    {
        QList<std::pair<QString, QRectF>> plates;
        for (const QQuickItem* word : table->findChildren<QQuickItem*>(QStringLiteral("floating_text"))) {
            const QQuickItem* item = word->parentItem();
            if (!item || !item->isVisible())
                continue;
            const double w = std::min(item->width(), word->property("contentWidth").toReal() + 44);
            plates.append({word->property("text").toString(),
                           item->mapRectToScene(QRectF((item->width() - w) / 2, 0, w, item->height()))});
        }
        return plates;
    }
    /// How many coin rains are falling now.
    int shownRains() const
    {
        int shown = 0;
        for (QQuickItem* rain : table->findChildren<QQuickItem*>(QStringLiteral("coin_rain")))
            shown += rain->parentItem()->isVisible() ? 1 : 0;
        return shown;
    }

    static constexpr qint32 ownId = 100;

    TableFixture() : client(engine->scheduler(), link, link)
    {
        WarpClient::wc = &client;
        ZODIR::currentMoney = GameBase::MONEY_CASH;
    }
    ~TableFixture() override
    {
        WarpClient::wc = nullptr;
        ZODIR::me = nullptr;
        PlaceState::currentLobby = nullptr;
        PlaceState::currentRoom = nullptr;
        PlaceState::isGameStarted = false;
        ZODIR::isUserBeKicked = false;
    }

    static UserData player(qint32 id, qint32 seat, const QString& name = {})
    {
        UserData user;
        user.id = id;
        user.seatOrder = seat;
        user.displayName = name.isEmpty() ? QStringLiteral("Người %1").arg(id) : name;
        user.avatar = QString::number(id % 32 + 1);
        user.gold = 50000;
        return user;
    }

    /// Opens a table of `lobby` (named `code`) where the player sits at seat 0 with `others`.
    void openTable(qint32 lobby, const QString& code, const QList<UserData>& others = {})
    {
        ZODIR::me = std::make_shared<UserData>(player(ownId, 0, QStringLiteral("Minh")));
        PlaceState::currentLobby = std::make_shared<Lobby>(Lobby{.id = lobby, .gameId = 1, .name = code});
        auto room = std::make_shared<Room>();
        room->room.id = 41;
        room->room.bet = 1000;
        room->intervalPlay = 30;
        room->users = QList<UserData>{*ZODIR::me} + others;
        PlaceState::currentRoom = room;
        link.frames.clear();
        // A table of another game in the same test takes the last one's place.
        load(QString::fromUtf8(tableQml).arg(imports, templates, extras).toUtf8());
        table = IGUIM::instance();
        ASSERT_TRUE(table && table->gameManager);
        // The load's own room request.
        run(0.6s);
    }

    /// The room's information as the server answers it.
    void answerRoomInfo(const GetRoomInfoData& data)
    {
        client.OnGetRoomInfo.raise(29, 0, KivoMessagePack::SerializeObject(data));
        step();
    }

    PlayerView* seatOf(qint32 id) const { return IGUIM::GetPlayersOnBoard()->value(id); }
    /// The name on a seat's plate, and the action its tag reads (empty while it shows none).
    QString plate(qint32 id) const { return seatOf(id)->avatarView->displayName->text(); }
    QString action(qint32 id) const
    {
        const PlayerView* seat = seatOf(id);
        return seat && seat->statusText ? seat->statusText->text() : QString();
    }
    CardGameManager* manager() const { return table->gameManager; }

    KeptFrames link;
    WarpClient client;
    IGUIM* table = nullptr;
    /// Imports the game controllers need, and templates put before the table's own (the first match wins);
    /// and items of other screens beside the table.
    QString imports, templates, extras;

private:
    static constexpr auto tableQml = R"(import QtQuick
import Halvex.Engine
import Halvex.Ui
import Halvex.Table
%1
Item {
    width: 1280; height: 720
    // The script's collector may run before the scene's components come to life, as it does in the app.
    Component.onCompleted: gc()
    PlayerSeat { id: across; objectName: "seat_across"; actionTag: true; plateBeside: true; width: 270; height: 106; x: 525; y: 96 }
    PlayerSeat { id: left; objectName: "seat_left"; actionTag: true; x: 24; y: 236 }
    PlayerSeat { id: right; objectName: "seat_right"; actionTag: true; x: 1100; y: 236 }
    PlayerSeat { id: own; objectName: "seat_me"; actionTag: true; isMe: true; x: 28; y: 520; height: 174 }
    Label { id: roomId }
    UIToastView {}
    ChatIconGameCard {}
    %3
    UIAnimation { id: seats; animationIn: UIAnimation.FadeIn; animationOut: UIAnimation.FadeOut }
    Item { id: cards; width: 1280; height: 720; Item { id: hand; x: 640; y: 684 } }
    Item { id: start; objectName: "start_btn"; visible: false }
    Item { id: invite; objectName: "invite_btn"; visible: false }
    Item { id: ready; objectName: "ready_btn"; visible: false }
    Item { id: unready; objectName: "unready_btn"; visible: false }
    Item { id: submit; objectName: "submit_btn"; visible: false }
    Item { id: pass; objectName: "pass_btn"; visible: false }
    Item { id: samDeclare; objectName: "SAM_bao_btn"; visible: false }
    Item { id: samDecline; objectName: "SAM_huy_btn"; visible: false }
    Item { id: baCayShow; objectName: "BACAY_submit_btn"; visible: false }
    CardGameUI { id: buttons; buttonsInGame: [start, invite, ready, unready, submit, pass, samDeclare, samDecline] }
    CasinoGameUI { id: buttonsChips; buttonsInGame: [start, invite, ready, unready, submit, pass, baCayShow] }
    IGUIM {
        currentUser: own.view
        players: [across.view, left.view, right.view]
        txtRoomID: roomId
        anim: seats
        cardGameUI: buttons
        casinoGameUI: buttonsChips
        folderCard: cards
        cardOnHandTransform: hand
        cardTemplate: Qt.createComponent("qrc:/qt/qml/Halvex/Table/cards/TableCard.qml")
        coinBurstTemplate: Component { CoinBurstView {} }
        coinRainTemplate: Component { CoinRainView {} }
        textEffectTemplate: Component { FloatingText {} }
        chipTemplate: Component { TableChip {} }
        templates: [
            %2
            GameTemplate { name: "TLMNDL_GameManager"; manager: Component { CardGameManager {} } },
            GameTemplate { name: "MAUBINH_GameManager"; manager: Component { CardGameManager {} } },
            GameTemplate { name: "SAM_GameManager"; manager: Component { CardGameManager {} } },
            GameTemplate { name: "BACAY_GameManager"; manager: Component { CardGameManager {} } },
            GameTemplate { name: "XIDACH_GameManager"; manager: Component { CardGameManager {} } },
            GameTemplate { name: "POKER_GameManager"; manager: Component { CardGameManager {} } }
        ]
    }
}
)";
};
