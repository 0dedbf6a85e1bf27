/*
 * Plays Liêng as a single connected peer against the portal's bots and checks the bets, pots and
 * money movements it is told of. seatPeer prepares the table and any fixed hand before the peer
 * sits down, and each test then follows the match by waiting for its notices in turn. Control
 * commands run directly on the portal to finish a match early, ask whether a table is idle, or
 * audit the accounts once the money has settled.
 */
#include "PortalCards.h"
#include "PeerFixture.h"
#include "PracticeControl.h"

#include <QJsonArray>

namespace {
class PracticeLiengTest : public PeerFixture {
protected:
    // Both stay zero until seatPeer has found the table.
    qint32 tableId = 0;
    qint64 stake = 0;

    /// The peer sits down at the first Liêng table beside the portal's bots, with these cards if given.
    void seatPeer(const QList<PortalCard>& hand = {})
    {
        // The bots come before the free seat is read: one sitting down later could take that seat,
        // and the fixed hand with it.
        portal.bots().start();
        portal.bots().stop();
        const PortalPlaces::Table* table = portal.places().tablesOf(15).value(0);
        // A failure here returns only from seatPeer; the calling test carries on with a table id
        // of zero.
        ASSERT_TRUE(table);
        tableId = table->id;
        stake = table->bet;
        if (!hand.isEmpty()) {
            // One list per seat. Only the peer's is filled, so the bots' hands are not fixed.
            QList<QList<PortalCard>> hands(4);
            hands[table->freeSeat()] = hand;
            portal.tables().matches().fixDeal(15, hands);
        }
        portal.tables().matches().setPace(10);
        // Comes last because his arrival can set off the countdown, and the hand and the pace have
        // to be in place by then.
        seatPeerAt(15, tableId);
    }
};
}  // namespace

TEST_F(PracticeLiengTest, AnteRaiseCallsAndFoldsEndInPotsThatSumToTheBetsAndABookThatAddsUp)
{
    // Sáp of aces: no bot's hand beats it.
    seatPeer(cards("1_0 1_1 1_2"));
    const std::optional<PortalPeer::Message> start = await(true, 6);
    ASSERT_TRUE(start);
    // Dealt, the bots think as fast as the portal lets them (a turn keeps its whole time): the
    // rules, not their pace, are under test.
    portal.tables().matches().quicken(15, 20);
    EXPECT_EQ(start->body.value("cards").toArray().size(), 3);

    const std::optional<PortalPeer::Message> ante = await(true, 39);
    ASSERT_TRUE(ante);
    // Each player's total bet so far, starting from the ante and replaced by the total in each
    // later bet notice. The pots are checked against it at the end.
    QHash<qint32, qint64> bets;
    for (const QJsonValue& user : ante->body.value("users").toArray()) {
        EXPECT_EQ(user["total_chips"].toInteger(), stake);
        EXPECT_EQ(user["properties"]["user_bet"].toInteger(), stake);
        bets.insert(user["id"].toInt(), stake);
    }
    ASSERT_GE(bets.size(), 2);
    ASSERT_TRUE(bets.contains(peerId));

    // Before the first turn nobody may act.
    peer.send(28, R"({"type":216})");
    std::optional<PortalPeer::Message> refused = await(false, 28);
    ASSERT_TRUE(refused);
    EXPECT_EQ(refused->result, 4);
    EXPECT_EQ(refused->body.value("type").toInt(), 216);

    // He raises once, out of bounds first, then calls whatever comes; every notice keeps the bets.
    bool raised = false;
    std::optional<PortalPeer::Message> end;
    QSet<qint32> folded;
    // Every pass reads the waiting bets and folds before it looks for a turn or the end. That
    // order keeps `highest` correct for the turn, and makes the totals complete when the end is
    // taken.
    ASSERT_TRUE(live(
        [&] {
            // The bets heard before a turn are the ones it follows.
            for (const int code : {40, 41})
                while (std::optional<PortalPeer::Message> bet = peer.take(true, code))
                    bets[bet->body.value("userId").toInt()] = bet->body.value("total_chips").toInteger();
            while (std::optional<PortalPeer::Message> fold = peer.take(true, 42))
                folded.insert(fold->body.value("userId").toInt());
            if (std::optional<PortalPeer::Message> turn = peer.take(true, 13)) {
                // Another player's turn is used up and skipped; the end is looked for again on the
                // next pass.
                if (turn->body.value("userId").toInt() != peerId)
                    return false;
                // The map cannot be empty here, since at least two antes were asserted above.
                const qint64 highest = *std::max_element(bets.cbegin(), bets.cend());
                // A new turn means he has nothing to call. With everyone at a stake of 1000 it is
                // true; once a bot has gone to 3000 and he is still at 1000, it is false.
                EXPECT_EQ(turn->body.value("newTurn").toBool(), bets.value(peerId) == highest);
                if (!raised) {
                    // Beyond ten stakes, and amounts a forged client sends, are refused and move nothing.
                    for (const qint64 bet : {stake * 11, std::numeric_limits<qint64>::max(),
                                             std::numeric_limits<qint64>::max() / 10 + 1,
                                             std::numeric_limits<qint64>::min(), qint64{0}, -stake}) {
                        // Each refusal is awaited before the next amount goes out, so answers and
                        // amounts stay paired. Eleven stakes is just over the limit, and the
                        // maximum divided by ten, plus one, would overflow if multiplied by ten.
                        // He must still hold the turn afterwards, because the valid raise follows.
                        peer.send(28, QByteArray(R"({"type":215,"bet":)") + QByteArray::number(bet) + "}");
                        const std::optional<PortalPeer::Message> refused = await(false, 28);
                        EXPECT_TRUE(refused && refused->result != 0) << bet;
                    }
                    // Nothing after this waits for code 28, so the answers to the raise and to the
                    // later calls may stay unread.
                    peer.send(28, QByteArray(R"({"type":215,"bet":)") + QByteArray::number(stake * 2) + "}");
                    raised = true;
                } else {
                    peer.send(28, R"({"type":216})");
                }
            }
            return bool(end = peer.take(true, 10));
        },
        60000));
    EXPECT_TRUE(raised);
    // The ante of one stake plus the raise of two: at a stake of 1000, at least 3000.
    EXPECT_GE(bets.value(peerId), stake * 3);

    const std::optional<PortalPeer::Message> split = await(true, 43);
    ASSERT_TRUE(split);
    qint64 potTotal = 0, betTotal = 0, taken = 0;
    for (const QJsonValue& pot : split->body.value("pots").toArray()) {
        potTotal += pot["totalKoins"].toInteger();
        // A player who folded has given up his claim, though his bets still count in the pots.
        EXPECT_FALSE(folded.contains(pot["takenUserId"].toInt()));
        if (pot["takenUserId"].toInt() == peerId)
            taken += pot["totalKoins"].toInteger();
    }
    for (const qint64 bet : std::as_const(bets))
        betTotal += bet;
    // Holds only if folded players' bets are included, which is why `bets` never drops anyone.
    EXPECT_EQ(potTotal, betTotal);

    qint64 sum = 0;
    for (const QJsonValue& user : end->body.value("users").toArray()) {
        const qint32 id = user["id"].toInt();
        const QJsonArray shown = user["extra"]["cards"].toArray();
        if (folded.contains(id) && !shown.isEmpty()) {
            EXPECT_EQ(shown[0]["card"].toInt(), -1) << "a folded hand shows its backs";
        }
        if (id == peerId) {
            EXPECT_GT(user["chipChange"].toInteger(), 0);
        }
        sum += user["chipChange"].toInteger();
    }
    // Taking back just his own bets would not be a win; the pots must also bring him something
    // from the others.
    EXPECT_GT(taken, bets.value(peerId));
    EXPECT_LE(sum, 0) << "only the house's fee is missing from zero";
    EXPECT_FALSE(portal.places().table(tableId)->started);
    EXPECT_EQ(PracticeControl(portal).perform(QStringLiteral("audit")), "ok");
}

