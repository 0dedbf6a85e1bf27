#include "PortalPlayersFixture.h"

#include <QJsonArray>

namespace {
/// The portal alone, with players who speak the protocol over their own sockets.
class PracticeSeatsTest : public PortalPlayersFixture {
protected:
    /// The portal's own players take their seats and keep them.
    void seatBots()
    {
        portal.bots().start();
        portal.bots().stop();
    }

    /// Logs `name` in on a socket of its own and seats it at `table`.
    PortalPeer& sitDown(const char* name, qint32 table, qint64 gold = 50000, bool makeAccount = true)
    {
        PortalPeer& peer = logIn(name, gold, makeAccount);
        const std::optional<PortalPeer::Message> joined = join(peer, 7, table);
        EXPECT_EQ(joined ? joined->result : -1, 0);
        EXPECT_EQ(joined ? joined->body.value("intervalPlay").toInt() : 0, 30);
        return peer;
    }
    PortalPlaces::Table& tableAt(qint64 bet)
    {
        for (const PortalPlaces::Table* table : portal.places().tablesOf(7))
            if (table->bet == bet)
                return *portal.places().table(table->id);
        throw std::logic_error("no such table");
    }
    bool sits(qint32 tableId, qint32 accountId)
    {
        const PortalPlaces::Table* table = portal.places().table(tableId);
        return table && std::any_of(table->players.begin(), table->players.end(),
                                    [accountId](const PortalPlaces::Player& p) { return p.accountId == accountId; });
    }
    /// Waits for a match at the table and ends it as a player's going would.
    bool playThenEnd(qint32 tableId)
    {
        if (!live([&] { return portal.places().table(tableId)->started; }))
            return false;
        portal.tables().matches().abandon(tableId);
        return true;
    }
};
}  // namespace

TEST_F(PracticeSeatsTest, ChipsMoveInOneBookingAndTheTableHearsTheBalancesTheyStartFrom)
{
    seatBots();
    const qint32 table = tableAt(1000).id;
    PortalPeer& lan = sitDown("lan", table);
    PortalPeer& minh = sitDown("minh", table, 80000);
    const qint32 lanId = accountOf("lan"), minhId = accountOf("minh");

    EXPECT_FALSE(portal.tables().moveChips(table, lanId, minhId, 1000));
    for (PortalPeer* peer : {&lan, &minh}) {
        const std::optional<PortalPeer::Message> notice = hear(*peer, 16);
        ASSERT_TRUE(notice);
        const QJsonArray users = notice->body.value("users").toArray();
        ASSERT_EQ(users.size(), 2);
        EXPECT_EQ(users[0].toObject().value("id").toInt(), lanId);
        EXPECT_EQ(users[0].toObject().value("chipChange").toInteger(), -1000);
        EXPECT_EQ(users[0].toObject().value("gold").toInteger(), 50000);
        EXPECT_EQ(users[1].toObject().value("chipChange").toInteger(), 1000);
        EXPECT_EQ(users[1].toObject().value("gold").toInteger(), 80000);
    }
    EXPECT_EQ(portal.accounts().find("lan")->gold, 49000);
    EXPECT_EQ(portal.accounts().find("minh")->gold, 81000);
    EXPECT_EQ(portal.accounts().ledgerTotal(lanId), 49000);
    EXPECT_EQ(portal.accounts().ledgerTotal(minhId), 81000);

    // A bot's money is his seat's; the person's side alone goes into the book.
    const qint32 bot = tableAt(1000).players.first().accountId;
    const qint64 botGold = tableAt(1000).players.first().gold;
    EXPECT_FALSE(portal.tables().moveChips(table, bot, minhId, 500));
    EXPECT_EQ(portal.accounts().find("minh")->gold, 81500);
    EXPECT_EQ(tableAt(1000).players.first().gold, botGold - 500);

    EXPECT_TRUE(portal.tables().moveChips(table, lanId, minhId, 49001)) << "more than he has";
    EXPECT_TRUE(portal.tables().moveChips(table, lanId, lanId, 10));
    EXPECT_TRUE(portal.tables().moveChips(table, lanId, 999, 10)) << "nobody of that id sits there";
    EXPECT_EQ(portal.accounts().find("lan")->gold, 49000);
}

