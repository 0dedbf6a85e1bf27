/*
 * Sends forged stakes to a running portal and then to the rules alone, checking that a sum too
 * large for 64 bits is refused instead of wrapping. The first test goes through lobby tables,
 * roulette and the dealer's pots, compares balances after the refusals, and ends with an honest
 * match on the same accounts. The second calls the rule functions and the settlement directly,
 * with no portal running.
 */
#include "RawClient.h"

#include "dealer/DealerRules.h"
#include "dealer/DealerTables.h"
#include "MauBinhRules.h"
#include "roulette/RouletteRules.h"
#include "SamGame.h"
#include "TienLenGame.h"
#include "XiDachRules.h"
#include "dealer/XocDiaRules.h"

#include <QJsonArray>
#include <limits>

namespace {
using namespace std::chrono_literals;
constexpr qint64 most = std::numeric_limits<qint64>::max();
constexpr qint32 tienLen = 7, roulette = 36, xocDia = 28;
constexpr quint8 invalidChip = 15, badRequest = 4;

// Splices an amount into the raw JSON as exact digits, so the largest values arrive unrounded.
QByteArray number(qint64 value) { return QByteArray::number(value); }

// Both players start with known gold, 100 000 and 50 000, against which the stakes below are
// chosen: some are one unit more than a player can cover.
class HostileStakesTest : public HostilePortalFixture {
protected:
    RawClient minh, lan;