TEST_F(PracticeLiengTest, TheRoadsOwnFinishShowsTheHandsAndMovesNoMoney)
{
    seatPeer();
    // The antes are already in when the finish is ordered, so the zero changes below show that not
    // even those are lost.
    ASSERT_TRUE(await(true, 39));
    EXPECT_EQ(PracticeControl(portal).perform(QStringLiteral("finish %1").arg(tableId)), "ok");
    const std::optional<PortalPeer::Message> end = await(true, 10);
    ASSERT_TRUE(end);
    for (const QJsonValue& user : end->body.value("users").toArray()) {
        EXPECT_EQ(user["chipChange"].toInteger(), 0);
        EXPECT_EQ(user["extra"]["cards"].toArray().size(), 3);
    }
    EXPECT_FALSE(portal.places().table(tableId)->started);
    EXPECT_EQ(PracticeControl(portal).perform(QStringLiteral("audit")), "ok");
}

TEST_F(PracticeLiengTest, TheRoadsIdleSaysWhetherADealIsComingAtTheTable)
{
    seatPeer();
    PracticeControl control(portal);
    // Asked straight after sitting down, while the countdown still runs; the ante awaited next
    // marks the match as under way.
    EXPECT_EQ(control.perform(QStringLiteral("idle %1").arg(tableId)),
              QStringLiteral("fail: the countdown to a deal runs at table %1").arg(tableId));
    ASSERT_TRUE(await(true, 39));
    EXPECT_EQ(control.perform(QStringLiteral("idle %1").arg(tableId)),
              QStringLiteral("fail: a match runs at table %1").arg(tableId));
    ASSERT_EQ(control.perform(QStringLiteral("finish %1").arg(tableId)), "ok");
    // He leaves between matches: with only the portal's players left, no countdown begins.
    peer.send(25, R"({"roomId":0})");
    // Waits for the table's own list of players to lose him, since sending the request does not
    // mean it has been handled yet.
    ASSERT_TRUE(live([&] {
        const QList<PortalPlaces::Player>& seated = portal.places().table(tableId)->players;
        return std::none_of(seated.begin(), seated.end(), [&](const auto& player) { return player.accountId == peerId; });
    }));
    // Polled instead of asked once, because the table may need a moment after he leaves before it
    // counts as idle.
    ASSERT_TRUE(live([&] { return control.perform(QStringLiteral("idle %1").arg(tableId)) == "ok"; }));
    EXPECT_EQ(control.perform(QStringLiteral("idle 0")), "fail: idle takes the id of an open table");
}
