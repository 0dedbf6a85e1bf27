/*
 * Plays two Xì Dách matches at a practice table of bots, each with a deal fixed beforehand so that
 * points and payouts can be worked out in advance. seatPeer prepares the table and notes its id
 * and banker for the checks that follow. Each test then takes the match's messages in the order of
 * play, notices with true and replies to the peer's own requests with false, and ends by auditing
 * the portal's books.
 */
#include "PortalCards.h"
#include "PeerFixture.h"
#include "PracticeControl.h"

#include <QJsonArray>

namespace {
class PracticeXiDachTest : public PeerFixture {
protected:
    static constexpr qint32 lobby = 34;
    qint32 ownerId = 0;
    qint32 tableId = 0;

    /// The peer sits down at the 1.000 table, which a bot banks: the peer and the banker get these
    /// hands, the other bots hands they stand on, and the pile starts with `pile`.
    void seatPeer(const char* own, const char* banker, const char* pile)
    {
        // The banker checked below has to be a bot, so the bots seated by start() must still be
        // there after stop().
        portal.bots().start();
        portal.bots().stop();
        const PortalPlaces::Table* table = portal.places().tablesOf(lobby).value(1);
        ASSERT_TRUE(table && table->owner() && table->owner()->bot);
        tableId = table->id;
        ownerId = table->owner()->accountId;
        // Ranks 11 to 13 count ten, so 11_1 7_1 is worth 17 and 10_2 6_0 is worth 16. Six hands
        // serve a table of up to eight seats, as banker and peer get their own. No card here
        // occurs in either test's other hands or pile; a new hand has to keep it so.
        const char* others[] = {"11_1 7_1", "12_1 7_2", "13_1 7_3", "10_2 6_0", "11_2 6_1", "12_2 6_2"};
        QList<QList<PortalCard>> hands(table->seats);
        int next = 0;
        // Hands go by seat number. The peer's is laid at freeSeat(), read while that seat is still
        // empty, because seating him changes the answer.
        for (qint32 seat = 0; seat < table->seats; ++seat)
            hands[seat] = cards(QString::fromLatin1(seat == table->owner()->seat ? banker
                                                    : seat == table->freeSeat() ? own
                                                                                  : others[next++]));
        // The pile follows the last seat's hand, so this append has to stay behind the loop.
        hands.append(cards(QString::fromLatin1(pile)));
        portal.tables().matches().fixDeal(lobby, hands);
        portal.tables().matches().setPace(10);
        // Seating comes last: deal and pace must be in place before the peer's arrival can lead to
        // a match.
        seatPeerAt(lobby, tableId);
    }
    // Hides the base's await to give every message the same long limit, since several bot turns
    // may pass before the one wanted.
    std::optional<PortalPeer::Message> await(bool isNotice, int code)
    {
        return PeerFixture::await(isNotice, code, 30000);
    }
    // Gives an empty object for an id that is not listed. isEmpty() therefore tests for absence,
    // while a number read from a missing user comes out as 0.
    static const QJsonObject userIn(const PortalPeer::Message& message, qint32 id)
    {
        for (const QJsonValue& user : message.body.value("users").toArray())
            if (user["id"].toInt() == id)
                return user.toObject();
        return {};
    }
};
}  // namespace

