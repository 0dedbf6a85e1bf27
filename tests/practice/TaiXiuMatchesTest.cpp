/*
 * Takes Tài Xỉu matches through betting, balancing, result and restart, and checks replies,
 * notices, balances and the book at each stage. The first tests move the phases by hand with
 * endPhase and tick, which makes every step exact, while the last three start the match clock and
 * wait for phases to change. Answers come back under code 96, and match notices arrive under 59,
 * told apart by the type in their body. The refund rule is tested separately on plain lists of
 * bets.
 */
#include "PortalDice.h"
#include "PracticeControl.h"
#include "Settle.h"
#include "RawClient.h"

#include <QElapsedTimer>
#include <QJsonArray>

namespace {
using Bet = TaiXiuMatches::Bet;
constexpr int tai = TaiXiuMatches::tai, xiu = TaiXiuMatches::xiu;

// Unlike the boards' fixture, this one leaves both players unsubscribed, so that joining and
// betting without having joined can be tested.
class TaiXiuMatchesTest : public HostilePortalFixture {
protected:
    RawClient minh, lan;

    void SetUp() override
    {
        HostilePortalFixture::SetUp();
        player(minh, "minh", 100'000);
        player(lan, "lan", 50'000);
    }
    TaiXiuMatches& matches() { return portal.taiXiu(); }
    static std::optional<RawClient::Frame> ask(RawClient& client, const QByteArray& json)
    {
        client.send(96, json);
        return client.await(false, 96);
    }
    // pot is a number and not checked here, so a test can also name a side that doesn't exist.
    static QByteArray bet(qint64 amount, int pot)
    {
        return R"({"type":214,"bet":)" + QByteArray::number(amount) + R"(,"pot":)" + QByteArray::number(pot)
               + R"(,"chipType":0})";
    }
    /// The next match notice of `type`, skipping the others.
    static std::optional<RawClient::Frame> noticeOf(RawClient& client, int type)
    {
        for (int i = 0; i < 200; ++i) {
            const std::optional<RawClient::Frame> next = client.await(true, 59);
            if (!next)
                return std::nullopt;
            if (next->body.value("type").toInt() == type)
                return next;
        }
        return std::nullopt;
    }
};
}  // namespace

// Refunds line up with the bets by index. In the third case Xỉu has 15,000 against 10,000, so
// 5,000 must go back: the newest bet returns its whole 4,000 and the one before it on that side
// gives 1,000 of its 3,000. The Tài bet in between isn't touched.
TEST(TaiXiuBalance, TheLargerSidesExcessGoesBackFromItsNewestBets)
{
    const struct {
        const char* what;
        QList<Bet> bets;
        QList<qint64> refunds;
    } cases[] = {
        {"level sides", {{.pot = tai, .stake = 5000}, {.pot = xiu, .stake = 5000}}, {0, 0}},
        {"the newest Tài bet partly",
         {{.pot = tai, .stake = 10000}, {.pot = xiu, .stake = 15000}, {.pot = tai, .stake = 10000}},
         {0, 0, 5000}},
        {"newest first, the last partly",
         {{.pot = xiu, .stake = 8000}, {.pot = xiu, .stake = 3000}, {.pot = tai, .stake = 10000}, {.pot = xiu, .stake = 4000}},
         {0, 1000, 0, 4000}},
        {"an empty side takes everything back", {{.pot = xiu, .stake = 1000}, {.pot = xiu, .stake = 2000}}, {1000, 2000}},
        {"no bets", {}, {}},
    };
    for (const auto& c : cases) {
        const std::optional<QList<qint64>> refunds = TaiXiuMatches::balance(c.bets);
        ASSERT_TRUE(refunds) << c.what;
        EXPECT_EQ(*refunds, c.refunds) << c.what;
    }
    // The overflow is reported as an empty optional, so a caller has to check before reading the
    // refunds.
    EXPECT_FALSE(TaiXiuMatches::balance({{.pot = tai, .stake = std::numeric_limits<qint64>::max()},
                                         {.pot = tai, .stake = 1}}))
        << "a side that would wrap is no sum";
}

// Follows the money through one match. Tài holds 20,000 and Xỉu 15,000, so Minh gets 5,000 back
// and wins 15,000 on the rest, going 100,000, 80,000, 85,000, 115,000. Lan loses her 5,000.
TEST_F(TaiXiuMatchesTest, AMatchTakesStakesAtOnceBalancesThemAndPaysTheWinnersFromItsPot)
{
    const std::optional<RawClient::Frame> joined = ask(minh, R"({"type":23,"bet":0,"chipType":1})");
    ASSERT_TRUE(joined);
    EXPECT_EQ(joined->result, 0);
    EXPECT_EQ(joined->body.value("room").toObject().value("timeCountDown").toInt(), 50);
    EXPECT_TRUE(joined->body.value("history").isArray());
    const qint64 match = joined->body.value("matchId").toInteger();
    ASSERT_EQ(ask(lan, R"({"type":23,"bet":0,"chipType":1})")->result, 0);

    // Minh bets 20.000 on Tài in two stakes, Lan 5.000 and a portal player 10.000 on Xỉu.
    const std::optional<RawClient::Frame> first = ask(minh, bet(10000, tai));
    ASSERT_TRUE(first);
    EXPECT_EQ(first->result, 0);
    // This balance notice has a code of its own, so the search for match notices doesn't drop it.
    EXPECT_EQ(minh.await(true, 8)->body.value("total").toInteger(), 90'000) << "the stake is taken at once";
    const std::optional<RawClient::Frame> second = ask(minh, bet(10000, tai));
    // total is what Minh has on the side after both stakes, not the size of the last one.
    EXPECT_EQ(second->body.value("total").toInteger(), 20'000);
    EXPECT_EQ(second->body.value("totalPot").toInteger(), 20'000);
    EXPECT_EQ(ask(lan, bet(5000, xiu))->result, 0);
    ASSERT_TRUE(matches().botBet(xiu, 10000));
    EXPECT_EQ(gold("minh"), 80'000);
    // Room figures are sent on the tick, so one is needed before the new sums can be seen.
    matches().tick();
    const QJsonObject room = noticeOf(lan, 1)->body.value("room").toObject();
    EXPECT_EQ(room.value("maxBet").toInteger(), 20'000);
    EXPECT_EQ(room.value("minBet").toInteger(), 15'000);
    // Players are counted, not stakes: Minh's two bets make 1 on Tài, while Lan and the portal's
    // player make 2 on Xỉu.
    EXPECT_EQ(room.value("maxCount").toInt(), 1);
    EXPECT_EQ(room.value("minCount").toInt(), 2);
    EXPECT_EQ(noticeOf(minh, 1)->body.value("room").toObject().value("state").toInt(), 0);

    // The close: Tài's excess of 5.000 goes back to Minh's newest stake, told 2 s in.
    matches().endPhase();
    EXPECT_EQ(noticeOf(minh, 1)->body.value("room").toObject().value("state").toInt(), 1);
    EXPECT_EQ(ask(lan, bet(5000, xiu))->result, 23) << "no bets while balancing";
    // The refund is already booked at the close, two ticks before the notice tells of it.
    EXPECT_EQ(gold("minh"), 85'000);
    matches().tick();
    matches().tick();
    const std::optional<RawClient::Frame> back = noticeOf(minh, 7);
    ASSERT_TRUE(back);
    EXPECT_EQ(back->body.value("pot").toInt(), tai);
    EXPECT_EQ(back->body.value("payback").toInteger(), 5000);
    EXPECT_EQ(back->body.value("matchId").toInteger(), match);
    expectBookWhole();

    // The dice have to be fixed before the endPhase that throws them. 4-5-6 makes 15, a win for
    // Tài.
    ASSERT_TRUE(matches().fixDice({4, 5, 6}));
    matches().endPhase();
    const std::optional<RawClient::Frame> won = noticeOf(minh, 3);
    ASSERT_TRUE(won);
    EXPECT_EQ(won->body.value("vi").toObject().value("point").toInt(), 15);
    // The change leaves out the returned stake: 30,000 comes back from the pot, of which 15,000 is
    // his own.
    EXPECT_EQ(won->body.value("chipChange").toInteger(), 15'000);
    EXPECT_EQ(won->body.value("chip").toInteger(), 115'000);
    EXPECT_EQ(won->body.value("room").toObject().value("timeCountDown").toInt(), 15);
    const std::optional<RawClient::Frame> lost = noticeOf(lan, 3);
    EXPECT_EQ(lost->body.value("chipChange").toInteger(), -5000);
    EXPECT_EQ(lost->body.value("chip").toInteger(), 45'000);
    EXPECT_EQ(gold("minh"), 115'000);
    EXPECT_TRUE(portal.accounts().openPots().isEmpty()) << "the result empties the pot and closes it";
    expectBookWhole();

    // His plays and today's winners, from the book's file.
    const std::optional<RawClient::Frame> history = ask(minh, R"({"type":222})");
    ASSERT_TRUE(history);
    const QJsonArray lines = history->body.value("data").toArray();
    ASSERT_EQ(lines.size(), 1);
    const QJsonObject line = lines[0].toObject();
    EXPECT_EQ(line.value("id").toInteger(), match);
    // The line keeps the full 20,000 he staked, with the 5,000 refund not taken off.
    EXPECT_EQ(line.value("betMax").toInteger(), 20'000);
    EXPECT_EQ(line.value("betMin").toInteger(), 0);
    EXPECT_EQ(line.value("win").toInteger(), 15'000);
    EXPECT_EQ(line.value("result").toString(), "4-5-6");
    const QJsonArray top = ask(lan, R"({"type":223})")->body.value("data").toArray();
    ASSERT_FALSE(top.isEmpty());
    EXPECT_EQ(top[0].toObject().value("name").toString(), "minh");
    EXPECT_EQ(top[0].toObject().value("win_amount").toInteger(), 15'000);

    // The next match starts with the result in the history.
    matches().endPhase();
    const std::optional<RawClient::Frame> next = noticeOf(lan, 2);
    ASSERT_TRUE(next);
    EXPECT_EQ(next->body.value("matchId").toInteger(), match + 1);
    EXPECT_EQ(next->body.value("room").toObject().value("timeCountDown").toInt(), 50);
    // The new result is at the end of the history.
    EXPECT_EQ(matches().history().last().toObject().value("point").toInt(), 15);
}

// Different reasons give different codes: 4 for not having joined, 22 for a bad amount or side, 24
// for too little money. The balance and the list of bets are read after all of them, so one
// refused bet that still held money would show.
TEST_F(TaiXiuMatchesTest, BetsTheGameCannotTakeAreRefusedWithNothingHeld)
{
    EXPECT_EQ(ask(minh, bet(5000, tai))->result, 4) << "unsubscribed";
    ASSERT_EQ(ask(minh, R"({"type":23,"bet":0,"chipType":1})")->result, 0);
    const struct {
        const char* what;
        QByteArray json;
        // 100,001 is one more than Minh owns. The last case is the largest qint64, which must be
        // refused as unaffordable and not wrap in a sum.
        int result;
    } refused[] = {{"below the minimum", bet(999, tai), 22},
                   {"no such side", bet(5000, 2), 22},
                   {"past his money", bet(100'001, xiu), 24},
                   {"past any amount", R"({"type":214,"bet":9223372036854775807,"pot":1})", 24}};
    for (const auto& c : refused)
        EXPECT_EQ(ask(minh, c.json)->result, c.result) << c.what;
    EXPECT_EQ(gold("minh"), 100'000);
    EXPECT_TRUE(matches().bets().isEmpty());

    // A leave is answered, then told as the match's unsubscribe.
    const std::optional<RawClient::Frame> left = ask(minh, R"({"type":24})");
    ASSERT_TRUE(left);
    EXPECT_EQ(left->body.value("type").toInt(), 24);
    // Takes the first match notice without skipping, so a notice sent by one of the refused bets
    // would fail the type check.
    const std::optional<RawClient::Frame> told = minh.await(true, 59);
    ASSERT_TRUE(told);
    EXPECT_EQ(told->body.value("type").toInt(), 6);
    EXPECT_EQ(told->body.value("matchId").toInteger(), matches().matchId());
    expectBookWhole();
}

TEST_F(TaiXiuMatchesTest, ThePortalsOwnPlayersBetWithinTheirRangeAndTheBookStaysWhole)
{
    // A fixed seed makes the portal's random choices repeatable from run to run.
    PortalDice::seed(7);
    matches().start(1000, true);
    // A whole match of bots alone at a fast clock: every bet in range, the pot closed at the end.
    ASSERT_TRUE(waitForEvents([&] { return matches().phase() == TaiXiuMatches::balancing; }, 5000));
    // Copied once the betting is over, as the next match starts a list of its own.
    const QList<Bet> placed = matches().bets();
    EXPECT_GE(placed.size(), 3);
    EXPECT_LE(placed.size(), 10);
    for (const Bet& b : placed) {
        EXPECT_TRUE(b.bot());
        EXPECT_GE(b.stake, 1000);
        EXPECT_LE(b.stake, 200'000);
    }
    ASSERT_TRUE(waitForEvents([&] { return matches().phase() == TaiXiuMatches::betting; }, 5000));
    EXPECT_TRUE(portal.accounts().openPots().isEmpty());
    expectBookWhole();
}

// Shows that hurrying ends with the match it was asked for. The wait of 3,000 ms is shorter than
// the 3,750 ms an unhurried result would stand, so passing it needs the faster pace.
TEST_F(TaiXiuMatchesTest, AHurriedResultEndsSoonerAndTheNextMatchRunsAtItsPace)
{
    // A second of the match is 250 ms here: the result's 15 s stand 3.75 s, hurried under 1 s.
    matches().start(4, false);
    // Two steps, from betting to balancing and from there to the result.
    matches().endPhase();
    matches().endPhase();
    ASSERT_EQ(matches().phase(), TaiXiuMatches::showing);
    QElapsedTimer clock;
    clock.start();
    matches().hurry();
    ASSERT_TRUE(waitForEvents([&] { return matches().phase() == TaiXiuMatches::betting; }, 3000));
    // The next match's seconds are whole again: two of them take at least 500 ms.
    clock.restart();
    const qint32 left = matches().secondsLeft();
    ASSERT_TRUE(waitForEvents([&] { return matches().secondsLeft() <= left - 2; }, 5000));
    // The bound lies a little under two seconds of 250 ms to allow for timer slack. At the hurried
    // pace two seconds would pass in far less.
    EXPECT_GE(clock.elapsed(), 450);
    expectBookWhole();
}

// The factor must be a whole number: 20 is taken, while 0, 21, a word and an extra argument are
// refused with the same opening text.
TEST_F(TaiXiuMatchesTest, TheHurryCommandTakesHowManyTimesAsFast)
{
    PracticeControl control(portal);
    for (const char* refused : {"hurry 96 0", "hurry 96 21", "hurry 96 fast", "hurry 96 8 8"})
        EXPECT_TRUE(control.perform(QString::fromLatin1(refused)).startsWith(QLatin1String("fail: hurry 96 takes")))
            << refused;
    // Whole seconds here: the result's 15 s stand 3.75 s hurried four times, 0.75 s twenty times.
    matches().start(1, false);
    matches().endPhase();
    matches().endPhase();
    ASSERT_EQ(matches().phase(), TaiXiuMatches::showing);
    ASSERT_EQ(control.perform(QStringLiteral("hurry 96 20")), QStringLiteral("ok"));
    // 2,500 ms lies between the two times above, so a command that ignored its number and hurried
    // just four times would fail here.
    EXPECT_TRUE(waitForEvents([&] { return matches().phase() == TaiXiuMatches::betting; }, 2500));
    expectBookWhole();
}