TEST_F(PracticeSeatsTest, ARemovalIsHeardByTheTableHimIncludedAndAPlayerShortOfTheStakeGoesAtTheEnd)
{
    seatBots();
    portal.tables().matches().setPace(20);
    const qint32 table = tableAt(1000).id;
    PortalPeer& lan = sitDown("lan", table);
    PortalPeer& minh = sitDown("minh", table, 10500);
    const qint32 lanId = accountOf("lan"), minhId = accountOf("minh");
    ASSERT_TRUE(portal.tables().kick(table, lanId));
    EXPECT_EQ(hear(lan, 5)->body.value("userId").toInt(), lanId);
    EXPECT_EQ(hear(minh, 5)->body.value("userId").toInt(), lanId);
    EXPECT_EQ(hear(minh, 2)->body.value("userId").toInt(), lanId);
    EXPECT_FALSE(sits(table, lanId));
    EXPECT_FALSE(portal.tables().kick(table, lanId));

    // Ten stakes let him sit; after a loss the next stake is more than he has.
    EXPECT_FALSE(portal.tables().moveChips(table, minhId, tableAt(1000).players.first().accountId, 10000));
    ASSERT_TRUE(playThenEnd(table));
    EXPECT_EQ(hear(minh, 5)->body.value("userId").toInt(), minhId);
    EXPECT_FALSE(sits(table, minhId));
}

TEST_F(PracticeSeatsTest, ASeatWaitsForItsPlayerMidMatchAndHisReturnFindsTheMatchAsItStands)
{
    seatBots();
    const qint32 table = tableAt(1000).id;
    QList<QList<PortalCard>> hands(4);
    // His seat is the second: the bot at seat 0 sits there already; he holds the three of spades and leads.
    for (const char* text : {"3_0", "5_2", "9_1", "4_3", "6_0", "7_1", "8_2", "10_3", "11_0", "12_1", "13_2", "1_3", "2_3"})
        hands[1].append(*PortalCard::fromText(QString::fromLatin1(text)));
    // The bot holds one card of each rank as well, so his hand never wins as dealt.
    for (const PortalCard& card : std::as_const(hands[1]))
        hands[0].append(*PortalCard::fromText(QStringLiteral("%1_%2").arg(card.rank).arg((card.suit + 1) % 4)));
    portal.tables().matches().fixDeal(7, hands);
    portal.tables().matches().setPace(20);
    PortalPeer& lan = sitDown("lan", table);
    const qint32 lanId = accountOf("lan");
    ASSERT_TRUE(hear(lan, 6));
    ASSERT_TRUE(hear(lan, 13));
    lan.send(28, R"({"type":204,"cards":[{"card":3,"face":0}]})");
    ASSERT_TRUE(hear(lan, 11));
    // The pace hurries the bots' thoughts too: he asks at once.

    // His app goes without a word; he logs in again and takes his seat back.
    PortalPeer& back = sitDown("lan", table, 0, false);
    EXPECT_TRUE(sits(table, lanId));
    back.send(29, R"({"type":29,"roomId":0})");
    std::optional<PortalPeer::Message> information;
    ASSERT_TRUE(live([&] { return bool(information = back.take(false, 29)); }));
    EXPECT_TRUE(information->body.value("room").toObject().value("started").toBool());
    EXPECT_EQ(information->body.value("cards").toArray().size(), 12);
    EXPECT_GT(information->body.value("currTurnUser").toInt(), 0);
    const QJsonArray users = information->body.value("users").toArray();
    ASSERT_EQ(users.size(), 2);
    QJsonObject his;
    for (const QJsonValue& user : users)
        if (user.toObject().value("id").toInt() == lanId)
            his = user.toObject();
    EXPECT_EQ(his.value("remainCardCount").toInt(), 12);
    EXPECT_TRUE(his.contains("playedCards"));
    const bool stillHis = information->body.value("isNewTurn").toBool() == false
                          && his.value("lastPlayedCards").toArray().size() == 1;
    const bool botAnswered = his.value("lastPlayedCards").toArray().isEmpty();
    EXPECT_TRUE(stillHis || botAnswered) << "the play on top is his, or a bot's answer lies over it";

    // Signed out mid-match, he keeps the seat till the end, then goes.
    back.send(4, "{}");
    QTest::qWait(100);
    EXPECT_TRUE(sits(table, lanId));
    portal.tables().matches().abandon(table);
    EXPECT_TRUE(live([&] { return !sits(table, lanId); }));
}

