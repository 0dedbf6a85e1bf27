/*
 * Raises the client's room notices on an open table and checks what they do to the seats, the
 * player's own data, the cards on the board and the floating money words. The seating is set up by
 * openTable and answerRoomInfo; after that the notices are raised directly with small payloads
 * built by about and money. State is read back from IGUIM, ZODIR::me, the seat views and the
 * scene. Seat views stay when their player goes, so a test can hold one across a leave, and
 * delayed effects need step or run before they are read.
 */
#include "GameBase.h"
#include "TableFixture.h"
#include "TextEffext.h"
#include "UIToast.h"

namespace {
class TableRoom : public TableFixture {
protected:
    /// The player at seat 0 with three others round the table.
    void fullTable(qint32 lobby = 7, const QString& code = QStringLiteral("TLMNDL"))
    {
        openTable(lobby, code, {player(7, 1), player(8, 2), player(9, 3)});
        // The reply repeats the users already in currentRoom, so it confirms the seating and
        // changes nobody.
        answerRoomInfo({.room = {.id = 41}, .users = PlaceState::currentRoom->users});
    }
    bool seated(qint32 id) const { return IGUIM::GetPlayersOnBoard()->contains(id); }
    bool shown(const char* name) const { return find<QQuickItem>(QString::fromLatin1(name))->isVisible(); }
    QStringList floatingWords() const
    {
        QStringList words;
        // Only effects under a visible parent count, since one may stay in the object tree while
        // its parent is hidden.
        for (TextEffext* effect : table->findChildren<TextEffext*>())
            if (effect->parentItem()->isVisible())
                words << effect->contentTxt->text();
        return words;
    }
    // One entry of a chip notice. gold is the balance before the change: 50000 with a change of
    // 1000 ends at 51000.
    static UserData money(qint32 id, qint64 gold, qint64 change)
    {
        UserData user;
        user.id = id;
        user.gold = gold;
        user.chipChange = change;
        return user;
    }
    // Payload of a join or leave notice: userId is the one who moved, users the whole table after
    // a join. The leaves here pass no list.
    static std::shared_ptr<Room> about(qint32 userId, const QList<UserData>& users = {})
    {
        auto room = std::make_shared<Room>();
        room->userId = userId;
        room->users = users;
        return room;
    }
};
}  // namespace

TEST_F(TableRoom, PlayersSitLeaveAndAreRemovedAndOnlyALeaveThatStoodEmptiesTheSeat)
{
    openTable(7, QStringLiteral("TLMNDL"), {player(7, 1)});
    answerRoomInfo({.room = {.id = 41}, .users = PlaceState::currentRoom->users});
    ASSERT_TRUE(seated(7));

    // Two sit down: the notice lists the whole table.
    client.OnJoinRoom.raise(about(9, {*ZODIR::me, player(7, 1), player(8, 2), player(9, 3)}));
    ASSERT_TRUE(seated(8) && seated(9));
    EXPECT_TRUE(seatOf(9)->seat->isVisible());

    // Result 12 is a leave that did not stand, so the player stays; 0 and 4 both empty the seat.
    // Player 7 comes twice, kept first and then gone, so the rows must stay in this order.
    struct Leave {
        qint32 userId;
        qint32 result;
        bool stays;
    } leaves[] = {{7, 12, true}, {7, 0, false}, {8, 4, false}};
    for (const Leave& leave : leaves) {
        // Looked up before the notice, as a player who has left is no longer on the board to be
        // found by his id.
        PlayerView* seat = seatOf(leave.userId);
        client.OnLeaveRoom.raise(about(leave.userId), leave.result);
        EXPECT_EQ(seated(leave.userId), leave.stays) << "result " << leave.result;
        EXPECT_EQ(seat->seat->isVisible(), leave.stays);
    }
    client.OnLeaveRoom.raise(about(ownId), 0);
    EXPECT_TRUE(seated(ownId)) << "the shell takes the player away from his own table";

    // The name is the server's: it reads as it came, tags and all.
    seatOf(9)->userData()->displayName = QStringLiteral("<b>Lan</b>");
    client.OnKickUser.raise(9);
    EXPECT_FALSE(seated(9));
    ASSERT_TRUE(UIToast::instance() && UIToast::instance()->message);
    EXPECT_EQ(UIToast::instance()->message->text(), QStringLiteral("<b>Lan</b> bị kích khỏi phòng chơi"));
    // Plain text is what keeps the tags on screen as characters; a rich or automatic format would
    // turn the name bold.
    EXPECT_EQ(UIToast::instance()->message->textFormat(), Qt::PlainText);
}

