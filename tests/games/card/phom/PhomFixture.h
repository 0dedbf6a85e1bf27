#pragma once
#include "../../../table/TableFixture.h"
#include "PHOM_GameManager.h"
#include "PlayerView.h"
#include "TableSpace.h"

#include <algorithm>

/// A Phỏm table of four seats on the stepped clock: the player at seat 0 and
/// three others, each seat with its discard row and three meld spots, the
/// pile, the table's buttons, and a client whose events the tests raise as
/// the server's notices would.
class PhomFixture : public TableFixture {
protected:
    /// Seat orders 1, 2, 3: on the right, across, on the left.
    static constexpr qint32 right = 7, across = 8, left = 9;

    /// A player of the match at `seat`.
    static UserData player(qint32 id, qint32 seat)
    {
        UserData user = TableFixture::player(id, seat);
        user.isPlayer = true;
        return user;
    }

    /// Opens the table with the three others seated; `two` seats only the one across, as at a table for two.
    void openTable(bool two = false)
    {
        ZODIR::me = std::make_shared<UserData>(player(ownId, 0));
        const qint32 lobby = two ? 26 : 9;
        PlaceState::currentLobby =
            std::make_shared<Lobby>(Lobby{.id = lobby, .gameId = 1, .name = two ? "PHOM_SOLO" : "PHOM"});
        auto room = std::make_shared<Room>();
        room->room.id = 41;
        room->room.bet = 1000;
        room->intervalPlay = 30;
        QList<UserData> users{*ZODIR::me, player(across, 2)};
        if (!two)
            users << player(right, 1) << player(left, 3);
        room->users = users;
        PlaceState::currentRoom = room;
        load(tableQml);
        table = IGUIM::instance();
        ASSERT_TRUE(table && table->gameManager);
        run(0.6s);
        GetRoomInfoData info;
        info.room = room->room;
        info.users = users;
        answerRoomInfo(info);
        ZODIR::me->isPlayer = true;
    }

    PHOM_GameManager* phom() const { return qobject_cast<PHOM_GameManager*>(table->gameManager); }
    QStringList shownButtons() const { return table->cardGameUI->GetCurrentBtnState(); }
    static QPointF at(const QQuickItem* item) { return TableSpace::worldOf(item); }

    /// Puts `cards` in the player's hand as a rebuild does, and lets the hand settle.
    void holding(const QList<CardData>& cards)
    {
        phom()->StartMatch(cards, true);
        run(1.5s);
    }

