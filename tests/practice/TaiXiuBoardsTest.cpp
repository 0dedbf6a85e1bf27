/*
 * Plays two whole matches with fixed dice and reads them back through the boards: match details,
 * trend, top players, streaks and history. Both players subscribe during set-up, and play drives
 * the match from phase to phase by hand, so no test waits for the clock. The streak rule is also
 * tested as a plain function on made-up rows. All board values follow from the same two results,
 * which leave Minh 13,000 up and Lan 13,000 down.
 */
#include "RawClient.h"

#include <QDate>
#include <QJsonArray>

namespace {
constexpr int tai = TaiXiuMatches::tai, xiu = TaiXiuMatches::xiu;
using Played = TaiXiuRecords::Played;

class TaiXiuBoardsTest : public HostilePortalFixture {
protected:
    RawClient minh, lan;

    void SetUp() override
    {
        HostilePortalFixture::SetUp();
        player(minh, "minh", 100'000);
        player(lan, "lan", 50'000);
        // Joining comes before any bet, since a bet from a client who hasn't subscribed is
        // refused.
        for (RawClient* client : {&minh, &lan})
            ASSERT_EQ(ask(*client, R"({"type":23,"bet":0,"chipType":1})")->result, 0);
    }
    TaiXiuMatches& matches() { return portal.taiXiu(); }
    // Replies are matched by code alone, and all requests here share code 96. Waiting for the
    // answer before returning keeps one request's reply from being taken for another's.
    static std::optional<RawClient::Frame> ask(RawClient& client, const QByteArray& json)
    {
        client.send(96, json);
        return client.await(false, 96);
    }
    static QByteArray bet(qint64 amount, int pot)
    {
        return R"({"type":214,"bet":)" + QByteArray::number(amount) + R"(,"pot":)" + QByteArray::number(pot) + "}";
    }
    /// Plays a match to its result on fixed dice, the bets placed as given.
    void play(const QList<std::tuple<RawClient*, qint64, int>>& bets, const QList<qint32>& dice)
    {
        for (const auto& [client, amount, pot] : bets)
            ASSERT_EQ(ask(*client, bet(amount, pot))->result, 0);
        // The first endPhase closes the betting, the second throws the dice and pays, and the
        // third opens the next match. The dice are fixed in between, before the step that uses
        // them.
        matches().endPhase();
        ASSERT_TRUE(matches().fixDice(dice));
        matches().endPhase();
        matches().endPhase();
    }
    // A missing reply reads as an empty array, so the size checks fail with a message where an
    // empty optional would have been dereferenced.
    static QJsonArray rowsOf(const std::optional<RawClient::Frame>& reply)
    {
        return reply ? reply->body.value("data").toArray() : QJsonArray();
    }
};
}  // namespace

// A run is consecutive changes of one sign, and each player gets at most one row, for his longest.
// last tells whether that run reaches his latest play, as in 1000, -500, 2000, 2000, where the
// final two wins count 2 and sum to 4,000.
TEST(TaiXiuStreaks, APlayersLongestRunOfWinsOrLossesInARowCountsAndAZeroEndsIt)
{
    const struct {
        const char* what;
        QList<qint64> changes;
        bool winning;
        qint64 count, amount;
        bool last;
    } cases[] = {
        {"three wins in a row", {1000, 2000, 3000}, true, 3, 6000, true},
        {"a loss ends the run", {1000, -500, 2000, 2000}, true, 2, 4000, true},
        {"the longest is an earlier run", {1000, 1000, 1000, -1, 5000}, true, 3, 3000, false},
        {"a draw ends a run", {1000, 0, 1000}, true, 1, 1000, true},
        {"losses sum as lost", {-1000, -2500, 4000}, false, 2, -3500, false},
        {"no win, no row", {-1000, 0}, true, 0, 0, false},
    };
    for (const auto& c : cases) {
        QList<Played> played;
        for (qsizetype i = 0; i < c.changes.size(); ++i)
            played.append({7, QStringLiteral("minh"), i + 1, c.changes[i]});
        const QList<TaiXiuMatches::Streak> found = TaiXiuMatches::streaks(played, c.winning);
        // A player without a single matching play gets no row at all, not a row with count 0.
        if (c.count == 0) {
            EXPECT_TRUE(found.isEmpty()) << c.what;
            continue;
        }
        ASSERT_EQ(found.size(), 1) << c.what;
        EXPECT_EQ(found[0].count, c.count) << c.what;
        EXPECT_EQ(found[0].amount, c.amount) << c.what;
        // In 1000, 0, 1000 both runs have length 1, and last is expected true, so on equal length
        // the later run is the one kept.
        EXPECT_EQ(found[0].last, c.last) << c.what;
    }
    // Players apart, longest first.
    const QList<TaiXiuMatches::Streak> two = TaiXiuMatches::streaks(
        {{1, "an", 1, 500}, {1, "an", 2, -1}, {2, "bao", 1, 100}, {2, "bao", 3, 100}}, true);
    // Bao's rows are numbered 1 and 3 and still make a run of 2: a gap in the numbers doesn't end
    // it. That puts him ahead of An, although An's single win of 500 is larger than Bao's sum of
    // 200.
    ASSERT_EQ(two.size(), 2);
    EXPECT_EQ(two[0].name, "bao");
    EXPECT_EQ(two[1].count, 1);
}

// The expected numbers come from two matches. Minh goes from 100,000 to 110,000 and then 113,000,
// as the unmatched 2,000 of his second stake neither wins nor loses. Lan goes from 50,000 to
// 40,000 and then 37,000.
TEST_F(TaiXiuBoardsTest, TheBoardsReadBothMatchesAsTheBookHoldsThem)
{
    // Read before play, which moves on to the next match each time.
    const qint64 first = matches().matchId();
    // Tài wins 4-5-6: Minh's 10.000 against Lan's 10.000.
    play({{&minh, 10'000, tai}, {&lan, 10'000, xiu}}, {4, 5, 6});
    // Xỉu wins 1-2-3: Minh's 5.000 on Xỉu is matched by Lan's 3.000, 2.000 coming back.
    play({{&minh, 5000, xiu}, {&lan, 3000, tai}}, {1, 2, 3});
    const qint64 second = first + 1;
    EXPECT_EQ(gold("minh"), 113'000);
    EXPECT_EQ(gold("lan"), 37'000);

    // The newest finished match, bet by bet.
    const std::optional<RawClient::Frame> newest = ask(minh, R"({"type":6,"match_id":0,"page":10})");
    ASSERT_TRUE(newest);
    const QJsonObject match = newest->body.value("data").toObject();
    EXPECT_EQ(match.value("match_id").toInteger(), second);
    EXPECT_EQ(match.value("point").toString(), "1-2-3");
    EXPECT_EQ(match.value("pre_match_id").toInteger(), first);
    EXPECT_EQ(match.value("next_match_id").toInteger(), 0);
    const QJsonObject mine = match.value("small").toArray().at(0).toObject();
    EXPECT_EQ(mine.value("name").toString(), "minh");
    EXPECT_EQ(mine.value("bet").toInteger(), 5000);
    EXPECT_EQ(mine.value("money_back").toInteger(), 2000);
    EXPECT_EQ(mine.value("win_amount").toInteger(), 3000);
    EXPECT_EQ(match.value("big").toArray().at(0).toObject().value("win_amount").toInteger(), 0) << "a lost bet gains 0";
    const QJsonObject small = match.value("total_small").toObject();
    EXPECT_EQ(small.value("bet").toInteger() - small.value("money_back").toInteger(), 3000)
        << "a side's matched stakes are its stakes less its refunds";
    const QJsonObject before = ask(minh, R"({"type":6,"match_id":)" + QByteArray::number(first) + "}")
                                   ->body.value("data").toObject();
    // The links mirror each other: the first match points forward to the second and has 0 behind
    // it.
    EXPECT_EQ(before.value("next_match_id").toInteger(), second);
    EXPECT_EQ(before.value("pre_match_id").toInteger(), 0);
    EXPECT_FALSE(ask(minh, R"({"type":6,"match_id":999})")->body.contains("data")) << "an unknown match has none";

    // The trend: one run each, oldest first.
    const QJsonObject trend = ask(lan, R"({"type":235})")->body;
    EXPECT_EQ(trend.value("list").toArray(),
              (QJsonArray{QJsonObject{{"Tai", QJsonArray{15}}}, QJsonObject{{"Xiu", QJsonArray{6}}}}));
    EXPECT_EQ(trend.value("totalTai").toInt(), 1);
    EXPECT_EQ(trend.value("totalXiu").toInt(), 1);

    // The top players: Minh's net gain, as his balance moved; Lan lost and is not ranked.
    const QJsonObject top = ask(lan, R"({"type":7})")->body.value("data").toObject();
    for (const char* period : {"day", "week", "month"}) {
        const QJsonArray rows = top.value(period).toArray();
        ASSERT_EQ(rows.size(), 1) << period;
        EXPECT_EQ(rows[0].toObject().value("displayName").toString(), "minh");
        EXPECT_EQ(rows[0].toObject().value("amount").toInteger(), gold("minh") - 100'000) << period;
    }

    // The streaks of today and of the day before.
    const QByteArray today = QDate::currentDate().toString("dd/MM/yyyy").toUtf8();
    const QJsonArray wins = rowsOf(ask(minh, R"({"type":1,"date":")" + today + "\"}"));
    ASSERT_EQ(wins.size(), 1);
    // Both wins form one run of 10,000 + 3,000. No later play has ended it, hence the status text
    // for a run still going on.
    EXPECT_EQ(wins[0].toObject().value("win_count").toInteger(), 2);
    EXPECT_EQ(wins[0].toObject().value("win_amount").toInteger(), 13'000);
    EXPECT_EQ(wins[0].toObject().value("status").toString(), "Đang diễn ra");
    const QJsonArray losses = rowsOf(ask(minh, R"({"type":4,"date":")" + today + "\"}"));
    ASSERT_EQ(losses.size(), 1);
    EXPECT_EQ(losses[0].toObject().value("name").toString(), "lan");
    // Losses stay negative in the row, so a display must not add a sign of its own.
    EXPECT_EQ(losses[0].toObject().value("win_amount").toInteger(), -13'000);
    // The same request for a day without plays gives no rows, which shows that the date really
    // filters.
    const QByteArray yesterday = QDate::currentDate().addDays(-1).toString("dd/MM/yyyy").toUtf8();
    EXPECT_TRUE(rowsOf(ask(minh, R"({"type":1,"date":")" + yesterday + "\"}")).isEmpty());
    EXPECT_NE(ask(minh, R"({"type":1,"date":"31/02/2024"})")->result, 0) << "no such day";

    // The shared history list hears the same lines as the window's board.
    const QJsonObject own = ask(minh, R"({"type":222})")->body;
    // The newest line comes first, so the 2,000 paid back in the second match is at index 0.
    EXPECT_EQ(own.value("history").toArray().size(), 2);
    EXPECT_EQ(own.value("history").toArray().at(0).toObject().value("payback").toInteger(), 2000);
    expectBookWhole();
}