    void SetUp() override
    {
        HostilePortalFixture::SetUp();
        player(minh, "minh", 100'000);
        player(lan, "lan", 50'000);
    }
    // Finds the first table of the lobby at this stake; 0 means there is none.
    qint32 tableOf(qint32 lobby, qint64 bet)
    {
        for (const PortalPlaces::Table* table : portal.places().tablesOf(lobby))
            if (table->bet == bet)
                return table->id;
        return 0;
    }
    // Joins one given table: the room is named, while bet and zone are sent as -1. Returns the
    // answer's code, 0 when seated.
    int join(RawClient& client, qint32 table)
    {
        return client.ask(22, R"({"bet":-1,"type":1,"roomId":)" + number(table) + R"(,"zoneId":-1})");
    }
};

/// What a sum of the rules comes to when its factors are hostile: none, never a wrapped number.
struct RuleSum {
    const char* what;
    Chips due;
};
}  // namespace

TEST_F(HostileStakesTest, ForgedStakesAreRefusedAtTheTablesTheRouletteAndXocDiaAndAnHonestMatchStillSettles)
{
    // Tables: every hostile stake is refused with the lobby's code before a table is listed or a seat taken.
    ASSERT_EQ(minh.ask(10, R"({"lobbyId":7})"), 0);
    // Taken before the forged stakes, so a table created by a refused request would show as a
    // changed count.
    const qsizetype tables = portal.places().tablesOf(tienLen).size();
    const struct {
        const char* what;
        qint64 bet;
    } stakes[] = {{"the largest amount", most},
                  {"ten times it wraps", most / 10 + 1},
                  {"a negative stake", -1000},
                  {"no stake", 0},
                  {"no stake of the lobby", 20'000}};
    // The second stake is just large enough: most / 10 + 1 is 922337203685477581, and ten times
    // that is 3 above the largest qint64. A check that multiplied first would see a negative
    // number and let it pass.
    for (const auto& c : stakes) {
        EXPECT_EQ(minh.ask(20, R"({"bet":)" + number(c.bet) + R"(,"password":""})"), invalidChip) << c.what;
        EXPECT_EQ(portal.places().tablesOf(tienLen).size(), tables) << c.what;
        EXPECT_FALSE(portal.places().tableOf(minh.session)) << c.what;
    }
    EXPECT_EQ(join(lan, tableOf(tienLen, 10'000)), invalidChip) << "50 000 is not ten stakes of 10 000";
    EXPECT_EQ(lan.ask(22, R"({"bet":)" + number(most) + R"(,"type":1,"roomId":-1,"zoneId":7})"), invalidChip)
        << "a quick join at a forged stake";
    EXPECT_FALSE(portal.places().tableOf(lan.session));

    // Roulette: stakes that wrap when summed, and stakes beyond the balance, spin nothing.
    ASSERT_EQ(minh.ask(22, R"({"bet":-1,"type":1,"roomId":-1,"zoneId":36})"), 0);
    // The first pair sums to most + 2. In the second each bet is 2^62, so neither is out of range
    // alone but together they are one above most. The third involves no overflow: it is one more
    // than the balance of 100 000.
    const QByteArray spins[] = {
        R"([{"type":8,"bet":)" + number(most) + R"(,"pot":[]},{"type":9,"bet":2,"pot":[]}])",
        R"([{"type":8,"bet":)" + number(most / 2 + 1) + R"(,"pot":[]},{"type":9,"bet":)" + number(most / 2 + 1)
            + R"(,"pot":[]}])",
        R"([{"type":8,"bet":100001,"pot":[]}])",
    };
    for (const QByteArray& bets : spins)
        EXPECT_EQ(minh.ask(28, R"({"type":202,"deal":1,"bets":)" + bets + "}"), invalidChip) << bets.constData();
    // A stake of zero or less is answered as a malformed request, not as one the player cannot
    // afford.
    for (const qint64 stake : {qint64{0}, qint64{-5}})
        EXPECT_EQ(minh.ask(28, R"({"type":202,"deal":1,"bets":[{"type":8,"bet":)" + number(stake) + R"(,"pot":[]}]})"),
                  badRequest)
            << stake;
    EXPECT_EQ(gold("minh"), 100'000);

    // Xóc Đĩa: a second bet that would wrap the bettor's total is refused; his first stands alone.
    const qint32 dealerTable = tableOf(xocDia, 1000);
    ASSERT_EQ(join(lan, dealerTable), 0);
    // A table without a round counts as idle, so the loop below can poll before one has started.
    const auto state = [&] {
        const DealerTable* round = portal.dealer().round(dealerTable);
        return round ? round->state() : DealerTable::idle;
    };
    // The dealer's time is passed in by hand, 21 seconds a step, so the test does not wait for
    // real rounds. Four steps at most; the ASSERT after the loop reports a round that never
    // reached betting.
    auto now = std::chrono::steady_clock::now();
    for (int step = 0; step < 4 && state() != DealerTable::betting; ++step) {
        now += 21s;
        portal.dealer().advance(now);
        lan.await(true, DealerTables::roomState);
    }
    ASSERT_EQ(state(), DealerTable::betting);
    lan.send(28, R"({"type":214,"pot":1,"bet":1000})");
    ASSERT_TRUE(lan.await(true, DealerTables::betPlaced));
    const qint32 lanId = portal.accounts().find("lan")->id;
    // With 1000 already staked, most - 500 would wrap the total, and 49 001 would bring it to 50
    // 001, one more than lan's balance.
    for (const qint64 bet : {most - 500, most, qint64{49'001}})
        EXPECT_EQ(lan.ask(28, R"({"type":214,"pot":2,"bet":)" + number(bet) + "}"), invalidChip) << bet;
    for (const qint64 bet : {qint64{0}, qint64{-1000}, std::numeric_limits<qint64>::min()})
        EXPECT_EQ(lan.ask(28, R"({"type":214,"pot":2,"bet":)" + number(bet) + "}"), badRequest) << bet;
    // Still the first bet alone: the refused ones neither added to it nor replaced it.
    EXPECT_EQ(portal.dealer().betOf(dealerTable, lanId), 1000);
    lan.send(28, R"({"type":219})");
    ASSERT_TRUE(lan.await(true, DealerTables::betCancelled));
    EXPECT_EQ(portal.dealer().betOf(dealerTable, lanId), 0);
    EXPECT_EQ(gold("lan"), 50'000);
    expectBookWhole();

    // The same accounts then play an honest Tiến Lên match: four 2s win as dealt, 13 stakes from the other.
    const qint32 table = tableOf(tienLen, 100);
    ASSERT_EQ(join(minh, table), 0);
    QList<QList<PortalCard>> hands(4);
    // Thirteen cards, the four 2s and nine more, go to the seat minh actually holds, so he has to
    // be seated before the hand is built. The deal is fixed before lan joins, as the match is
    // awaited from then on.
    for (const char* text : {"2_0", "2_1", "2_2", "2_3", "3_0", "4_0", "5_0", "6_0", "7_0", "8_0", "9_0", "10_0", "11_0"})
        hands[portal.places().table(table)->players[0].seat].append(*PortalCard::fromText(QString::fromLatin1(text)));
    portal.tables().matches().fixDeal(tienLen, hands);
    portal.tables().matches().setPace(50);
    ASSERT_EQ(join(lan, table), 0);
    const std::optional<RawClient::Frame> end = lan.await(true, 10, 15000);
    ASSERT_TRUE(end);
    EXPECT_EQ(end->body.value("reason").toInt(), 2);
    // Thirteen stakes of 100 are 1300. The 5 % fee on that is 65 and comes out of the winner's
    // side alone, so lan ends at 48 700 and minh at 101 235.
    EXPECT_EQ(gold("lan"), 50'000 - 1300);
    EXPECT_EQ(gold("minh"), 100'000 + 1300 - 65) << "the house takes its 5 %";
    expectBookWhole();
}

// For a factor n, most / n + 1 is the smallest stake whose n-fold no longer fits. The cases use
// that bound or a larger stake, so a rule that multiplied without checking would return a wrapped
// amount instead of an invalid one.
TEST(HostileSums, ARuleWhoseSumWouldNotFitGivesNoDueAndTheSettlementRefusesIt)
{
    SheddingGame::End end{.order = {1, 2, 3}, .winner = 1, .bet = most / 10 + 1, .dealt = true};
    const auto winnersDue = [](const SheddingGame::Reckoning& reckoning) { return reckoning.dues.last().due; };
    SheddingGame::End samEnd = end;
    // The same end with the dealt win switched off and the winner as declarer, so that the
    // declaration is what gets reckoned.
    samEnd.dealt = false;
    samEnd.declarer = 1;
    const XiDachRules::Value fiveCards{XiDachRules::Type::NguLinh, 20}, plain{XiDachRules::Type::Plain, 17};
    const QList<qint32> faces = {0, 0, 0, 0};
    // The winning pot is looked up from the rules for these faces, so the case does not depend on
    // how pots are numbered.
    const qint32 winning = XocDiaRules::game.wins(faces).value(0).pot;
    const RuleSum cases[] = {
        {"Tiến Lên's dealt win of 13 stakes", winnersDue(TienLenGame::reckon(end))},
        {"Sâm's declaration of 20 stakes", winnersDue(SamGame::reckon(samEnd))},
        {"Xì Dách's five cards at twice the stake", XiDachRules::due(fiveCards, plain, most / 2 + 1)},
        {"Mậu Binh's chi", MauBinhRules::chipChange(most / 10 + 1, 12)},
        {"a dealer pot's rate", DealerRules::due(XocDiaRules::game, faces, winning, most / 2 + 1, winning, 3)},
        {"a roulette number's 36 stakes", RouletteRules::returns({.numbers = {17}, .stake = most / 36 + 1, .kind = 0}, 17)},
    };
    for (const RuleSum& c : cases)
        EXPECT_FALSE(c.due.valid()) << c.what;

    // The settlement: a due that is none, and balances that a true change would carry past the range.
    QTemporaryDir dir;
    AccountBook book(dir.filePath(QStringLiteral("accounts.sqlite")), 1000);
    const auto minh = book.create(QStringLiteral("minh"), QStringLiteral("secret"), {}, 100'000);
    const auto lan = book.create(QStringLiteral("lan"), QStringLiteral("secret"), {}, 3000);
    ASSERT_TRUE(minh && lan);
    PortalPlaces::Table table{.id = 4, .lobbyId = 7, .bet = 1000, .seats = 4};
    table.players = {{.session = 1, .accountId = minh->id, .username = QStringLiteral("minh")},
                     {.session = 2, .accountId = lan->id, .username = QStringLiteral("lan")}};
    MatchSettlement settlement(book);
    // One bad due refuses the whole settlement, even though lan could pay his 3000. In the next
    // call the smallest qint64 has no positive counterpart, so negating it would overflow. The
    // balances read afterwards show that neither call moved anything.
    EXPECT_FALSE(settlement.settle(table, {{minh->id, Chips::none()}, {lan->id, -3000}}));
    EXPECT_FALSE(settlement.settle(table, {{minh->id, 3000}, {lan->id, std::numeric_limits<qint64>::min()}}));
    EXPECT_EQ(book.find(QStringLiteral("minh"))->gold, 100'000);
    EXPECT_EQ(book.find(QStringLiteral("lan"))->gold, 3000);
    EXPECT_EQ(book.audit(), QString());
    // Each entry gives an id, a due and a balance. The winner's most - 10 leaves room for only 10
    // more.
    EXPECT_FALSE(MatchSettlement::divide({{1, most, most - 10}, {2, -100, 100}}, 1000))
        << "the winner's balance would pass the range";
    EXPECT_FALSE(MatchSettlement::divide({{1, most, 0}, {2, most, 0}, {3, -100, 100}}, 1000)) << "the claims wrap";
    const std::optional<MatchSettlement::Outcome> sound = MatchSettlement::divide({{1, most, 0}, {2, -most, most}}, 1000);
    ASSERT_TRUE(sound) << "the largest amount that fits moves whole";
    EXPECT_EQ(sound->changeOf(2), -most);
    // What the winner gains and the fee together equal what the loser paid, so no chip appears or
    // vanishes even at the limit.
    EXPECT_EQ(sound->changeOf(1) + sound->fee, most);
}
