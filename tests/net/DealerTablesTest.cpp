/*
 * Plays at the house's tables through a logged-in peer: the tests send requests as JSON and
 * compare the replies and notices with the portal's own record of bets and gold. The round's clock
 * is the fixture's `now`, handed to the dealer by the tests, so a state ends when a test says so
 * and not as real time passes. A test first enters a table and then advances the clock, because a
 * human at the table is what starts a round. Bots bet when told to, either by a direct call or by
 * an order through PracticeControl, and the matches played out are followed by an audit of the
 * accounts.
 */
#include "PeerFixture.h"

#include "PortalDice.h"
#include "PracticeControl.h"

#include <QJsonArray>

namespace {
using namespace std::chrono_literals;
using Clock = std::chrono::steady_clock;

/// A player at a table the house deals, with the round's clock in the test's hand.
class DealerTablesTest : public PeerFixture {
protected:
    // The second table of lobby 29, set in SetUp.
    qint32 tableId = 0;
    // Starts at the real time and from then on moves only in nextState(). Passing it to advance()
    // unchanged lets the dealer act with no time gone by.
    Clock::time_point now = Clock::now();

    void SetUp() override
    {
        // Names ChannelFixture outright, so a SetUp defined in a class between that one and this
        // would not run.
        ChannelFixture::SetUp();
        portal.bots().start();
        portal.bots().stop();
        // The sums in the tests start from these 50 000: the refused bet of 40 001, and the
        // balances of 60 000 and 51 000 after a win.
        ASSERT_TRUE(portal.accounts().create(peerName, QString::fromUtf8(peerPassword), "Lan", 50000));
        ASSERT_TRUE(logInPeer(peer, peerName, peerPassword));
        tableId = portal.places().tablesOf(29).at(1)->id;
        // Pins the stake here, so that a change to the lobby's tables stops the test at once and
        // not in some later sum.
        ASSERT_EQ(portal.places().table(tableId)->bet, 1000);
    }

    /// Runs the round's clock on to the next state and returns its notice.
    qint32 nextState()
    {
        // One step has to outlast whatever state the table is in, as callers count on a single
        // call to bring the next one. A state lasting longer than 21 s would send no notice here.
        now += 21s;
        portal.dealer().advance(now);
        const std::optional<PortalPeer::Message> state = await(true, DealerTables::roomState);
        // -100 means that no notice came; it equals none of the states the tests compare with.
        return state ? std::as_const(state->body)["room"]["stateNew"].toInt() : -100;
    }
    // The table's actions share code 28 and are told apart by `type`: 214 bets, 219 takes the bets
    // back, 224 sits down, 230 stands up and 220 asks for the list. A reply to the sender is
    // awaited with false and code 28, a notice with true and the notice's own code.
    void act(const QByteArray& json) { peer.send(28, json); }
    // Finds the player's record by display name. Without one, the fields of the empty object read
    // as undefined, which equals no number.
    static const QJsonObject own(const QJsonArray& users)
    {
        for (const QJsonValue user : users)
            if (user["displayName"] == "Lan")
                return user.toObject();
        return {};
    }
    // Looks a slot up by the number it carries, not by its place in the array. -1 marks a missing
    // slot, since 0 is a total a pot can have.
    static qint64 pot(const QJsonObject& room, int number)
    {
        for (const QJsonValue slot : room["slots"].toArray())
            if (slot["pot"].toInt() == number)
                return slot["bet"].toInteger();
        return -1;
    }
};
}  // namespace

