/*
 * Seats one player at a practice table, calls the table's panel methods directly and checks what
 * the scene shows and which bets reached the portal. Two observers carry the checks: a count of
 * visible chip sprites over the item tree, and a filter over the portal's request log. Waits
 * between a call and its check let animations and delayed sends run, so their lengths are part of
 * what is tested.
 */
#include "LoneTableFixture.h"
#include "AvatarView.h"
#include "dealer/ChipSprite.h"

#include <QJsonDocument>
#include <QJsonObject>

namespace {
/// The player alone at a table of a lobby, its panels as the scene made them.
class TablePanels : public LoneTableFixture {
protected:
    /// Chips shown anywhere in the scene.
    int chipsFlying() const { return chipsUnder(app->window().contentItem()); }
    static int chipsUnder(const QQuickItem* item)
    {
        // Qt Quick reports an item under a hidden parent as hidden too, so ending the walk here
        // misses no visible chip, while a chip that is kept but hidden counts as none.
        if (!item->isVisible())
            return 0;
        int flying = qobject_cast<const ChipSprite*>(item) ? 1 : 0;
        for (const QQuickItem* child : item->childItems())
            flying += chipsUnder(child);
        return flying;
    }
};
}  // namespace

TEST_F(TablePanels, TheChickenPotFliesEachSeatsChipOncePerNewAmount)
{
    sitAlone(17, "BACAY_GA");
    CasinoGameUI* chips = table()->casinoGameUI;
    ASSERT_EQ(table()->panel(), chips);
    // A copy, so the new pot reaches the panel through UpdateRoom() and the table's own record is
    // not edited beforehand.
    RoomInfo room = *table()->roomData;
    room.koinGA = 15000;
    chips->UpdateRoom(room);
    EXPECT_EQ(chips->gaMoneyTxt->text(), QStringLiteral("15.000 Xu"));
    EXPECT_TRUE(chips->gaMoneyTxt->parentItem()->isVisible());
    EXPECT_FALSE(chips->sliderBet->slider->isVisible()) << "no stake slider at the chicken's table";
    EXPECT_EQ(chipsFlying(), table()->playersOnBoard.size());
    chips->UpdateRoom(room);
    EXPECT_EQ(chipsFlying(), table()->playersOnBoard.size()) << "the same pot flies nothing more";
    idle(0.6s);
    EXPECT_EQ(chipsFlying(), 0) << "landed and back in the pool";

    room.koinGA = 0;
    chips->UpdateRoom(room);
    EXPECT_EQ(chips->gaMoneyTxt->text(), QStringLiteral("0 Xu"));
    EXPECT_EQ(chipsFlying(), 0);
}

TEST_F(TablePanels, CommunityCardsDealOnlyThoseNotShownAndTheDealerMarkGoesOnlyToASeatedPlayer)
{
    sitAlone(35, "POKER");
    IGUIM* poker = table();
    const QList<CardData> flop{{2, 1}, {9, 3}, {13, 0}};
    poker->SetCommunityCard(flop, true);
    idle(0.6s);
    // The first three differ from the flop on purpose. Those places already show a card, so place
    // 0 keeps {2, 1} and ignores {5, 2}, while places 3 and 4 are still empty and take {11, 1} and
    // {1, 3}.
    QList<CardData> river = {{5, 2}, {6, 2}, {7, 2}, {11, 1}, {1, 3}};
    poker->SetCommunityCard(river, true);
    idle(0.6s);
    const QList<CardData> dealt{{2, 1}, {9, 3}, {13, 0}, {11, 1}, {1, 3}};
    for (qsizetype i = 0; i < dealt.size(); ++i) {
        const Card* card = poker->CommunityCards[i];
        EXPECT_EQ(card->cardData, dealt[i]) << i;
        EXPECT_TRUE(card->isVisible() && card->property("isUp").toBool()) << i;
        EXPECT_EQ(poker->dicCommunityCard.value(dealt[i].ToString()), card);
    }
    poker->DisableAllCommunityCard();
    EXPECT_TRUE(poker->dicCommunityCard.isEmpty());
    EXPECT_FALSE(poker->CommunityCards[0]->isVisible());

    QQuickItem* mark = poker->ObjDealer;
    poker->MoveDealerToUser(ZODIR::me->id);
    idle(1.1s);
    // On the avatar's lower rim, clear of the action tag over its top.
    const auto boxOf = [&](const QQuickItem* item) {
        // Brings each box into the space of the mark's parent, the one mark->position() is given
        // in, so that the boxes can be compared.
        return item->mapRectToItem(mark->parentItem(), QRectF(0, 0, item->width(), item->height()));
    };
    const QQuickItem* avatar = poker->currentUser->avatarView->imageAvatar;
    const auto* tag = poker->currentUser->seat->findChild<QQuickItem*>(QStringLiteral("seat_action"));
    ASSERT_TRUE(tag);
    const QRectF placed(mark->position(), mark->size());
    EXPECT_TRUE(mark->isVisible());
    EXPECT_TRUE(boxOf(avatar).contains(placed.center()));
    EXPECT_GT(placed.center().y(), boxOf(avatar).center().y());
    EXPECT_FALSE(placed.intersects(boxOf(tag)));
    const QPointF at = mark->position();
    poker->MoveDealerToUser(987654);
    idle(1.1s);
    EXPECT_EQ(mark->position(), at) << "a user with no seat moves nothing";
}