TEST_F(PracticeSeatsTest, ALoginFromAnotherAppEndsTheFirstSessionWhoseSeatPlaysOutTheMatchThenGoes)
{
    seatBots();
    const qint32 table = tableAt(1000).id;
    portal.tables().matches().setPace(20);
    PortalPeer& first = sitDown("lan", table);
    const qint32 lanId = accountOf("lan");
    ASSERT_TRUE(hear(first, 6)) << "the match is dealt";
    // What follows is about the seat, not the bots' pace: their pauses may pass faster.
    portal.tables().matches().quicken(portal.places().table(table)->lobbyId, 4);

    // The account logs in from another app, which does not sit down.
    PortalPeer& second = peers.emplace_back();
    ASSERT_TRUE(second.connectTo(portal.game().port()));
    second.send(1, R"({"loginType":1,"username":"lan","password":"Mật-khẩu 1"})");
    std::optional<PortalPeer::Message> login;
    ASSERT_TRUE(live([&] { return bool(login = second.take(false, 1)); }));
    ASSERT_EQ(login->result, 0);
    second.session = login->body.value("sessionid").toInt();

    // The first app hears its session is over, and its connection goes.
    std::optional<PortalPeer::Message> ended;
    ASSERT_TRUE(live([&] { return bool(ended = first.take(false, 30)); }));
    EXPECT_EQ(ended->result, PortalSessions::invalidSession);
    EXPECT_TRUE(live([&] { return !first.connected(); }));
    EXPECT_EQ(portal.sessions().sessionOf("lan"), second.session);
    EXPECT_EQ(portal.sessions().liveSessions(), 1);

    // Its seat is a leave registered in play: the match goes on with it and settles it, then it goes.
    EXPECT_TRUE(sits(table, lanId));
    EXPECT_TRUE(portal.places().table(table)->started);
    ASSERT_TRUE(live([&] { return !sits(table, lanId); }, 30000));
    EXPECT_NE(portal.accounts().find(QStringLiteral("lan"))->gold, 50000) << "the match settled his seat";

    // The new session enters a lobby as any does.
    second.send(10, R"({"lobbyId":7})");
    std::optional<PortalPeer::Message> lobby;
    ASSERT_TRUE(live([&] { return bool(lobby = second.take(false, 10)); }));
    EXPECT_EQ(lobby->result, 0);
}

TEST_F(PracticeSeatsTest, BetweenMatchesABotGetsUpAtAFullishTableAndOneSitsDownAtAnEmptyOne)
{
    portal.bots().start(1);
    portal.tables().matches().setPace(20);
    PortalPlaces::Table& lowest = tableAt(100);
    const qint32 table = lowest.id;
    ASSERT_EQ(lowest.players.size(), 2) << "two bots wait at the lowest stake";
    PortalPeer& lan = sitDown("lan", table);
    ASSERT_TRUE(playThenEnd(table));
    const std::optional<PortalPeer::Message> left = hear(lan, 2);
    ASSERT_TRUE(left) << "three of four seats taken: one bot gets up";
    EXPECT_GT(left->body.value("userId").toInt(), 900000) << "a bot";
    EXPECT_EQ(portal.places().table(table)->players.size(), 2);

    ASSERT_TRUE(playThenEnd(table));
    const std::optional<PortalPeer::Message> arrived = hear(lan, 1);
    ASSERT_TRUE(arrived) << "two left: one sits down";
    EXPECT_EQ(arrived->body.value("users").toArray().size(), 3) << "the whole table, so each is seated where he sits";
    EXPECT_GT(arrived->body.value("userId").toInt(), 900000);
}