// Follows one player's seatOrder: -1 on coming in, a seat of the felt after sitting down, and -1
// again after standing up.
TEST_F(DealerTablesTest, SixSeatsAroundAFreeDealerSeatAndThoseWhoStand)
{
    peer.send(22, QByteArray(R"({"bet":-1,"type":1,"roomId":)") + QByteArray::number(tableId) + R"(,"zoneId":-1})");
    const std::optional<PortalPeer::Message> joined = await(false, 22);
    ASSERT_TRUE(joined);
    ASSERT_EQ(joined->result, 0);
    const QJsonArray users = std::as_const(joined->body)["users"].toArray();
    for (const QJsonValue user : users)
        EXPECT_NE(user["seatOrder"], -2) << "the house deals from a free seat, which no record holds";
    EXPECT_EQ(own(users)["seatOrder"], -1) << "he comes in standing";
    EXPECT_FALSE(own(users)["isPlayer"].toBool());
    EXPECT_EQ(own(users)["properties"]["pot_bet_3"], 0);
    // The felt has seats 0 to 5. Those who stand have -1 and pass as well, so the bound can be
    // asked of every record.
    for (const QJsonValue user : users)
        EXPECT_LE(user["seatOrder"].toInt(), 5);
    const QJsonObject room = std::as_const(joined->body)["room"].toObject();
    EXPECT_EQ(room["bet"], 1000);
    EXPECT_EQ(room["slots"].toArray().size(), 6);
    EXPECT_FALSE(room["lucky"].toBool());

    // He sits down and stands up again; everyone hears it.
    act(R"({"type":224})");
    const std::optional<PortalPeer::Message> sat = await(true, DealerTables::seated);
    ASSERT_TRUE(sat);
    EXPECT_GE(own(std::as_const(sat->body)["users"].toArray())["seatOrder"].toInt(), 0);
    act(R"({"type":230})");
    const std::optional<PortalPeer::Message> stood = await(true, DealerTables::stood);
    ASSERT_TRUE(stood);
    EXPECT_EQ(own(std::as_const(stood->body)["users"].toArray())["seatOrder"], -1);

    // The list of the room: the house, the seated and the standing.
    act(R"({"type":220})");
    const std::optional<PortalPeer::Message> listed = await(false, 28);
    ASSERT_TRUE(listed);
    // As many as when he came in: sitting and standing change his seat but neither add nor remove
    // a record.
    EXPECT_EQ(std::as_const(listed->body)["users"].toArray().size(), users.size());
}

