/*
 * Checks the dice rules as plain functions, then plays tickets over a real connection against a
 * portal started for each test. Requests with code 122 join, play and read the lists, and code 115
 * asks for the fund board. Tickets and dice are set directly on the portal object in the same
 * process, so replies can be compared with exact sums. Most play tests end by auditing the book,
 * since a reply could look right while the booking behind it doesn't add up.
 */
#include "RawClient.h"

#include "jackpot/JackpotRules.h"
#include "mini/MiniCardRules.h"

#include <QJsonArray>

// The super jackpot as the portal plays it: what three dice pay at a level,
// and over the wire a ticket spent with its pay and the fund's change in one
// booking, the fund won and seeded again, the lists, and the fund board.
namespace {
namespace Rules = JackpotRules;

// Pays are multiples of the level: a triple gives 20 times (1,000 to 20,000), a pair twice (100 to
// 200), and a fund's seed is 10,000 times. Three sixes rank as the jackpot and not as a triple,
// and a pair counts even when its dice aren't neighbours, as in 2-5-2.
TEST(JackpotRules, ThreeDicePayByTheirKind)
{
    const std::pair<Rules::Faces, Rules::Win> cases[] = {
        {{6, 6, 6}, Rules::Win::Jackpot}, {{5, 5, 5}, Rules::Win::Triple}, {{1, 1, 1}, Rules::Win::Triple},
        {{2, 5, 2}, Rules::Win::Pair},    {{6, 6, 1}, Rules::Win::Pair},   {{1, 2, 3}, Rules::Win::Nothing},
    };
    for (const auto& [faces, win] : cases)
        EXPECT_EQ(Rules::winOf(faces), win) << Rules::text(faces).toStdString();
    EXPECT_EQ(*Rules::housePay(Rules::Win::Triple, 1000), 20'000);
    EXPECT_EQ(*Rules::housePay(Rules::Win::Pair, 100), 200);
    EXPECT_EQ(*Rules::seedOf(10'000), 100'000'000);
    // Twenty times the largest qint64 doesn't fit, so the pay comes back as an invalid amount and
    // not as a wrapped number.
    EXPECT_FALSE(Rules::housePay(Rules::Win::Triple, std::numeric_limits<qint64>::max()).valid());
    // Text for a throw needs three faces from 1 to 6: a 0 and a missing die are both refused,
    // while a leading blank is let through.
    EXPECT_FALSE(Rules::throwOf("0,1,2"));
    EXPECT_FALSE(Rules::throwOf("1,2"));
    EXPECT_EQ(Rules::throwOf(" 2,5,6").value(), (Rules::Faces{2, 5, 6}));
}

class SuperJackpotTest : public HostilePortalFixture {
protected:
    RawClient lan;

    // The base has to run first, because player needs a portal that is already listening.
    void SetUp() override
    {
        HostilePortalFixture::SetUp();
        player(lan, "lan", 1'000);
    }
    // A missing answer is an EXPECT, as gtest's ASSERT can't be used in a function that returns a
    // value. The empty object returned then makes the caller's own checks read zeros and empty
    // strings.
    QJsonObject ask(quint8 code, const QJsonObject& body)
    {
        lan.send(code, QJsonDocument(body).toJson(QJsonDocument::Compact));
        const std::optional<RawClient::Frame> answer = lan.await(false, code);
        EXPECT_TRUE(answer) << "no answer to " << int(code);
        return answer ? answer->body : QJsonObject{};
    }
    QJsonObject play(qint64 level) { return ask(122, {{"type", 202}, {"bet", level}}); }
    // An empty optional means the word isn't a jackpot command, while a known command with bad
    // arguments returns text starting with "fail".
    std::optional<QString> control(const QString& command, const QStringList& words)
    {
        return portal.jackpot().perform(command, words);
    }
};

TEST_F(SuperJackpotTest, ATicketPlaysItsDiceAndTheFundGrowsByItsLevel)
{
    const QJsonObject joined = ask(122, {{"type", 23}, {"bet", 1000}});
    EXPECT_EQ(joined.value("bet").toInt(), 1000);
    EXPECT_EQ(joined["data"]["jackpot"].toInteger(), 10'000'000) << "a new fund is seeded at 10.000 levels";
    EXPECT_EQ(joined["data"]["bet_1k"].toInt(), 0);

    // He has 1,000 gold and no ticket, so the refusal shows that a play costs a ticket and can't
    // be bought with gold.
    EXPECT_EQ(play(1000).value("desc").toString(), QStringLiteral("Bạn không còn vé ở mức này"));
    EXPECT_EQ(gold("lan"), 1'000);

    EXPECT_EQ(control("ticket", {"lan", "1000", "3"}), QStringLiteral("ok"));
    const struct {
        Rules::Faces faces;
        qint64 win;
    } plays[] = {{{5, 5, 5}, 20'000}, {{2, 5, 2}, 2'000}, {{1, 2, 3}, 0}};
    // Running totals to hold each reply against: the balance goes 21,000, 23,000, 23,000 and the
    // fund ends at 10,003,000. House pays for a triple or a pair don't come out of the fund, which
    // gains 1,000 on all three plays.
    qint64 balance = 1'000, fund = 10'000'000;
    int left = 3;
    for (const auto& [faces, win] : plays) {
        ASSERT_TRUE(portal.jackpot().fixThrow(faces));
        const QJsonObject reply = play(1000);
        balance += win, fund += 1000, --left;
        EXPECT_EQ(reply["data"]["faces"].toString(), Rules::text(faces));
        EXPECT_EQ(reply["data"]["winning_amount"].toInteger(), win);
        EXPECT_EQ(reply["data"]["new_gold"].toInteger(), balance);
        EXPECT_EQ(reply["data"]["new_ticket"].toInt(), left);
        EXPECT_EQ(reply["data"]["new_fund"].toInteger(), fund);
        EXPECT_FALSE(reply["data"]["jackpot"].toBool());
    }
    EXPECT_EQ(gold("lan"), balance);
    EXPECT_FALSE(play(1000).value("desc").toString().isEmpty()) << "the tickets are spent";
    EXPECT_EQ(gold("lan"), balance);

    const QJsonArray history = ask(122, {{"type", 221}, {"bet", 1000}}).value("data")["history"].toArray();
    ASSERT_EQ(history.size(), 3);
    EXPECT_EQ(history[0]["faces"].toString(), QStringLiteral("1,2,3")) << "newest first";
    // The best list goes by pay and not by time, so the triple's 20,000 comes before the pair's
    // 2,000.
    const QJsonArray best = ask(122, {{"type", 223}, {"bet", 1000}}).value("data")["rank_table"].toArray();
    ASSERT_EQ(best.size(), 2) << "only plays that won";
    EXPECT_EQ(best[0]["winning_amount"].toInteger(), 20'000);
    EXPECT_EQ(best[0]["fullname"].toString(), QStringLiteral("lan"));
    expectBookWhole();
}

// The winning ticket's own stake goes into the fund before it is paid out. With 1,000,100 in the
// fund, three sixes pay 1,000,200 and the fund restarts at the seed of 1,000,000.
TEST_F(SuperJackpotTest, ThreeSixesTakeTheFundAndTheHouseSeedsItAgain)
{
    // The star gives the tickets without naming a player. Two are needed, one to grow the fund and
    // one to win it.
    ASSERT_EQ(control("ticket", {"*", "100", "2"}), QStringLiteral("ok"));
    // A throw short of three sixes, so the fund grows by the stake: a free throw takes it one time in 216.
    ASSERT_TRUE(portal.jackpot().fixThrow({1, 2, 3}));
    play(100);
    const qint64 before = ask(122, {{"type", 23}, {"bet", 100}}).value("data")["jackpot"].toInteger();
    EXPECT_EQ(before, 1'000'100);
    // Read just before the winning play, so the later check measures that play's pay alone.
    const qint64 had = gold("lan");
    ASSERT_TRUE(portal.jackpot().fixThrow({6, 6, 6}));
    const QJsonObject reply = play(100);
    EXPECT_TRUE(reply["data"]["jackpot"].toBool());
    EXPECT_EQ(reply["data"]["winning_amount"].toInteger(), before + 100);
    EXPECT_EQ(reply["data"]["new_fund"].toInteger(), 1'000'000);
    EXPECT_EQ(gold("lan"), had + before + 100);
    expectBookWhole();
}

// Reading the board is enough to show the seeded funds: nobody has played here, and the 10,000
// level already stands at 100,000,000.
TEST_F(SuperJackpotTest, TheBoardListsTheFundsTheBookHoldsAndHisTickets)
{
    ASSERT_EQ(control("ticket", {"lan", "10000", "7"}), QStringLiteral("ok"));
    const QJsonObject board = ask(115, {{"max_num", 10}, {"bet", 100}});
    EXPECT_EQ(board.value("next").toInt(), 10);
    EXPECT_DOUBLE_EQ(board.value("givingGoldFee").toDouble(), 0.05);
    EXPECT_EQ(board["superJarTicketOfUser"]["bet_10k"].toInt(), 7);
    EXPECT_EQ(board["zones"]["SIEUHUTHANTAI"]["fund_10k"].toInteger(), 100'000'000);
    EXPECT_FALSE(board["zones"].toObject().contains("LOTTERY")) << "a zone without funds is left out";
    // The card mini games' funds, seeded on the board's first ask, their stake levels in order as the three.
    const struct {
        const char* zone;
        qint64 funds[3];
    } seeded[] = {{"MINI_POKER", {100'000, 1'000'000, 10'000'000}}, {"CAOTHAP", {100'000, 1'000'000, 10'000'000}}};
    const QStringList keys{"fund_100", "fund_1k", "fund_10k"};
    for (const auto& [zone, funds] : seeded)
        for (int i = 0; i < 3; ++i)
            EXPECT_EQ(board["zones"][zone][keys[i]].toInteger(), funds[i]) << zone << " " << i;

    // One mistake in each: a level that doesn't exist, a negative count, an unknown player, a
    // missing count.
    for (const QStringList& wrong : {QStringList{"lan", "500", "1"}, QStringList{"lan", "100", "-1"},
                                     QStringList{"nobody", "100", "1"}, QStringList{"lan", "100"}})
        EXPECT_TRUE(control("ticket", wrong)->startsWith("fail")) << wrong.join(' ').toStdString();
    EXPECT_FALSE(control("tickets", {"lan", "1", "1"})) << "the wheel's control is not ours";
}
}  // namespace

// Tickets follow the running total of stakes, across games: one ticket of 100 per 10,000 staked
// and one of 1,000 per 100,000. Ten spins of 10,000 therefore give ten and one.
TEST_F(SuperJackpotTest, StakesAtTheCardMiniGamesEarnTicketsAndTheBoardShowsTheirFunds)
{
    RawClient minh;
    player(minh, "minh", 1'000'000);
    // Hides the fixture's ask, which speaks for lan and returns just the body. Here minh plays,
    // and the result code is needed.
    const auto ask = [&minh](quint8 code, const QByteArray& json) {
        minh.send(code, json);
        return minh.await(false, code);
    };
    // The notice is taken off the queue even when its level is not the one asked for, so levels
    // must be asked for in the order they are sent: 100 before 1,000 on the tenth spin.
    const auto tickets = [&minh](qint64 level) -> std::optional<QJsonObject> {
        const std::optional<RawClient::Frame> notice = minh.await(true, 75, 1000);
        if (!notice || notice->body.value("bet").toInteger() != level)
            return std::nullopt;
        return notice->body.value("statistic").toObject();
    };
    QList<PortalCard> nothing;
    // A hand that wins nothing, fixed before each spin so that a chance win can't take from the
    // fund checked below.
    for (const char* card : {"10_1", "10_2", "3_3", "5_4", "9_1"})
        nothing << *MiniCardRules::fromText(QString::fromLatin1(card));
    ASSERT_EQ(ask(98, R"({"type":23,"chipType":1,"bet":10000})")->result, 0);

    // Each 10.000 staked is a ticket of 100; the tenth is a ticket of 1.000 too.
    for (int spin = 1; spin <= 10; ++spin) {
        ASSERT_TRUE(portal.miniCards().fixPoker(nothing));
        ASSERT_EQ(ask(98, R"({"type":202})")->result, 0);
        const std::optional<QJsonObject> hundred = tickets(100);
        ASSERT_TRUE(hundred) << "spin " << spin;
        EXPECT_EQ(hundred->value("bet_100").toInt(), spin);
    }
    const std::optional<QJsonObject> thousand = tickets(1000);
    ASSERT_TRUE(thousand);
    EXPECT_EQ(thousand->value("bet_1k").toInt(), 1);
    EXPECT_EQ(thousand->value("bet_100").toInt(), 10);

    // A Trên Dưới start of 1.000 brings the stakes to 101.000: no ticket yet.
    ASSERT_EQ(ask(110, R"({"type":23,"chipType":1,"bet":1000})")->result, 0);
    ASSERT_EQ(ask(110, R"({"type":202,"isNew":true})")->result, 0);
    // This works because both notices of the tenth spin have been taken already; one left in the
    // queue would be found here.
    EXPECT_FALSE(minh.await(true, 75, 300));

    minh.send(115, R"({"max_num":10,"bet":100})");
    const std::optional<RawClient::Frame> board = minh.await(false, 115);
    ASSERT_TRUE(board);
    EXPECT_EQ(board->body["superJarTicketOfUser"]["bet_100"].toInt(), 10);
    EXPECT_EQ(board->body["superJarTicketOfUser"]["bet_1k"].toInt(), 1);
    EXPECT_EQ(board->body["zones"]["MINI_POKER"]["fund_10k"].toInteger(), 10'000'000 + 10 * 100)
        << "each spin's 1 % goes to the level's fund";
    // One percent of the 1,000 start is 10. It lands under fund_100 because the keys follow the
    // order of a game's stake levels, not the stake itself.
    EXPECT_EQ(board->body["zones"]["CAOTHAP"]["fund_100"].toInteger(), 100'000 + 10);
    // take looks at what has already arrived and doesn't wait.
    EXPECT_TRUE(lan.take(true, 75) == std::nullopt) << "only the staker hears of his tickets";
    expectBookWhole();
}
