/*
 * Answers a table's request for room information with made-up data and checks what the table
 * rebuilds from it: the hand, the card counts, the last play, the turn, the buttons, the stake and
 * the turn length. A test opens a table, adjusts PlaceState::currentRoom or a GetRoomInfoData, and
 * passes the reply to answerRoomInfo; the results are then read from the manager, the seats and
 * named items of the scene. Requests the table sends are read back from link as codes, so frames
 * of earlier steps are cleared first.
 */
#include "TableFixture.h"

namespace {
class TableRebuild : public TableFixture {
protected:
    // Splits each text at the underscore into the two numbers of a card: "12_1" becomes
    // CardData(12, 1). A part that is missing or not a number turns into 0 without an error.
    static QList<CardData> cards(const QStringList& texts)
    {
        QList<CardData> list;
        for (const QString& text : texts)
            list << CardData(text.section('_', 0, 0).toInt(), text.section('_', 1, 1).toInt());
        return list;
    }
    // isVisible() is the effective visibility, so an item under a hidden parent counts as not
    // shown.
    bool shown(const char* name) const { return find<QQuickItem>(QString::fromLatin1(name))->isVisible(); }
    /// The room's information of a running match at the table of `others`.
    GetRoomInfoData running(const QList<UserData>& others) const
    {
        GetRoomInfoData data{.room = {.id = 41, .started = true}};
        // A copy, so marking him as a player here leaves ZODIR::me untouched.
        UserData own = *ZODIR::me;
        own.isPlayer = true;
        data.users = QList<UserData>{own} + others;
        return data;
    }
};
}  // namespace

TEST_F(TableRebuild, ARunningTienLenMatchComesBackWithTheHandTheCountsTheLastPlayAndTheTurn)
{
    openTable(7, QStringLiteral("TLMNDL"));
    PlaceState::currentRoom->room.started = true;
    UserData west = player(7, 1), across = player(8, 2);
    west.isPlayer = across.isPlayer = true;
    west.remainCardCount = 9;
    west.lastPlayedCards = cards({"5_1", "5_2"});
    across.remainCardCount = 12;
    GetRoomInfoData data = running({west, across});
    // Handed over unsorted, so the order checked at the end can only come from the table's own
    // arranging.
    data.cards = cards({"2_3", "9_1", "3_0", "12_1", "6_0"});
    data.currTurnUser = ownId;
    answerRoomInfo(data);

    EXPECT_EQ(manager()->cardsOnHand.size(), 5) << "the hand is there at once";
    EXPECT_EQ(seatOf(7)->cardView->remainCardCount, 9);
    EXPECT_EQ(seatOf(8)->cardView->remainCardCount, 12);
    EXPECT_TRUE(seatOf(8)->cardView->isVisible());
    EXPECT_EQ(QSet<QString>(manager()->cardsOnBoard.keyBegin(), manager()->cardsOnBoard.keyEnd()),
              (QSet<QString>{"5_1", "5_2"}));
    EXPECT_TRUE(shown("submit_btn"));
    EXPECT_TRUE(shown("pass_btn")) << "a series is on: he may pass";
    run(1.2s);
    QList<Card*> hand = manager()->cardsOnHand.values();
    // Sorted by place on the table, not by key, which is why the cards get 1.2 s to arrive. The 2
    // stands last because it is the highest rank in this game.
    std::sort(hand.begin(), hand.end(), [](Card* a, Card* b) { return a->worldPosition().x() < b->worldPosition().x(); });
    QStringList order;
    for (Card* card : hand)
        order << card->cardData.ToString();
    EXPECT_EQ(order, (QStringList{"3_0", "6_0", "9_1", "12_1", "2_3"})) << "ordered a second later";
}

TEST_F(TableRebuild, EachGameRebuildsItsOwnWay)
{
    struct Case {
        qint32 lobby;
        const char* code;
        bool turnGiven;
        bool ringsStart;
        // Every case sends a user_bet of 2000, but only BACAY is to put it on the seat; the others
        // keep 0.
        qint64 stakeShown;
    } cases[] = {
        {13, "MAUBINH", false, true, 0},
        {11, "BACAY", false, true, 2000},
        {7, "TLMNDL", true, false, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.code);
        openTable(c.lobby, QString::fromLatin1(c.code));
        UserData other = player(7, 2);
        other.isPlayer = true;
        other.properties.user_bet = 2000;
        GetRoomInfoData data = running({other});
        data.currTurnUser = ownId;
        answerRoomInfo(data);
        EXPECT_EQ(shown("submit_btn"), c.turnGiven);
        EXPECT_EQ(seatOf(7)->isTurn, c.ringsStart);
        EXPECT_EQ(seatOf(7)->betMoneyView->moneyNumber->next, c.stakeShown);
        EXPECT_FALSE(shown("start_btn"));
        EXPECT_FALSE(shown("invite_btn"));
    }
}

TEST_F(TableRebuild, BetweenMatchesTheInviteShowsWhileASeatIsFreeAndAnEmptyReplyLeaves)
{
    openTable(7, QStringLiteral("TLMNDL"), {player(7, 1)});
    answerRoomInfo({.room = {.id = 41}, .users = PlaceState::currentRoom->users});
    EXPECT_TRUE(shown("invite_btn"));
    EXPECT_EQ(manager()->interval, 30);

    link.frames.clear();
    answerRoomInfo({.room = {.id = 41}});
    EXPECT_EQ(link.codes(), QList<int>{25}) << "a room without players is left";
}

TEST_F(TableRebuild, AReconnectionAsksForTheRoomAgainUnlessTheSessionIsGone)
{
    openTable(7, QStringLiteral("TLMNDL"));
    run(5.5s);  // the load's own request has timed out: a repeat under its key would be dropped
    link.frames.clear();
    // The argument is the result of the reconnection: 2 sends nothing, 0 sends one request with
    // code 29.
    client.OnReconnected.raise(2);
    EXPECT_TRUE(link.frames.isEmpty());
    client.OnReconnected.raise(0);
    EXPECT_EQ(link.codes(), QList<int>{29});
}

TEST_F(TableRebuild, ATableWithoutItsOwnTurnLengthKeepsThirtySeconds)
{
    openTable(7, QStringLiteral("TLMNDL"));
    // The order counts: 20 comes last, so 0 and -5 are tried while the table has not yet taken a
    // length of its own.
    for (const auto& [given, kept] : {std::pair{0, 30.0f}, std::pair{-5, 30.0f}, std::pair{20, 20.0f}}) {
        PlaceState::currentRoom->intervalPlay = given;
        answerRoomInfo({.room = {.id = 41}, .users = PlaceState::currentRoom->users});
        EXPECT_EQ(manager()->interval, kept) << given;
    }
}