// Takes one match from the wait to the payout. The 10 000 on pot 3 are taken back, so only the
// 5000 on pot 2 count: two of the three dice show 2, which pays 2 x 5000 = 10 000 and brings 50
// 000 to 60 000.
TEST_F(DealerTablesTest, BetsOpenOnlyInTheirStateWithinTheBalanceAndThePortalPaysByItsRules)
{
    peer.send(22, QByteArray(R"({"bet":-1,"type":1,"roomId":)") + QByteArray::number(tableId) + R"(,"zoneId":-1})");
    ASSERT_TRUE(await(false, 22));
    // No time has passed; the call lets the dealer find the human at the table and open the round.
    portal.dealer().advance(now);
    ASSERT_EQ(std::as_const(await(true, DealerTables::roomState)->body)["room"]["stateNew"], 0) << "a human there starts a round";

    act(R"({"type":214,"pot":3,"bet":10000})");
    std::optional<PortalPeer::Message> refused = await(false, 28);
    ASSERT_TRUE(refused);
    EXPECT_EQ(refused->result, 12) << "bets are closed while waiting";

    // From waiting to dealing and then to betting; the same request that was refused above is
    // accepted now.
    ASSERT_EQ(nextState(), 1);
    ASSERT_EQ(nextState(), 2);
    act(R"({"type":214,"pot":3,"bet":10000})");
    const std::optional<PortalPeer::Message> placed = await(true, DealerTables::betPlaced);
    ASSERT_TRUE(placed);
    EXPECT_EQ(std::as_const(placed->body)["pot"], 3);
    EXPECT_EQ(std::as_const(placed->body)["bet"], 10000);
    EXPECT_EQ(std::as_const(placed->body)["user"]["properties"]["pot_bet_3"], 10000);
    EXPECT_EQ(pot(std::as_const(placed->body)["room"].toObject(), 3), 10000);

    // 40 001 and the 10 000 already down make 50 001, one more than he owns. The bet is on another
    // pot, so the balance has to be held against all his bets together.
    act(R"({"type":214,"pot":1,"bet":40001})");
    refused = await(false, 28);
    ASSERT_TRUE(refused);
    EXPECT_EQ(refused->result, 15) << "beyond his 50 000 with 10 000 down";

    // The seated bots bet while bets are open.
    ASSERT_TRUE(portal.dealer().botBet(tableId));
    const std::optional<PortalPeer::Message> botChip = await(true, DealerTables::betPlaced);
    ASSERT_TRUE(botChip);
    // Shows that this notice is for the bot's bet and not a late one for the player's.
    EXPECT_NE(std::as_const(botChip->body)["user"]["displayName"], "Lan");

    act(R"({"type":219})");
    const std::optional<PortalPeer::Message> cancelled = await(true, DealerTables::betCancelled);
    ASSERT_TRUE(cancelled);
    EXPECT_EQ(std::as_const(cancelled->body)["user"]["properties"]["pot_bet_3"], 0);
    // Asks the portal's own record too, as the notice alone would not show that the stake was
    // really released.
    EXPECT_EQ(portal.dealer().betOf(tableId, portal.accounts().find("lan")->id), 0);

    act(R"({"type":214,"pot":2,"bet":5000})");
    ASSERT_TRUE(await(true, DealerTables::betPlaced));
    // Set while the bets are open, for the throw this match will show. A refused call, like the
    // two below, leaves these faces in place, as the notice shows later.
    ASSERT_TRUE(portal.dealer().fixThrow(29, {2, 4, 2}));
    EXPECT_FALSE(portal.dealer().fixThrow(29, {1, 0, 1, 1})) << "coins are Xóc Đĩa's";
    EXPECT_FALSE(portal.dealer().fixThrow(21, {2, 4, 2})) << "not a table of the house";
    ASSERT_EQ(nextState(), 5) << "the house deals: no pot is sold or bought";
    const std::optional<PortalPeer::Message> thrown = await(true, 10);
    ASSERT_TRUE(thrown);
    EXPECT_EQ(std::as_const(thrown->body)["vi"]["faces"].toArray(), (QJsonArray{2, 4, 2}));
    // His change is told twice, in `user` and among `users`, and the two have to agree.
    const QJsonObject mine = std::as_const(thrown->body)["user"].toObject();
    EXPECT_EQ(mine["chipChange"], 10000) << "two Bầu pay twice the stake";
    EXPECT_EQ(mine["gold"], 60000);
    EXPECT_EQ(own(std::as_const(thrown->body)["users"].toArray())["chipChange"], 10000);
    EXPECT_EQ(portal.accounts().find("lan")->gold, 60000) << "the house paid";
    EXPECT_EQ(portal.accounts().audit(), QString());
    ASSERT_EQ(nextState(), 6);
    ASSERT_EQ(nextState(), 0) << "and a new round begins";
    // The braces set every total to 0, so a stake left over from the settled match would show in
    // the comparison.
    const std::array<qint64, DealerTables::pots> none{};
    EXPECT_EQ(portal.dealer().potTotals(tableId), none);

    // The room remembers the throw.
    peer.send(29, "{}");
    const std::optional<PortalPeer::Message> information = await(false, 29);
    ASSERT_TRUE(information);
    const QJsonArray history = std::as_const(information->body)["history"].toArray();
    ASSERT_FALSE(history.isEmpty());
    // The newest throw stands last in the history.
    EXPECT_EQ(history.last()["faces"].toArray(), (QJsonArray{2, 4, 2}));
}

TEST_F(DealerTablesTest, SeededMatchesWithBotsDealersAndBoughtPotsEachSumToZero)
{
    // Seeded before the player enters, so that the draws of the matches begin from a fixed point.
    PortalDice::seed(34);
    peer.send(22, QByteArray(R"({"bet":-1,"type":1,"roomId":)") + QByteArray::number(tableId) + R"(,"zoneId":-1})");
    ASSERT_TRUE(await(false, 22));
    const qint32 lan = portal.accounts().find("lan")->id;
    int ended = 0;
    // Even a match that passed through all the states from 0 to 6 would take seven steps, so eight
    // matches need 56 at most. The bound of 80 leaves room and still ends the loop if the round
    // stalls.
    for (int step = 0; step < 80 && ended < 8; ++step) {
        const qint32 state = nextState();
        if (state == 2) {
            act(R"({"type":214,"pot":1,"bet":1000})");
            for (int bet = 0; bet < 6; ++bet)
                portal.dealer().botBet(tableId);
        }
        // The match is settled as it enters this state, so each audit looks at the books straight
        // after a payout and a failure names the match that caused it.
        if (state == 5) {
            ++ended;
            EXPECT_EQ(portal.accounts().audit(), QString()) << "match " << ended;
        }
    }
    EXPECT_EQ(ended, 8);
    // The balance kept on the account and the sum of its ledger are separate figures; a change
    // booked in only one of them would part them.
    EXPECT_EQ(portal.accounts().find("lan")->gold, portal.accounts().ledgerTotal(lan));
}