TEST_F(TableRoom, AnotherRemovedAtXiDachOffersTheInviteAndTheOwnRemovalUnloadsAfterThreeSeconds)
{
    openTable(34, QStringLiteral("XIDACH"), {player(7, 1)});
    answerRoomInfo({.room = {.id = 41}, .users = PlaceState::currentRoom->users});
    // Set beforehand, so the check below shows that the other player's removal clears it.
    ZODIR::me->isReady = true;
    client.OnKickUser.raise(7);
    EXPECT_FALSE(seated(7));
    EXPECT_FALSE(ZODIR::me->isReady);
    EXPECT_TRUE(shown("invite_btn")) << "a seat is free, whichever the money";
    EXPECT_FALSE(shown("start_btn"));

    // Two cards on hand give the delayed unloading something to clear.
    manager()->StartMatch({CardData(3, 0), CardData(4, 1)}, true);
    PlaceState::isGameStarted = true;
    client.OnKickUser.raise(ownId);
    EXPECT_TRUE(ZODIR::isUserBeKicked);
    EXPECT_FALSE(PlaceState::isGameStarted);
    // The hand is still there 2.9 s after the removal and gone at 3.1 s, which brackets the three
    // seconds.
    run(2.9s);
    EXPECT_EQ(manager()->cardsOnHand.size(), 2);
    run(0.2s);
    EXPECT_TRUE(manager()->cardsOnHand.isEmpty()) << "the cards go before the table unloads";
}

TEST_F(TableRoom, ReadinessAndTheOwnersMarkFollowTheNotices)
{
    fullTable();
    PlayerView* other = seatOf(7);
    PlayerView* own = seatOf(ownId);
    client.OnReady.raise(std::make_shared<TurnData>(TurnData{.userId = 7}));
    EXPECT_TRUE(other->userData()->isReady);
    client.OnReady.raise(std::make_shared<TurnData>(TurnData{.userId = ownId}));
    EXPECT_TRUE(ZODIR::me->isReady);
    client.OnUnready.raise(std::make_shared<TurnData>(TurnData{.userId = 7}));
    EXPECT_FALSE(other->userData()->isReady);
    EXPECT_DOUBLE_EQ(other->avatarView->imageAvatar->opacity(), 1) << "a seat never shows dimmed";

    client.OnPassOwner.raise(std::make_shared<TurnData>(TurnData{.userId = ownId}));
    EXPECT_TRUE(ZODIR::me->owner);
    EXPECT_TRUE(own->owner->isVisible());
    // He was ready before he became the owner, and taking the ownership leaves that standing.
    EXPECT_TRUE(own->userData()->isReady);

    client.OnPassOwner.raise(std::make_shared<TurnData>(TurnData{.userId = 8}));
    // One notice has to move the mark in three places: ZODIR::me, the data of both seats and the
    // mark drawn on each.
    EXPECT_FALSE(ZODIR::me->owner);
    EXPECT_FALSE(own->owner->isVisible());
    EXPECT_TRUE(seatOf(8)->owner->isVisible());
    EXPECT_TRUE(seatOf(8)->userData()->owner);
    EXPECT_FALSE(own->userData()->owner);

    // Not the owner, he loses his readiness to the next owner's table.
    client.OnReady.raise(std::make_shared<TurnData>(TurnData{.userId = ownId}));
    // The ownership goes from 8 to 9, neither of them the player himself, and his readiness still
    // drops.
    client.OnPassOwner.raise(std::make_shared<TurnData>(TurnData{.userId = 9}));
    EXPECT_FALSE(own->userData()->isReady);
    EXPECT_FALSE(seatOf(8)->owner->isVisible());

    // At Ba Cây his own ready puts the stake he chose on his seat; another's puts none there.
    openTable(11, QStringLiteral("BACAY"), {player(7, 2)});
    answerRoomInfo({.room = {.id = 41}, .users = PlaceState::currentRoom->users});
    // The notice carries only a userId, so the 5000 expected on his seat can come from nowhere but
    // this field.
    table->casinoGameUI->currentBet = 5000;
    client.OnReady.raise(std::make_shared<TurnData>(TurnData{.userId = 7}));
    EXPECT_EQ(seatOf(7)->betMoneyView->moneyNumber->next, 0);
    client.OnReady.raise(std::make_shared<TurnData>(TurnData{.userId = ownId}));
    EXPECT_EQ(seatOf(ownId)->betMoneyView->moneyNumber->next, 5000);
}

