/*
 * Tests the portal's roulette at two levels: the payout and bet-reading rules called directly, and
 * whole spins sent over a socket. The socket tests start from a player who holds 100000, is logged
 * in and has joined a table, and they depend on that order. Each spin goes out as a request, the
 * portal runs until the reply arrives, and the reply is then compared with the account book and
 * the stored history. Numbers are fixed beforehand where a result must be known.
 */
#include "ChannelFixture.h"
#include "PortalPeer.h"
#include "PracticeControl.h"

#include "roulette/RouletteRules.h"

#include <QDateTime>
#include <QJsonArray>
#include <QJsonDocument>

namespace {
using Bet = RouletteRules::Bet;

/// A player at his own roulette table of the house.
class PracticeRouletteTest : public ChannelFixture {
protected:
    PortalPeer peer;

    // The base fixture comes first because the account and login need its portal. A fatal failure
    // here keeps the test body from running, so the tests can count on a joined table.
    void SetUp() override
    {
        ChannelFixture::SetUp();
        ASSERT_TRUE(portal.accounts().create("lan", "Hoa-Sen 42#", "Lan", 100000));
        ASSERT_TRUE(logInPeer(peer, "lan", "Hoa-Sen 42#"));
        peer.send(22, R"({"bet":-1,"type":1,"roomId":-1,"zoneId":36})");
        const std::optional<PortalPeer::Message> joined = await(22);
        ASSERT_TRUE(joined);
        ASSERT_EQ(joined->result, 0);
    }
    // Runs the portal until a reply with this code can be taken. The result stays empty if none
    // came, so callers assert it before reading.
    std::optional<PortalPeer::Message> await(int code)
    {
        std::optional<PortalPeer::Message> message;
        live([&] { return bool(message = peer.take(false, code)); });
        return message;
    }
    // The bets are spliced in as raw JSON, which lets a test send ones the rules refuse. Code 28
    // also carries the history request; the type inside the body tells them apart.
    std::optional<PortalPeer::Message> spin(const QByteArray& bets)
    {
        peer.send(28, R"({"type":202,"deal":1,"bets":)" + bets + "}");
        return await(28);
    }
    // Reads the book itself, not a reply, so what the player is told can be checked against what
    // was booked.
    qint64 gold() { return portal.accounts().find("lan")->gold; }
};
}  // namespace

TEST(RouletteRulesTest, ABetReturnsThirtySixOverItsNumbersAndTheOutsideTwiceButNeverOnZero)
{
    // Steps from the first number up to 36: from 2 by 3 gives the twelve numbers 2, 5, 8 up to 35.
    const auto numbers = [](qint32 from, qint32 step) {
        QList<qint32> list;
        for (qint32 n = from; n <= 36; n += step)
            list << n;
        return list;
    };
    const QList<qint32> dozen2{13, 14, 15, 16, 17, 18, 19, 20, 21, 22, 23, 24};
    // Each case pairs a bet (numbers, stake, kind) with the numbers that must win. Outside bets
    // leave their numbers empty, as the kind alone decides what they cover.
    const struct {
        Bet bet;
        QList<qint32> wins;
    } cases[] = {
        {{{17}, 100, 0}, {17}},
        {{{0}, 100, 0}, {0}},
        {{{17, 20}, 100, 1}, {17, 20}},
        {{{17, 18, 20, 21}, 100, 3}, {17, 18, 20, 21}},
        {{numbers(2, 3), 100, 6}, numbers(2, 3)},
        {{dozen2, 100, 7}, dozen2},
        {{{}, 100, RouletteRules::red}, {1, 3, 5, 7, 9, 12, 14, 16, 18, 19, 21, 23, 25, 27, 30, 32, 34, 36}},
        {{{}, 100, RouletteRules::even}, numbers(2, 2)},
        {{{}, 100, RouletteRules::odd}, numbers(1, 2)},
        {{{}, 100, RouletteRules::low}, {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16, 17, 18}},
        {{{}, 100, RouletteRules::high}, numbers(19, 1)},
    };
    for (const auto& c : cases)
        for (qint32 n = 0; n <= 36; ++n) {
            // The amount returned includes the stake: 100 on one number gives 3600, on two 1800,
            // on four 900, on twelve 300. The outside kinds must be sorted out before the
            // division, since their list is empty and its size zero. This relies on every outside
            // kind being numbered from red upward.
            const qint64 expected = !c.wins.contains(n) ? 0
                                    : c.bet.kind >= RouletteRules::red ? 200
                                                                       : 3600 / c.bet.numbers.size();
            EXPECT_EQ(RouletteRules::returns(c.bet, n), expected) << "kind " << c.bet.kind << " on " << n;
        }
    // Black is every number from 1 that is not red.
    for (qint32 n = 0; n <= 36; ++n)
        EXPECT_EQ(RouletteRules::covers(RouletteRules::black, n), n > 0 && !RouletteRules::isRed(n)) << n;
}

TEST(RouletteRulesTest, BetsOffTheBoardAreRefused)
{
    // In turn: no bet at all, numbers either side of the wheel, a number named twice, three
    // numbers under a kind for two, numbers given to an outside bet, an unknown kind, and stakes
    // of zero and below.
    const char* refused[] = {
        R"([])",
        R"([{"pot":[37],"bet":100,"type":0}])",
        R"([{"pot":[-1],"bet":100,"type":0}])",
        R"([{"pot":[4,4],"bet":100,"type":1}])",
        R"([{"pot":[4,5,6],"bet":100,"type":1}])",
        R"([{"pot":[1],"bet":100,"type":8}])",
        R"([{"pot":[],"bet":100,"type":14}])",
        R"([{"pot":[5],"bet":0,"type":0}])",
        R"([{"pot":[5],"bet":-500,"type":0}])",
    };
    // A refusal must also give its reason.
    for (const char* bets : refused) {
        QString why;
        EXPECT_FALSE(RouletteRules::read(QJsonDocument::fromJson(bets).array(), &why)) << bets;
        EXPECT_FALSE(why.isEmpty()) << bets;
    }
    // The reason is optional: a caller may pass null. Kind 13 with no numbers is read, while 14
    // above is not.
    EXPECT_TRUE(RouletteRules::read(
        QJsonDocument::fromJson(R"([{"pot":[1,2,3],"bet":5,"type":2},{"pot":[],"bet":5,"type":13}])").array(), nullptr));
}

