#include "PortalCards.h"
#include "PeerFixture.h"
#include "PracticeControl.h"

#include <QElapsedTimer>
#include <QJsonArray>

namespace {
class PracticePokerTest : public PeerFixture {
protected:
    qint32 tableId = 0;
    qint64 stake = 0;

    /// The peer sits at the first Poker table, beside at most `bots` of the portal's own players,
    /// the portal's matches at `pace`.
    void seatPeer(int bots, double pace = 10)
    {
        portal.bots().start();
        portal.bots().stop();
        // The table with the most bots, down to the number wanted.
        const PortalPlaces::Table* first = nullptr;
        for (const PortalPlaces::Table* each : portal.places().tablesOf(35))
            if (!first || each->players.size() > first->players.size())
                first = each;
        ASSERT_TRUE(first);
        PortalPlaces::Table* table = portal.places().table(first->id);
        while (table->players.size() > bots)
            table->players.removeLast();
        ASSERT_GE(table->players.size(), 1);
        tableId = table->id;
        stake = table->bet;
        portal.tables().matches().setPace(pace);
        seatPeerAt(35, tableId);
    }
    /// The seats in order, from the start's users.
    static QList<qint32> seatOrder(const PortalPeer::Message& start)
    {
        QList<std::pair<int, qint32>> seats;
        for (const QJsonValue& user : start.body.value("users").toArray())
            seats.append({user["seatOrder"].toInt(), user["id"].toInt()});
        std::sort(seats.begin(), seats.end());
        QList<qint32> order;
        for (const auto& [seat, id] : seats)
            order.append(id);
        return order;
    }
    static qint32 after(const QList<qint32>& order, qint32 id) { return order[(order.indexOf(id) + 1) % order.size()]; }

    /// What the peer saw of a match he played to its end.
    struct Seen {
        QList<qint32> order;
        qint32 dealer = 0, smallBlind = 0, bigBlind = 0;
        /// Whose turn opened each round, before the flop first.
        QList<qint32> openers;
        QList<qsizetype> boards;
        QList<qint64> roundPots;
        QHash<qint32, qint64> bets;
        QSet<qint32> folded;
        std::optional<PortalPeer::Message> end, split;
    };
    /// Plays a match: `move` answers each of the peer's turns with the request's body.
    Seen play(const std::function<QByteArray(const PortalPeer::Message& turn, Seen& seen)>& move)
    {
        Seen seen;
        const std::optional<PortalPeer::Message> countdown = await(true, 71);
        EXPECT_TRUE(countdown);
        QElapsedTimer counting;
        counting.start();
        // The room says the seconds its deal waits, as the pace of 10 makes eight of them: the
        // players' clock runs out with the deal, never long after it.
        const int told = countdown ? countdown->body["room"]["startCountDown"].toInt() : 0;
        if (countdown) {
            EXPECT_EQ(countdown->body["room"]["roomState"].toInt(), 0);
            EXPECT_EQ(told, 1);
        }
        const std::optional<PortalPeer::Message> start = await(true, 6);
        if (!start)
            return seen;
        EXPECT_GE(counting.elapsed(), told * 1000 - 100) << "the deal came before the clock the room said ran out";
        // Dealt, the match's pauses pass as fast as the portal lets them (a turn keeps its whole
        // time): the rules, not the bots' pace, are under test.
        portal.tables().matches().quicken(PokerMatch::lobbyId, 20);
        EXPECT_EQ(start->body.value("cards").toArray().size(), 2);
        seen.order = seatOrder(*start);
        const std::optional<PortalPeer::Message> blinds = await(true, 39);
        if (!blinds)
            return seen;
        seen.dealer = blinds->body.value("dealer").toInt();
        seen.smallBlind = blinds->body.value("smallBlind").toInt();
        seen.bigBlind = blinds->body.value("bigBlind").toInt();
        seen.bets[seen.smallBlind] = stake;
        seen.bets[seen.bigBlind] = 2 * stake;
        bool opening = true;
        live(
            [&] {
                for (const int code : {40, 41})
                    while (std::optional<PortalPeer::Message> bet = peer.take(true, code))
                        seen.bets[bet->body.value("userId").toInt()] = bet->body.value("total_chips").toInteger();
                while (std::optional<PortalPeer::Message> fold = peer.take(true, 42))
                    seen.folded.insert(fold->body.value("userId").toInt());
                while (std::optional<PortalPeer::Message> round = peer.take(true, 73)) {
                    seen.boards.append(round->body.value("common_cards").toArray().size());
                    seen.roundPots.append(round->body.value("pot").toInteger());
                    qint64 total = 0;
                    for (const qint64 bet : std::as_const(seen.bets))
                        total += bet;
                    EXPECT_EQ(round->body.value("pot").toInteger(), total) << "the round's pot holds every bet so far";
                    opening = true;
                }
                if (std::optional<PortalPeer::Message> turn = peer.take(true, 13)) {
                    const qint32 mover = turn->body.value("userId").toInt();
                    if (opening)
                        seen.openers.append(mover);
                    opening = false;
                    if (mover == peerId)
                        peer.send(28, move(*turn, seen));
                }
                return bool(seen.end = peer.take(true, 10));
            },
            90000);
        seen.split = await(true, 43);
        return seen;
    }
};
}  // namespace

