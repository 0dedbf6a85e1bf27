/*
 * Checks the lottery's pure rules first, without a server, and then plays them through a portal
 * over one raw connection. The draw built by `prizes` serves both halves, so the rates worked out
 * by hand in the table also explain the balances of the wire test. On the wire, `bet` builds a
 * request and passes it to `ask`, which waits for the answer under the same code, while the draw
 * itself is made by calling the portal directly. Order matters there: bets are placed before the
 * draw, because a second draw on the same day is refused.
 */
#include "RawClient.h"

#include "lottery/LotteryRules.h"

#include <QJsonArray>

// The house's lottery as the portal plays it: what each kind pays on a draw,
// which bets it refuses, and over the wire a bet booked when placed, paid
// once at its draw, with the results and the history of whoever watches it.
namespace {
using Rules = LotteryRules;

/// A draw whose special ends in 27, and where 27 ends one more prize, 45 two and 08 one.
QStringList prizes()
{
    // Five fixed prizes and 22 generated ones make the 27 that `soundPrizes` demands; the first is
    // the special one.
    QStringList list{"56727", "11145", "22245", "33327", "44408"};
    // The filler runs 10050, 10151, 10250 and so on up to 12151, so it ends only in 50 or 51. It
    // therefore adds no hit to 27, 45 or 08, and it supplies the 50 that the four-number bet
    // needs.
    for (int i = 0; i < 22; ++i)
        list << QStringLiteral("%1").arg(10'050 + i * 100 + (i % 2) * 1, 5, 10, QLatin1Char('0'));
    return list;
}

TEST(LotteryRules, EachKindPaysItsRateOnItsShareOfTheStake)
{
    const QStringList draw = prizes();
    ASSERT_TRUE(Rules::soundPrizes(draw));
    struct Case {
        Rules::Kind kind;
        QList<qint32> numbers;
        qint64 value;
        qint64 pays;
    };
    // De looks at the special prize alone, so 45 loses there although it ends two others. Lo pays
    // 3.5 times per hit: 27 hits twice, so 10,000 gives 70,000, and with 99 beside it a stake of
    // 20,000 leaves 10,000 on 27 and pays the same. The Xien kinds need all their numbers present
    // and pay once, however often a number repeats. Dau and Duoi match the tens and the last digit
    // of the special's 27 at 8 times, so {7, 1} pays 5,000 × 8 = 40,000.
    const Case cases[] = {
        {Rules::De, {27}, 10'000, 900'000},
        {Rules::De, {27, 45}, 10'000, 450'000},  // the stake shared over two numbers
        {Rules::De, {45}, 10'000, 0},
        {Rules::Lo, {27}, 10'000, 70'000},  // twice among the endings
        {Rules::Lo, {8}, 10'000, 35'000},
        {Rules::Lo, {27, 99}, 20'000, 70'000},
        {Rules::Lo, {8}, 8'001, 28'003},  // 3.5 times, rounded down
        {Rules::Xien2, {27, 45}, 10'000, 90'000},
        {Rules::Xien3, {27, 45, 8}, 10'000, 350'000},
        {Rules::Xien3, {27, 45, 9}, 10'000, 0},
        {Rules::Xien4, {27, 45, 8, 50}, 10'000, 900'000},
        {Rules::Dau, {2}, 10'000, 80'000},
        {Rules::Dau, {7}, 10'000, 0},
        {Rules::Duoi, {7, 1}, 10'000, 40'000},
    };
    for (const Case& c : cases) {
        // The result must be valid before it is dereferenced, hence the ASSERT ahead of the
        // comparison.
        const Chips win = Rules::pay({c.kind, c.numbers, c.value}, draw);
        ASSERT_TRUE(win.valid()) << c.kind;
        EXPECT_EQ(*win, c.pays) << "kind " << c.kind << " numbers " << c.numbers.size();
    }
}

TEST(LotteryRules, ABetOutsideTheRulesIsRefused)
{
    // One rule is broken per entry: a stake under 8,000, too few or too many numbers, a number
    // past the kind's range (99 for Lo, 9 for Dau), a repeated number, no number, an unknown kind,
    // a negative number, and a stake far too large.
    const Rules::Bet refused[] = {
        {Rules::Lo, {27}, 7'999},         {Rules::Xien3, {27, 45}, 10'000},  {Rules::Xien2, {27, 45, 8}, 10'000},
        {Rules::Lo, {100}, 10'000},       {Rules::Dau, {10}, 10'000},        {Rules::Lo, {27, 27}, 10'000},
        {Rules::Lo, {}, 10'000},          {Rules::Kind(7), {1}, 10'000},     {Rules::Lo, {-1}, 10'000},
        {Rules::Lo, {1}, std::numeric_limits<qint64>::max() / 100},
    };
    for (const Rules::Bet& bet : refused)
        EXPECT_TRUE(Rules::refusal(bet)) << bet.kind << " " << bet.value;
    // The lowest stake, 8,000, is itself allowed, and so are both ends of the digit range.
    EXPECT_FALSE(Rules::refusal({Rules::Lo, {27}, 8'000}));
    EXPECT_FALSE(Rules::refusal({Rules::Duoi, {0, 9}, 8'000}));
    // Both the length and the count are checked: 27 prizes of four digits fail, and so do 26 of
    // five.
    EXPECT_FALSE(Rules::soundPrizes(QStringList(27, "1234")));
    EXPECT_FALSE(Rules::soundPrizes(QStringList(26, "12345")));
}

TEST(LotteryRules, ABetAfterTheDrawsTimeWaitsForTomorrows)
{
    // The last day of a year makes the step to the next draw cross the month and the year as well.
    const QDate day(2026, 12, 31);
    EXPECT_EQ(LotteryDraws::drawDateOf(QDateTime(day, QTime(18, 29, 59))), day);
    // The cut-off is exclusive: a bet at 18:30 sharp already belongs to the next day.
    EXPECT_EQ(LotteryDraws::drawDateOf(QDateTime(day, QTime(18, 30))), day.addDays(1));
}

class LotteryTest : public HostilePortalFixture {
protected:
    RawClient lan;

    void SetUp() override
    {
        HostilePortalFixture::SetUp();
        player(lan, "lan", 100'000);
        EXPECT_EQ(ask(11, {{"lobbyId", 23}}).result, 0) << "the lottery's lobby is watched";
    }
    RawClient::Frame ask(quint8 code, const QJsonObject& body)
    {
        lan.send(code, QJsonDocument(body).toJson(QJsonDocument::Compact));
        const std::optional<RawClient::Frame> answer = lan.await(false, code);
        EXPECT_TRUE(answer) << "no answer to " << int(code);
        // Without an answer the frame carries result -1, so the caller's own checks fail instead
        // of dereferencing an empty optional.
        return answer.value_or(RawClient::Frame{false, code, -1, {}});
    }
    RawClient::Frame bet(qint32 kind, const QList<qint32>& numbers, qint64 value)
    {
        QJsonArray list;
        for (const qint32 number : numbers)
            list.append(number);
        return ask(99, {{"type", 214}, {"betType", kind}, {"value", value}, {"numbers", list}});
    }
};

TEST_F(LotteryTest, ABetIsBookedWhenPlacedAndPaidOnceAtItsDraw)
{
    // The stake leaves at once: 100,000 - 10,000 = 90,000 in the answer, then 82,000 after the
    // second bet.
    const RawClient::Frame placed = bet(Rules::Lo, {27}, 10'000);
    EXPECT_EQ(placed.result, 0);
    EXPECT_EQ(placed.body.value("type").toInt(), 214);
    EXPECT_EQ(placed.body.value("gold").toInteger(), 90'000);
    EXPECT_EQ(bet(Rules::De, {45}, 8'000).result, 0);
    EXPECT_EQ(gold("lan"), 82'000);

    QString error;
    ASSERT_TRUE(portal.lottery().drawNow(prizes(), &error)) << error.toStdString();
    // Only the Lo bet wins, 10,000 × 3.5 × 2 hits = 70,000, which brings 82,000 to 152,000. The De
    // bet on 45 adds nothing.
    const std::optional<RawClient::Frame> money = lan.await(true, 8);
    ASSERT_TRUE(money);
    EXPECT_EQ(money->body.value("change").toInteger(), 70'000);
    EXPECT_EQ(money->body.value("total").toInteger(), 152'000);
    EXPECT_EQ(gold("lan"), 152'000);

    // Today's draw is made: another draw today books nothing, and the bets are drawn.
    EXPECT_FALSE(portal.lottery().drawNow(std::nullopt, &error));
    EXPECT_EQ(gold("lan"), 152'000);
    EXPECT_TRUE(portal.accounts().waitingLotteryBets().isEmpty());

    const RawClient::Frame results = ask(28, {{"type", 221}});
    EXPECT_EQ(results.body.value("type").toInt(), 221);
    const QJsonArray days = results.body.value("results").toArray();
    ASSERT_EQ(days.size(), 1);
    EXPECT_EQ(days[0]["date"].toString(), QDate::currentDate().toString("dd/MM/yyyy"));
    EXPECT_EQ(days[0]["x90"].toString(), QStringLiteral("56727"));
    EXPECT_EQ(days[0]["x9"].toArray().size(), 3);
    // The special prize is listed whole, but the 27 entries here are two-digit endings. Index 4 is
    // 44408, whose leading zero must survive, so it travels as text.
    EXPECT_EQ(days[0]["x3_5"].toArray().size(), 27);
    EXPECT_EQ(days[0]["x3_5"].toArray()[4].toString(), QStringLiteral("08"));

    const QJsonArray history = ask(28, {{"type", 222}}).body.value("history").toArray();
    // The newest bet comes first: the losing De bet at 0, then the Lo bet at 1.
    ASSERT_EQ(history.size(), 2);
    EXPECT_EQ(history[0]["type"].toInt(), Rules::De);
    EXPECT_EQ(history[0]["win"].toInteger(), 0);
    EXPECT_EQ(history[1]["numbers"].toString(), QStringLiteral("27"));
    EXPECT_EQ(history[1]["value"].toInteger(), 10'000);
    EXPECT_EQ(history[1]["win"].toInteger(), 70'000);
    expectBookWhole();
}

TEST_F(LotteryTest, ARefusedBetMovesNothing)
{
    // A stake one above the balance has its own result, 15; a bet that breaks the rules or cannot
    // be read gets 4.
    EXPECT_EQ(bet(Rules::Lo, {27}, 100'001).result, 15) << "past the balance";
    EXPECT_EQ(bet(Rules::Lo, {27}, 7'999).result, 4);
    EXPECT_EQ(bet(Rules::Xien3, {1, 2}, 10'000).result, 4);
    EXPECT_EQ(ask(99, {{"type", 214}, {"betType", 1}, {"value", "10000; DROP TABLE ledger"}, {"numbers", QJsonArray{1}}})
                  .result,
              4);
    // This number is far beyond 64 bits, so it has to be refused rather than converted to a stake.
    EXPECT_EQ(ask(99, {{"type", 214}, {"betType", 1}, {"value", 1.5e300}, {"numbers", QJsonArray{1}}}).result, 4);
    EXPECT_EQ(gold("lan"), 100'000);
    EXPECT_TRUE(portal.accounts().waitingLotteryBets().isEmpty());
    // A draw with no bets is a draw all the same, and its prizes must be sound.
    QString error;
    // A draw refused for unsound prizes does not use up the day, which is why the next one
    // succeeds.
    EXPECT_FALSE(portal.lottery().drawNow(QStringList(27, "123"), &error));
    EXPECT_TRUE(portal.lottery().drawNow(std::nullopt, &error)) << error.toStdString();
    expectBookWhole();
}
}  // namespace