TEST_F(DealerTablesTest, ABotsOrderedBetIsPlacedAsTheBetsOpenCheckedAsAnyBet)
{
    PracticeControl control(portal);
    peer.send(22, QByteArray(R"({"bet":-1,"type":1,"roomId":)") + QByteArray::number(tableId) + R"(,"zoneId":-1})");
    ASSERT_TRUE(await(false, 22));
    PortalPlaces::Table& table = *portal.places().table(tableId);
    // The work is done in the condition: bots are seated until no more can be, because the test
    // needs several of them.
    while (portal.bots().seatAtHouse(table)) {
    }
    // Points into table.players, so the entries hold only as long as that list is neither changed
    // nor detached.
    QList<const PortalPlaces::Player*> bots;
    for (const PortalPlaces::Player& present : table.players)
        if (present.bot && present.seat >= 0)
            bots << &present;
    ASSERT_GE(bots.size(), 3);
    const qint32 first = bots[0]->accountId, second = bots[1]->accountId;
    // Taken before any bet is placed, as the amount that the orders below are measured against.
    const qint64 secondsGold = bots[1]->gold;
    // The words are who bets, the pot and the amount; the bettor is given by account id or as
    // seat: with a seat number. The answer is "ok" or starts with "fail: ".
    const auto order = [&](const QString& words) { return control.perform(QStringLiteral("bet %1 ").arg(tableId) + words); };
    portal.dealer().advance(now);
    ASSERT_TRUE(await(true, DealerTables::roomState));

    // Refused at once: nobody's seat, a human, no such pot, nothing bet, not a house table.
    const qint32 lan = portal.accounts().find("lan")->id;
    // Pots run from 1 to 6 here, so 0 and 7 lie just past either end. The last order leaves the
    // amount out altogether.
    for (const QString& words : {QStringLiteral("seat:9 1 1000"), QStringLiteral("%1 1 1000").arg(lan),
                                 QStringLiteral("%1 7 1000").arg(first), QStringLiteral("%1 0 1000").arg(first),
                                 QStringLiteral("%1 1 0").arg(first), QStringLiteral("%1 1").arg(first)})
        EXPECT_TRUE(order(words).startsWith("fail: ")) << words.toStdString();
    const qint32 cardTable = portal.places().tablesOf(7).first()->id;
    EXPECT_TRUE(control.perform(QStringLiteral("bet %1 seat:0 1 1000").arg(cardTable)).startsWith("fail: "));

    // Ordered while the bets are closed: they wait, and as the bets open the sound one is placed, the one beyond
    // the bot's balance dropped.
    EXPECT_EQ(order(QStringLiteral("seat:%1 6 5000").arg(bots[0]->seat)), "ok");
    // One more than the bot owns, and still accepted: an order that waits is held against the
    // balance when the bets open, not when it is given.
    EXPECT_EQ(order(QStringLiteral("%1 3 %2").arg(second).arg(secondsGold + 1)), "ok");
    EXPECT_EQ(portal.dealer().betOf(tableId, first), 0);
    ASSERT_EQ(nextState(), 1);
    ASSERT_EQ(nextState(), 2);
    const std::optional<PortalPeer::Message> placed = await(true, DealerTables::betPlaced);
    ASSERT_TRUE(placed);
    EXPECT_EQ(std::as_const(placed->body)["user"]["id"], first);
    EXPECT_EQ(std::as_const(placed->body)["pot"], 6);
    EXPECT_EQ(std::as_const(placed->body)["bet"], 5000);
    // The totals are indexed from 0, so pot 6 is at index 5. It holds exactly 5000 because no
    // other bet has been placed on it yet.
    EXPECT_EQ(portal.dealer().potTotals(tableId)[5], 5000);
    EXPECT_EQ(portal.dealer().betOf(tableId, second), 0) << "beyond his balance";
    // botBet() is not told which bot to use, so many calls give it ample chance to come upon the
    // first one if that bot were still free to bet.
    for (int bet = 0; bet < 20; ++bet)
        portal.dealer().botBet(tableId);
    EXPECT_EQ(portal.dealer().betOf(tableId, first), 5000) << "a bot whose bet was ordered places no other";

    // While they are open, one is placed at once, or refused with the reason.
    const qint64 before = portal.dealer().betOf(tableId, second);
    EXPECT_EQ(order(QStringLiteral("%1 2 1000").arg(second)), "ok");
    // Measured from `before`, since the second bot may have placed bets of its own in the twenty
    // calls above.
    EXPECT_EQ(portal.dealer().betOf(tableId, second), before + 1000);
    // All its gold on top of the 1000 or more already down is beyond the balance, and the refusal
    // leaves the bets as they were.
    EXPECT_EQ(order(QStringLiteral("%1 2 %2").arg(second).arg(secondsGold)), "fail: beyond the balance");
    EXPECT_EQ(portal.dealer().betOf(tableId, second), before + 1000);

    // The first bot's 5000 on pot 6 win twice, for 10 000, and the 1000 ordered on pot 2 lose, so
    // the audit covers both a payout and a loss.
    ASSERT_TRUE(portal.dealer().fixThrow(29, {6, 6, 1}));
    ASSERT_EQ(nextState(), 5);
    EXPECT_EQ(portal.accounts().audit(), QString());
}