    /// Where an item lies among the cards, on the canvas.
    QRectF faceOf(const QQuickItem* item) const
    {
        return item->mapRectToItem(table->folderCard, QRectF(0, 0, item->width(), item->height()));
    }
    /// A face's corner that must show for the card to read: a ten's "10" ends 42 of the picture's 76
    /// pixels from its left edge, the suit under it 58 of its 104 from the top.
    static QRectF cornerOf(const QRectF& face)
    {
        return {face.left(), face.top(), face.width() * 42 / 76, face.height() * 58 / 104};
    }
    /// The cards of a player's shown hand as they lie on the board.
    QList<const Card*> shownOnBoard(const UserData& user) const
    {
        QList<const Card*> cards;
        for (const CardData& card : std::as_const(user.extra.cards))
            if (const Card* laid = phom()->cardsOnBoard.value(card.ToString()))
                cards << laid;
        return cards;
    }
    /// Fails where a card drawn later lies over another's corner, by more than half a pixel.
    void expectCornersRead(QList<const Card*> cards, const char* what) const
    {
        std::sort(cards.begin(), cards.end(), [](const Card* a, const Card* b) { return a->orderOnCanvas < b->orderOnCanvas; });
        for (qsizetype i = 0; i < cards.size(); ++i)
            for (qsizetype j = i + 1; j < cards.size(); ++j) {
                const QRectF over = cornerOf(faceOf(cards[i])).intersected(faceOf(cards[j]));
                EXPECT_FALSE(over.width() > 0.5 && over.height() > 0.5)
                    << what << ": " << cards[i]->cardData.ToString().toStdString() << "'s corner under "
                    << cards[j]->cardData.ToString().toStdString() << ", " << over.width() << " x " << over.height();
            }
    }
    template <typename T>
    static std::shared_ptr<T> shared(T value)
    {
        return std::make_shared<T>(std::move(value));
    }

private:
    static constexpr auto tableQml = R"(import QtQuick
import Halvex.Engine
import Halvex.Ui
import Halvex.Table
import Halvex.Games
Item {
    width: 1280; height: 720
    PhomSpots { id: spots }
    PlayerSeat { id: across; actionTag: true; plateBeside: true; width: 270; height: 106; x: 525; y: 96
        phomRow: spots.acrossRow; phomMeld0: spots.acrossMeld0; phomMeld1: spots.acrossMeld1; phomMeld2: spots.acrossMeld2
        phomShown: spots.acrossShown }
    PlayerSeat { id: left; actionTag: true; objectName: "seat_left"; x: 24; y: 236
        phomRow: spots.leftRow; phomMeld0: spots.leftMeld0; phomMeld1: spots.leftMeld1; phomMeld2: spots.leftMeld2
        phomShown: spots.leftShown }
    PlayerSeat { id: right; actionTag: true; objectName: "seat_right"; x: 1100; y: 236
        phomRow: spots.rightRow; phomMeld0: spots.rightMeld0; phomMeld1: spots.rightMeld1; phomMeld2: spots.rightMeld2
        phomShown: spots.rightShown }
    PlayerSeat { id: own; actionTag: true; isMe: true; x: 28; y: 520; height: 174
        phomRow: spots.ownRow; phomMeld0: spots.ownMeld0; phomMeld1: spots.ownMeld1; phomMeld2: spots.ownMeld2 }
    Label { id: roomId }
    UIToastView {}
    UIAnimation { id: seats; animationIn: UIAnimation.FadeIn; animationOut: UIAnimation.FadeOut }
    PhomPile { id: pile; x: 640 - width / 2; y: 360 - height / 2 }
    Item { id: cards; width: 1280; height: 720; Item { id: hand; x: 640; y: 684 } }
    Item { id: start; objectName: "start_btn"; visible: false }
    Item { id: invite; objectName: "invite_btn"; visible: false; x: 1184; y: 420; width: 72; height: 72 }
    Item { id: ready; objectName: "ready_btn"; visible: false }
    Item { id: unready; objectName: "unready_btn"; visible: false }
    Item { id: submit; objectName: "submit_btn"; visible: false }
    Item { id: pass; objectName: "pass_btn"; visible: false }
    Item { id: take; objectName: "PHOM_an_btn"; visible: false }
    Item { id: draw; objectName: "PHOM_boc_btn"; visible: false }
    Item { id: arrange; objectName: "PHOM_xep_btn"; visible: false }
    Item { id: lay; objectName: "PHOM_ha_btn"; visible: false }
    Item { id: attach; objectName: "PHOM_gui_btn"; visible: false }
    CardGameUI { id: buttons; buttonsInGame: [start, invite, ready, unready, submit, pass, take, draw, arrange, lay, attach] }
    CasinoGameUI { id: buttonsChips; buttonsInGame: [start, invite, ready, unready, submit, pass] }
    IGUIM {
        currentUser: own.view
        players: [across.view, left.view, right.view]
        txtRoomID: roomId
        anim: seats
        cardGameUI: buttons
        casinoGameUI: buttonsChips
        folderCard: cards
        cardOnHandTransform: hand
        iconPhomDeckOfCards: pile
        cardTemplate: Qt.createComponent("qrc:/qt/qml/Halvex/Table/cards/TableCard.qml")
        coinBurstTemplate: Component { CoinBurstView {} }
        coinRainTemplate: Component { CoinRainView {} }
        textEffectTemplate: Component { FloatingText {} }
        chipTemplate: Component { TableChip {} }
        // The rows and melds drawn as small as the scene draws them.
        templates: [ GameTemplate { name: "PHOM_GameManager"; manager: Component { PHOM_GameManager { cardOnBoardScale: 0.32 } } } ]
    }
}
)";
};