TEST_F(PracticePokerTest, FourHandedTheBlindsOpenTheBettingRoundsGrowTheBoardAndThePotsSumToTheBets)
{
    seatPeer(3);
    bool tried = false;
    Seen seen = play([&](const PortalPeer::Message& turn, Seen& now) -> QByteArray {
        const qint64 owed = *std::max_element(now.bets.cbegin(), now.bets.cend()) - now.bets.value(peerId);
        EXPECT_EQ(turn.body.value("newTurn").toBool(), owed == 0);
        if (!tried) {
            tried = true;
            // Below a big blind, and beyond his stack, the raise is refused; a big blind goes.
            peer.send(28, QByteArray(R"({"type":215,"bet":)") + QByteArray::number(stake) + "}");
            const std::optional<PortalPeer::Message> small = await(false, 28);
            EXPECT_TRUE(small && small->result != 0);
            const qint64 maxBet = turn.body.value("maxBet").toInteger();
            peer.send(28, QByteArray(R"({"type":215,"bet":)") + QByteArray::number(maxBet + 1) + "}");
            const std::optional<PortalPeer::Message> beyond = await(false, 28);
            EXPECT_TRUE(beyond && beyond->result == 22);
            for (const qint64 forged : {std::numeric_limits<qint64>::max(), std::numeric_limits<qint64>::min(), -stake}) {
                peer.send(28, QByteArray(R"({"type":215,"bet":)") + QByteArray::number(forged) + "}");
                const std::optional<PortalPeer::Message> refused = await(false, 28);
                EXPECT_TRUE(refused && refused->result != 0) << forged;
            }
            return QByteArray(R"({"type":215,"bet":)") + QByteArray::number(2 * stake) + "}";
        }
        return R"({"type":216})";
    });
    ASSERT_TRUE(seen.end);
    ASSERT_GE(seen.order.size(), 3);
    EXPECT_EQ(seen.smallBlind, after(seen.order, seen.dealer));
    EXPECT_EQ(seen.bigBlind, after(seen.order, seen.smallBlind));
    ASSERT_FALSE(seen.openers.isEmpty());
    // Before the flop the seat after the big blind; later the first live seat after the dealer.
    EXPECT_EQ(seen.openers[0], after(seen.order, seen.bigBlind));
    for (qsizetype i = 1; i < seen.openers.size(); ++i) {
        qint32 first = after(seen.order, seen.dealer);
        while (seen.folded.contains(first))
            first = after(seen.order, first);
        EXPECT_EQ(seen.openers[i], first) << "round " << i;
    }
    for (qsizetype i = 0; i < seen.boards.size(); ++i)
        EXPECT_EQ(seen.boards[i], QList<qsizetype>({3, 4, 5})[i]);
    EXPECT_TRUE(tried);

    ASSERT_TRUE(seen.split);
    qint64 potTotal = 0, betTotal = 0;
    for (const QJsonValue& pot : seen.split->body.value("pots").toArray()) {
        potTotal += pot["totalKoins"].toInteger();
        EXPECT_FALSE(seen.folded.contains(pot["takenUserId"].toInt()));
    }
    for (const qint64 bet : std::as_const(seen.bets))
        betTotal += bet;
    EXPECT_EQ(potTotal, betTotal);
    qint64 sum = 0;
    const bool showdown = seen.order.size() - seen.folded.size() > 1;
    for (const QJsonValue& user : seen.end->body.value("users").toArray()) {
        const QJsonArray shown = user["extra"]["cards"].toArray();
        if (seen.folded.contains(user["id"].toInt()) && !shown.isEmpty()) {
            EXPECT_EQ(shown[0]["card"].toInt(), -1) << "a folded hand shows its backs";
        } else if (showdown) {
            EXPECT_EQ(user["extra"]["bestHand"].toArray().size(), 5);
        }
        sum += user["chipChange"].toInteger();
    }
    EXPECT_LE(sum, 0) << "only the house's fee is missing from zero";
    EXPECT_FALSE(portal.places().table(tableId)->started);
    EXPECT_EQ(PracticeControl(portal).perform(QStringLiteral("audit")), "ok");
}

TEST_F(PracticePokerTest, HeadsUpTheDealerPostsTheSmallBlindAndActsFirstOnlyBeforeTheFlop)
{
    seatPeer(1);
    // The peer checks or calls to the end: the bot never faces a bet it must fold to.
    Seen seen = play([](const PortalPeer::Message&, Seen&) -> QByteArray { return R"({"type":216})"; });
    ASSERT_TRUE(seen.end);
    ASSERT_EQ(seen.order.size(), 2);
    EXPECT_EQ(seen.smallBlind, seen.dealer);
    EXPECT_EQ(seen.bigBlind, after(seen.order, seen.dealer));
    ASSERT_FALSE(seen.openers.isEmpty());
    EXPECT_EQ(seen.openers[0], seen.dealer);
    for (qsizetype i = 1; i < seen.openers.size(); ++i)
        EXPECT_EQ(seen.openers[i], seen.bigBlind);
    EXPECT_EQ(PracticeControl(portal).perform(QStringLiteral("audit")), "ok");
}

TEST_F(PracticePokerTest, AQuickenedLobbyCountsDownAndPlaysFasterThanThePortalsPace)
{
    PracticeControl control(portal);
    for (const char* refused :
         {"quicken 35", "quicken 35 0.5", "quicken 35 21", "quicken 96 2", "quicken poker 2", "quicken 35 2 3"})
        EXPECT_TRUE(control.perform(QString::fromLatin1(refused)).startsWith(QLatin1String("fail: "))) << refused;
    ASSERT_EQ(control.perform(QStringLiteral("quicken 35 4")), "ok");
    // At the portal's pace of 2 the room would say four seconds; four times faster still, one,
    // and the deal comes as that second runs out.
    seatPeer(1, 2);
    Seen seen = play([](const PortalPeer::Message&, Seen&) -> QByteArray { return R"({"type":216})"; });
    ASSERT_TRUE(seen.end);
    EXPECT_EQ(control.perform(QStringLiteral("audit")), "ok");
}