TEST_F(DealerTablesTest, TheLobbyListNeverShowsTheHousesLobbies)
{
    // Checks the lobby data in both directions: a house lobby must not be listed, and any other
    // must be. The request after it checks what the peer is really sent.
    for (const PortalPlaces::Lobby& lobby : PortalPlaces::lobbies())
        EXPECT_EQ(lobby.listed, !DealerTables::isNewLobby(lobby.id)) << lobby.id;
    peer.send(14, "{}");
    const std::optional<PortalPeer::Message> list = await(false, 14);
    ASSERT_TRUE(list);
    for (const QJsonValue lobby : std::as_const(list->body)["lobbies"].toArray())
        EXPECT_FALSE(DealerTables::isNewLobby(lobby["id"].toInt()));
}

TEST_F(DealerTablesTest, TheDealersTaiXiuAnswersTheBettorAloneAndCountsItsPotsFromZero)
{
    const qint32 taiXiu = portal.places().tablesOf(33).at(0)->id;
    EXPECT_EQ(portal.places().tablesOf(33).size(), 1);
    EXPECT_EQ(portal.places().table(taiXiu)->bet, 500) << "one table at the stake the app sets there";
    peer.send(22, QByteArray(R"({"bet":-1,"type":1,"roomId":)") + QByteArray::number(taiXiu) + R"(,"zoneId":-1})");
    ASSERT_TRUE(await(false, 22));
    portal.dealer().advance(now);
    const std::optional<PortalPeer::Message> open = await(true, DealerTables::roomState);
    ASSERT_TRUE(open);
    // Bets are open in the very first state, so the test can bet without moving the clock, unlike
    // at lobby 29, where state 2 has to come first.
    EXPECT_EQ(std::as_const(open->body)["room"]["state"], 0) << "its bets open at the deal";
    EXPECT_EQ(std::as_const(open->body)["room"]["timeCountDown"], 20);

    act(R"({"type":214,"pot":0,"bet":1000})");
    const std::optional<PortalPeer::Message> placed = await(false, 28);
    ASSERT_TRUE(placed);
    EXPECT_EQ(placed->result, 0);
    EXPECT_EQ(std::as_const(placed->body)["type"], 214);
    EXPECT_EQ(std::as_const(placed->body)["pot"], 0);
    EXPECT_EQ(std::as_const(placed->body)["total"], 1000);
    // The bettor learns of his bet from the reply, with its result and his total; at lobby 29 the
    // same request is answered by a notice.
    EXPECT_FALSE(peer.take(true, DealerTables::betPlaced)) << "nobody is told of another's bet";
    act(R"({"type":219})");
    const std::optional<PortalPeer::Message> cleared = await(false, 28);
    ASSERT_TRUE(cleared);
    EXPECT_EQ(std::as_const(cleared->body)["type"], 219);

    // Tài on 4, 5, 6: the player's change and balance, the results by the bets' pots.
    act(R"({"type":214,"pot":1,"bet":1000})");
    ASSERT_TRUE(await(false, 28));
    ASSERT_TRUE(portal.dealer().fixThrow(33, {4, 5, 6}));
    // The states are not compared: nextState() reads `stateNew`, while this table's state is read
    // from `state`.
    for (int state = 1; state <= 3; ++state)
        nextState();
    const std::optional<PortalPeer::Message> end = await(true, 10);
    ASSERT_TRUE(end);
    EXPECT_EQ(std::as_const(end->body)["vi"]["results"].toArray(), (QJsonArray{0, 1}));
    // Tài is 2 here although the bet on it went to pot 1: bets and `results` count from 0, with
    // Xỉu first, and mainPot does not.
    EXPECT_EQ(std::as_const(end->body)["vi"]["mainPot"], 2);
    EXPECT_EQ(std::as_const(end->body)["chipChange"], 1000);
    // 50 000 and the 1000 won; the bet cleared before has left no trace in the balance.
    EXPECT_EQ(std::as_const(end->body)["gold"], 51000);
    EXPECT_FALSE(end->body.contains("users")) << "no seats at the dealer's Tài Xỉu";
    EXPECT_EQ(portal.accounts().audit(), QString());
}