namespace {
/// The in-room actions of a type that the portal heard, with their bets.
QList<qint64> betsSent(PracticeSite& site, qint32 type)
{
    // Bets come in the order sent, from the whole log so far. A request without JSON reads as an
    // empty object of type 0 and matches neither type asked for here.
    QList<qint64> bets;
    for (const PortalRequest& request : site.game().game().requests()) {
        const QJsonObject body = QJsonDocument::fromJson(request.json.value_or(QByteArray())).object();
        if (request.code == 28 && body.value(QLatin1String("type")).toInt() == type)
            bets.append(body.value(QLatin1String("bet")).toInteger());
    }
    return bets;
}
}  // namespace

TEST_F(TablePanels, AStakeDragSendsItsLastValueOnceAndAnUnansweredStakeFallsBack)
{
    sitAlone(11, "BACAY");
    UISlider* stake = table()->casinoGameUI->sliderBet;
    const qint64 bet = table()->roomData->bet;
    ASSERT_GT(bet, 0);
    site.game().game().withholdNext(28);
    for (const double value : {2.0, 3.0, 4.0}) {
        stake->SetValue(value);
        table()->BACAY_slider_value_changed();
        idle(0.1s);
    }
    // 0.1 s after the last step nothing has gone; 0.3 s later exactly one request has. With a bet
    // of 1,000 the steps stand for 2,000, 3,000 and 4,000, and only 4,000 is sent.
    EXPECT_TRUE(betsSent(site, 214).isEmpty()) << "not while the drag goes on";
    idle(0.3s);
    EXPECT_EQ(betsSent(site, 214), QList<qint64>{4 * bet});
    idleWithheld(5.1s);
    EXPECT_EQ(stake->GetValue(), stake->slider->minimum()) << "back to the stake in force, none yet";
    EXPECT_EQ(betsSent(site, 214).size(), 1) << "setting it back sends nothing";
}

TEST_F(TablePanels, PokersFirstRaiseOpensTheSliderAndTheSecondRaisesItsAmount)
{
    sitAlone(35, "POKER");
    IGUIM* poker = table();
    const qint64 bet = poker->roomData->bet;
    poker->LIENG_raise_btn_click();
    EXPECT_TRUE(poker->isSliderPokerShow);
    EXPECT_TRUE(poker->slidePoker->slider->isVisible());
    EXPECT_TRUE(betsSent(site, 215).isEmpty());
    poker->slidePoker->SetValue(3);
    poker->LIENG_raise_btn_click();
    // From here the slider's value counts in stakes: 3 at a bet of 1,000 raises 3,000. The slider
    // then closes and returns to 0.
    ASSERT_TRUE(settle([&] { return !betsSent(site, 215).isEmpty(); }));
    EXPECT_EQ(betsSent(site, 215), QList<qint64>{3 * bet});
    EXPECT_FALSE(poker->slidePoker->slider->isVisible());
    EXPECT_EQ(poker->slidePoker->GetValue(), 0);
}