// The peer holds 10 + 5 = 15, draws the 3 from the pile and stands on 18 against the banker's 10 +
// 7 = 17. He wins the 1.000 bet less a fee of 50, hence 950.
TEST_F(PracticeXiDachTest, APlayerDrawsStandsAndIsCheckedInBookingsTheEndAddsUp)
{
    seatPeer("10_0 5_1", "10_1 7_0", "3_2");
    const std::optional<PortalPeer::Message> start = await(true, 6);
    ASSERT_TRUE(start);
    // Dealt, the bots think as fast as the portal lets them (a turn keeps its whole time): the
    // rules, not their pace, are under test.
    portal.tables().matches().quicken(34, 20);
    EXPECT_EQ(start->body.value("cards").toArray().size(), 2);
    EXPECT_EQ(start->body.value("handType").toInt(), 2);
    EXPECT_EQ(start->body.value("point").toInt(), 15);
    const std::optional<PortalPeer::Message> ante = await(true, 39);
    ASSERT_TRUE(ante);
    EXPECT_FALSE(userIn(*ante, peerId).isEmpty());
    EXPECT_TRUE(userIn(*ante, ownerId).isEmpty()) << "the banker antes nothing";

    // Turn notices come for other players too, so this reads on until the peer's own and fails if
    // the banker's turn turns up first.
    ASSERT_TRUE(live([&] {
        const std::optional<PortalPeer::Message> turn = peer.take(true, 13);
        EXPECT_FALSE(turn && turn->body.value("userId").toInt() == ownerId) << "the banker plays last";
        return turn && turn->body.value("userId").toInt() == peerId;
    }, 30000));
    // Type 208 asks for a card and type 204 below stands.
    peer.send(28, R"({"type":208})");
    const std::optional<PortalPeer::Message> drawn = await(true, 29);
    ASSERT_TRUE(drawn);
    EXPECT_EQ(drawn->body.value("card")["card"].toInt(), 3);
    EXPECT_EQ(drawn->body.value("point").toInt(), 18);
    peer.send(28, R"({"type":204})");
    const std::optional<PortalPeer::Message> shown = await(true, 11);
    ASSERT_TRUE(shown);
    EXPECT_EQ(shown->body.value("cards").toArray().size(), 3);
    // Others stand with the same notice, so the user id has to be matched. Waiting for it also
    // makes sure the stand has been booked before the next draw is tried.
    ASSERT_TRUE(live([&] {
        const std::optional<PortalPeer::Message> stood = peer.take(true, 12);
        return stood && stood->body.value("userId").toInt() == peerId;
    }));
    peer.send(28, R"({"type":208})");
    std::optional<PortalPeer::Message> refused = await(false, 28);
    ASSERT_TRUE(refused);
    EXPECT_EQ(refused->result, 4) << "no draw once he stands";
    EXPECT_EQ(refused->body.value("desc").toString(), QString::fromUtf8("Không thể bốc được"));


    // The bot banker stands on 17 and checks everyone: 18 takes a bet less the fee.
    const std::optional<PortalPeer::Message> check = await(true, 74);
    ASSERT_TRUE(check);
    EXPECT_EQ(check->body.value("specialty").toInt(), 0);
    const QJsonObject mine = userIn(*check, peerId);
    EXPECT_EQ(mine["chipChange"].toInteger(), 950);
    EXPECT_EQ(mine["extra"]["point"].toInt(), 18);
    EXPECT_EQ(userIn(*check, ownerId)["extra"]["point"].toInt(), 17);
    // Bets only move between players, so without a fee the changes would cancel out. The peer's
    // 950 out of 1.000 accounts for the whole gap of 50.
    qint64 sum = 0;
    for (const QJsonValue& user : check->body.value("users").toArray())
        sum += user["chipChange"].toInteger();
    EXPECT_EQ(sum, -50) << "the fee alone is missing from zero";

    const std::optional<PortalPeer::Message> end = await(true, 10);
    ASSERT_TRUE(end);
    // The end notice repeats the amounts of the check; they are the same booking and not a second
    // one. The hands under "extra" come with the check only.
    EXPECT_EQ(userIn(*end, peerId)["chipChange"].toInteger(), 950);
    EXPECT_EQ(userIn(*end, ownerId)["chipChange"].toInteger(), userIn(*check, ownerId)["chipChange"].toInteger());
    EXPECT_FALSE(userIn(*end, peerId).contains("extra"));
    EXPECT_FALSE(portal.places().table(tableId)->started);
    EXPECT_EQ(PracticeControl(portal).perform(QStringLiteral("audit")), "ok");
}

// An ace with a ten-card (1_0 13_0) is XÌ DÁCH, so the check comes without anyone playing. The
// peer's 19 loses two bets of 1.000, and the 3 in the pile stays undrawn.
TEST_F(PracticeXiDachTest, ABankerDealtXiDachSettlesEveryoneAtOnce)
{
    seatPeer("10_0 9_1", "1_0 13_0", "3_2");
    const std::optional<PortalPeer::Message> check = await(true, 74);
    ASSERT_TRUE(check);
    portal.tables().matches().quicken(34, 20);
    EXPECT_EQ(check->body.value("specialty").toInt(), 1);
    EXPECT_EQ(userIn(*check, peerId)["chipChange"].toInteger(), -2000) << "XÌ DÁCH takes two bets";
    EXPECT_EQ(userIn(*check, ownerId)["extra"]["handType"].toInt(), 4);
    EXPECT_FALSE(peer.take(true, 13).has_value()) << "no turns after the banker's XÌ DÁCH";
    const std::optional<PortalPeer::Message> end = await(true, 10);
    ASSERT_TRUE(end);
    EXPECT_EQ(userIn(*end, peerId)["chipChange"].toInteger(), -2000);
    EXPECT_EQ(PracticeControl(portal).perform(QStringLiteral("audit")), "ok");
}