TEST_F(DealerTablesTest, TheControlEndsTheWaitAndTheDealButNeverTheBets)
{
    PracticeControl control(portal);
    peer.send(22, QByteArray(R"({"bet":-1,"type":1,"roomId":)") + QByteArray::number(tableId) + R"(,"zoneId":-1})");
    ASSERT_TRUE(await(false, 22));
    portal.dealer().advance(now);
    ASSERT_TRUE(await(true, DealerTables::roomState));
    ASSERT_EQ(portal.dealer().state(tableId), DealerTable::waiting);

    // On the same clock, with no time passing: the wait ends, the deal begins and ends, and the bets stay open.
    const auto after = [&] {
        // The state is compared before and after, and a notice awaited only on a change. Awaiting
        // it also takes it off the queue, so that a later nextState() reads its own notice and not
        // an old one.
        const qint32 before = portal.dealer().state(tableId);
        portal.dealer().advance(now);
        const qint32 state = portal.dealer().state(tableId);
        if (state != before) {
            EXPECT_TRUE(await(true, DealerTables::roomState)) << "the table hears each state";
        }
        return state;
    };
    // The command, then the states the table passes through on that one clock.
    const auto nextDeal = [&](std::initializer_list<qint32> states) {
        // The command itself only has to answer "ok"; its effect shows in the advances that
        // follow, one expected state for each. An empty list gives the command and advances
        // nothing.
        EXPECT_EQ(control.perform(QStringLiteral("next 29 deal")), "ok");
        for (const qint32 state : states)
            EXPECT_EQ(after(), state);
    };
    nextDeal({DealerTable::dealing, DealerTable::betting});
    nextDeal({DealerTable::betting});

    // Given in the bets it changes nothing: the next match rests, waits and deals at its own pace.
    EXPECT_EQ(nextState(), DealerTable::ending);
    // Given while the match is ending, it is not saved up for later: the rest that follows still
    // stands after an advance with no time passing.
    nextDeal({});
    EXPECT_EQ(nextState(), DealerTable::settling);
    EXPECT_EQ(after(), DealerTable::settling);
    // Given in the rest after the end, it ends the rest, the wait and the deal.
    nextDeal({DealerTable::waiting, DealerTable::dealing, DealerTable::betting, DealerTable::betting});

    // The dealer's Tài Xỉu bets as it deals; a card lobby and other words are no house's deal.
    for (const QString& words : {QStringLiteral("next 33 deal"), QStringLiteral("next 7 deal"),
                                 QStringLiteral("next 29 deals"), QStringLiteral("next 29 deal now")})
        EXPECT_TRUE(control.perform(words).startsWith("fail: ")) << words.toStdString();
}