TEST_F(TableRoom, MoneyFloatsOverTheSeatsAndMovesBothBalancesAndAGainOfHisOwnRainsCoins)
{
    ZODIR::currentMoney = GameBase::MONEY_CASH;
    fullTable();
    client.OnChipChanged.raise({money(7, 50000, 0)});
    step(2);
    EXPECT_TRUE(floatingWords().isEmpty()) << "no change, no word";
    // The payload sets no name, so a table that took over the whole entry in place of its gold and
    // change would lose the name here.
    EXPECT_EQ(seatOf(7)->avatarView->displayName->text(), QStringLiteral("Người 7")) << "the seat keeps its player";

    // The balances the change starts from, and the change.
    client.OnChipChanged.raise({money(ownId, 50000, 1000), money(7, 50000, -1000)});
    step(2);
    // Thousands are grouped with dots and a gain carries its plus sign. The balances follow from
    // the same payload: 50000 + 1000 reads 51.000 and 50000 - 1000 reads 49.000.
    EXPECT_EQ(floatingWords(), (QStringList{"+1.000 Xu", "-1.000 Xu"}));
    EXPECT_EQ(find<Label>("own_money")->text(), QStringLiteral("51.000"));
    EXPECT_EQ(seatOf(7)->moneyView->moneyNumber->number->text(), QStringLiteral("49.000"));
    EXPECT_EQ(ZODIR::me->gold, 51000);
    // A gain rains coins only for the player himself, and the other's loss adds none, so one
    // visible rain is expected.
    int rains = 0;
    for (QQuickItem* rain : table->findChildren<QQuickItem*>(QStringLiteral("coin_rain")))
        rains += rain->parentItem()->isVisible() ? 1 : 0;
    EXPECT_EQ(rains, 1);
}

TEST_F(TableRoom, ASeatThatEmptiesTakesItsShownHandItsLabelsItsWordsAndItsActionWithIt)
{
    fullTable();
    // The board now gets 2 + 1 + 1 = 4 shown cards from three seats. When player 7 leaves, his two
    // must go and the other two stay.
    manager()->ShowCardsEachPlayer(7, {CardData(3, 0), CardData(4, 1)}, false);
    manager()->ShowCardsEachPlayer(8, {CardData(5, 2)}, false);
    manager()->ShowCardsEachPlayer(9, {CardData(6, 3)}, false);
    auto* label = new QQuickItem(table->folderCard);
    CardGameManager::shownFor(label, 7);
    // The label is tied to player 7 and may be deleted or just hidden when he goes. The QPointer
    // turns null on deletion, so the check below can accept either.
    const QPointer<QQuickItem> handName(label);
    client.OnChipChanged.raise({money(7, 50000, -1200), money(8, 50000, 1200)});
    PlayerView* seat = seatOf(7);
    seat->SetStatus(QStringLiteral("Bỏ lượt"));
    step();
    ASSERT_EQ(floatingWords().size(), 2);

    // He stands up at the match's end: what the table showed of him goes, the others' stays.
    client.OnLeaveRoom.raise(about(7), 0);
    step();
    EXPECT_EQ(manager()->cardsOnBoard.size(), 2);
    EXPECT_FALSE(manager()->cardsOnBoard.contains(QStringLiteral("3_0")) || manager()->cardsOnBoard.contains(QStringLiteral("4_1")));
    EXPECT_EQ(floatingWords(), QStringList{"+1.200 Xu"});
    EXPECT_TRUE(!handName || !handName->isVisible());
    EXPECT_EQ(seat->statusText->text(), QString()) << "the next to sit there starts with no action";

    // Another player takes a seat whose last player's hand still lies there: it goes as he sits.
    client.OnJoinRoom.raise(about(10, {*ZODIR::me, player(10, 2), player(9, 3)}));
    step();
    // Player 10 is made with the same place, 2, as player 8, who is missing from the new list. So
    // the 5_2 shown for 8 goes, and only the 6_3 of player 9 is left.
    EXPECT_EQ(manager()->cardsOnBoard.keys(), QStringList{"6_3"});
}