TEST_F(PracticeRouletteTest, ASpinOnAFixedNumberIsSettledByTheHouseAndKeptInTheHistory)
{
    // The command port fixes the next spins in order, one number each; a list with a number off the
    // wheel fixes none of them.
    PracticeControl control(portal);
    for (const char* bad : {"deal 36", "deal 36 17 37", "deal 36 x", "deal 36 -1"})
        EXPECT_TRUE(control.perform(QString::fromLatin1(bad)).startsWith("fail")) << bad;
    // The first spin below lands on 17, the second on 0.
    ASSERT_EQ(control.perform(QStringLiteral("deal 36 17 0")), "ok");
    const std::optional<PortalPeer::Message> won =
        spin(R"([{"pot":[17],"bet":10000,"type":0},{"pot":[],"bet":10000,"type":8}])");
    ASSERT_TRUE(won);
    ASSERT_EQ(won->result, 0);
    // The 10000 on 17 returns 360000 and the 10000 on red nothing. Less both stakes, 20000, the
    // change is 340000, which takes 100000 to 440000.
    const QJsonObject& body = won->body;
    EXPECT_EQ(body["type"], 202);
    EXPECT_EQ(body["result"]["vi"]["face"], 17);
    EXPECT_EQ(body["result"]["chipchange"].toInteger(), 340000) << "17 is black: the red stake is lost";
    EXPECT_EQ(body["result"]["winChips"].toInteger(), 360000);
    EXPECT_EQ(body["gold"].toInteger(), 440000);
    EXPECT_EQ(gold(), 440000);

    const std::optional<PortalPeer::Message> lost = spin(R"([{"pot":[],"bet":40000,"type":12}])");
    ASSERT_TRUE(lost);
    EXPECT_EQ(lost->body["result"]["chipchange"].toInteger(), -40000) << "zero takes the outside bets";
    EXPECT_EQ(gold(), 400000);
    EXPECT_EQ(portal.accounts().audit(), QString());

    // Two spins were settled, so two rows are due.
    peer.send(28, R"({"type":222})");
    const std::optional<PortalPeer::Message> history = await(28);
    ASSERT_TRUE(history);
    const QJsonArray rows = history->body["history"].toArray();
    ASSERT_EQ(rows.size(), 2);
    EXPECT_EQ(rows[0]["total"].toInteger(), -40000) << "newest first";
    // The older row covers both bets of the first spin together: 360000 added less 20000 staked
    // makes the total of 340000.
    EXPECT_EQ(rows[1]["bet"].toInteger(), 20000);
    EXPECT_EQ(rows[1]["add"].toInteger(), 360000);
    EXPECT_EQ(rows[1]["sub"].toInteger(), 20000);
    EXPECT_EQ(rows[1]["total"].toInteger(), 340000);
    EXPECT_TRUE(QDateTime::fromString(rows[1]["time"].toString(), "dd/MM/yyyy HH:mm").isValid());

    // The portal started again on its data folder answers with the same spins.
    PracticePortal restarted(dir.filePath(QStringLiteral("portal")), 1000);
    // The account's id comes from the first portal and must name the same player in the second.
    // The spins keep their ids and their newest-first order, so index 1 is again the spin on 17.
    const QList<RouletteSpins::Spin> kept = restarted.roulette().spinsOf(portal.accounts().find("lan")->id);
    ASSERT_EQ(kept.size(), 2);
    EXPECT_EQ(kept[0].id, rows[0]["id"].toInt());
    EXPECT_EQ(kept[1].id, rows[1]["id"].toInt());
    EXPECT_EQ(kept[1].returned, 360000);
}

TEST_F(PracticeRouletteTest, StakesPastTheBalanceBadBetsAndARefusalMoveNothing)
{
    // One more than the whole balance.
    const std::optional<PortalPeer::Message> tooMuch = spin(R"([{"pot":[5],"bet":100001,"type":0}])");
    ASSERT_TRUE(tooMuch);
    EXPECT_EQ(tooMuch->result, 15);
    EXPECT_EQ(tooMuch->body["type"], 202);
    // Two numbers under the kind for a single one; the reply must carry a description as well as
    // the code.
    const std::optional<PortalPeer::Message> bad = spin(R"([{"pot":[5,6],"bet":100,"type":0}])");
    ASSERT_TRUE(bad);
    EXPECT_EQ(bad->result, 4);
    EXPECT_FALSE(bad->body["desc"].toString().isEmpty());
    // The balance easily covers the next stake of 100, so this 15 comes from the ordered refusal
    // and not from a lack of money.
    portal.roulette().refuseNext(15);
    const std::optional<PortalPeer::Message> refused = spin(R"([{"pot":[5],"bet":100,"type":0}])");
    ASSERT_TRUE(refused);
    EXPECT_EQ(refused->result, 15);
    // After three refusals the opening balance stands and no spin was kept.
    EXPECT_EQ(gold(), 100000);
    EXPECT_TRUE(portal.roulette().spinsOf(portal.accounts().find("lan")->id).isEmpty());
    EXPECT_FALSE(portal.roulette().fixNumber(37));
}
