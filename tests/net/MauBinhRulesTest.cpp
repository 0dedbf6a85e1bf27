#include "MauBinhRules.h"
#include "PortalCards.h"

#include <algorithm>
#include <gtest/gtest.h>
#include <map>
#include <random>

using MauBinhRules::Kind;

namespace {
/// Chi written one after another, split by "/".
QList<QList<PortalCard>> suites(const QString& texts)
{
    QList<QList<PortalCard>> chi;
    for (const QString& part : texts.split('/'))
        chi.append(cards(part));
    return chi;
}

struct KindCase {
    const char* chi;
    Kind kind;
};
constexpr KindCase kindCases[] = {
    {"10_0 11_3 12_2 13_1 1_0", Kind::Straight},       {"1_0 2_3 3_2 4_1 5_0", Kind::Straight},
    {"12_0 13_3 1_2 2_1 3_0", Kind::HighCard},         {"2_0 3_0 4_0 5_0 1_0", Kind::StraightFlush},
    {"2_0 7_0 9_0 11_0 13_0", Kind::Flush},            {"1_0 1_1 1_2 13_0 13_1", Kind::FullHouse},
    {"13_0 13_1 13_2 13_3 1_0", Kind::Four},           {"13_0 13_1 5_2 5_3 9_0", Kind::TwoPairs},
    {"9_0 2_1 9_1 4_0 9_2", Kind::Three},              {"13_0 5_2 13_3", Kind::Pair},
    {"13_0 13_1 13_2", Kind::Three},
    // Three cards are never a straight or a flush.
    {"5_0 6_0 7_0", Kind::HighCard},                   {"12_1 13_1 1_1", Kind::HighCard},
};

struct OrderCase {
    const char* stronger;
    const char* weaker;
};
constexpr OrderCase orderCases[] = {
    // The ace is high in every straight; A-2-3-4-5 sits between 9-K and 10-A.
    {"1_0 2_3 3_2 4_1 5_0", "9_0 10_1 11_2 12_3 13_0"}, {"10_0 11_3 12_2 13_1 1_0", "1_0 2_3 3_2 4_1 5_0"},
    {"1_2 2_2 3_2 4_2 5_2", "9_1 10_1 11_1 12_1 13_1"}, {"10_3 11_3 12_3 13_3 1_3", "1_2 2_2 3_2 4_2 5_2"},
    {"2_0 2_1 3_2", "12_0 13_3 1_2 2_1 3_0"},
    {"8_1 3_2 2_3", "5_0 6_0 7_0"},
    // A five-card chi with the same top cards as a three-card one is the stronger.
    {"13_0 13_1 9_2 5_3 2_0", "13_2 13_3 5_0"}, {"1_0 13_1 12_2 11_3 9_0", "1_1 13_2 12_3"},
    // The top cards decide before the count of cards.
    {"1_0 13_1 12_2", "1_1 13_2 11_3 10_0 9_1"},
    {"1_0 1_1 1_2 1_3 13_0", "13_1 13_2 13_3 13_0 1_0"}, {"1_0 1_1 1_2 13_0 13_1", "13_2 13_3 13_0 1_2 1_3"},
    {"13_0 13_1 5_2 5_3 9_0", "13_2 13_3 5_0 5_1 8_0"}, {"2_0 2_1 2_2", "1_0 1_1 13_0 13_1 12_0"},
    {"2_0 7_0 9_0 11_0 13_0", "1_0 2_3 3_2 4_1 5_0"}, {"2_1 2_2 2_3 3_0 3_1", "1_0 7_0 9_0 11_0 13_0"},
    {"2_0 2_1 2_2 2_3 3_0", "1_0 1_1 1_2 13_0 13_1"}, {"2_0 3_0 4_0 5_0 6_0", "1_0 1_1 1_2 1_3 13_0"},
};

constexpr OrderCase equalCases[] = {
    {"10_0 11_3 12_2 13_1 1_0", "10_1 11_2 12_3 13_0 1_3"},
    {"4_0 4_1 9_2", "4_2 9_0 4_3"},
    // A three is told by its rank alone.
    {"9_0 9_1 9_2 4_0 2_1", "9_3 9_1 9_2 13_0 12_1"}, {"9_0 9_1 9_2", "9_0 9_1 9_2 4_0 2_1"},
};
}  // namespace

TEST(MauBinhRules, EachChiIsOfItsKindAndThreeCardsNeverRunOrFlush)
{
    for (const KindCase& c : kindCases)
        EXPECT_EQ(MauBinhRules::strength(cards(c.chi)).kind, c.kind) << c.chi;
}

TEST(MauBinhRules, ChiAreOrderedByKindThenByTheirCardsWithAcesHigh)
{
    for (const OrderCase& c : orderCases) {
        const QList<PortalCard> stronger = cards(c.stronger), weaker = cards(c.weaker);
        EXPECT_GT(MauBinhRules::strength(stronger), MauBinhRules::strength(weaker)) << c.stronger << " over " << c.weaker;
        QList<PortalCard> shuffled = stronger;
        std::reverse(shuffled.begin(), shuffled.end());
        EXPECT_EQ(MauBinhRules::strength(shuffled), MauBinhRules::strength(stronger)) << "the order of the cards";
    }
    for (const OrderCase& c : equalCases)
        EXPECT_EQ(MauBinhRules::strength(cards(c.stronger)), MauBinhRules::strength(cards(c.weaker)))
            << c.stronger << " and " << c.weaker;
}

TEST(MauBinhRules, AnArrangementIsTheWholeHandInFiveFiveAndThreeAndSoundWhenEachChiHoldsTheNext)
{
    const QList<PortalCard> hand = cards("1_0 1_1 9_0 9_1 9_2 2_3 3_3 4_3 5_3 6_3 12_0 12_1 7_2");
    struct Case {
        const char* suites;
        bool arranges;
        bool sound;
    };
    const Case cases[] = {
        {"2_3 3_3 4_3 5_3 6_3 / 9_0 9_1 9_2 12_0 12_1 / 1_0 1_1 7_2", true, true},
        // Chi 1 and chi 2 swapped: the full house over the straight flush.
        {"9_0 9_1 9_2 12_0 12_1 / 2_3 3_3 4_3 5_3 6_3 / 1_0 1_1 7_2", true, false},
        // A three in chi 3 over chi 2's two pairs.
        {"2_3 3_3 4_3 5_3 6_3 / 12_0 12_1 1_0 1_1 7_2 / 9_0 9_1 9_2", true, false},
        {"2_3 3_3 4_3 5_3 6_3 / 1_0 1_1 7_2 / 9_0 9_1 9_2 12_0 12_1", false, false},
        // A card twice and one left out, or one that was never dealt.
        {"2_3 3_3 4_3 5_3 6_3 / 9_0 9_1 9_2 7_2 3_3 / 1_0 1_1 12_0", false, true},
        {"2_3 3_3 4_3 5_3 6_3 / 9_0 9_1 9_2 12_0 12_1 / 1_0 1_1 7_3", false, true},
        {"2_3 3_3 4_3 5_3 6_3 / 9_0 9_1 9_2 12_0 12_1", false, false},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(MauBinhRules::arranges(hand, suites(c.suites)), c.arranges) << c.suites;
        EXPECT_EQ(MauBinhRules::sound(suites(c.suites)), c.sound) << c.suites;
    }
    EXPECT_FALSE(MauBinhRules::arranges(hand, MauBinhRules::asDealt(hand.mid(0, 12))));
    EXPECT_TRUE(MauBinhRules::arranges(hand, MauBinhRules::asDealt(hand)));
    EXPECT_TRUE(MauBinhRules::sound(suites("10_0 11_3 12_2 13_1 1_0 / 10_1 11_2 12_3 13_0 1_3 / 2_0 2_1 3_0")))
        << "equal chi stand";
}

TEST(MauBinhRules, BotsLayTheStrongestFiveFirstKeepingTheirHighCardsAndAlwaysSound)
{
    const QList<PortalCard> hand = cards("13_0 9_0 1_1 9_1 3_1 9_2 4_2 9_3 5_3 2_0 6_0 12_2 7_1");
    EXPECT_EQ(MauBinhRules::botArrange(hand), suites("9_0 9_1 9_2 9_3 2_0 / 3_1 4_2 5_3 6_0 7_1 / 13_0 1_1 12_2"));

    std::mt19937 random(28);
    for (int deal = 0; deal < 200; ++deal) {
        QList<PortalCard> deck = PortalCard::deck();
        std::shuffle(deck.begin(), deck.end(), random);
        const QList<PortalCard> dealt = deck.mid(0, MauBinhRules::handSize);
        const QList<QList<PortalCard>> laid = MauBinhRules::botArrange(dealt);
        ASSERT_TRUE(MauBinhRules::arranges(dealt, laid)) << deal;
        ASSERT_TRUE(MauBinhRules::sound(laid)) << deal;
    }
}

TEST(MauBinhRules, SpecialHandsAreNamedByEveryShapeTheyHave)
{
    struct Case {
        const char* hand;
        QStringList flags;
    };
    const Case cases[] = {
        {"1_0 2_1 3_2 4_3 5_0 6_1 7_2 8_3 9_0 10_1 11_2 12_3 13_0", {"sanh_rong", "ba_sanh"}},
        // Ten spades share out as two flushes of five.
        {"1_0 2_0 3_0 5_0 7_0 8_0 9_0 11_0 12_0 13_0 1_3 5_3 9_3", {"ba_thung"}},
        {"1_0 3_0 5_0 7_0 9_0 2_1 4_1 6_1 8_1 10_1 1_3 5_3 9_3", {"ba_thung"}},
        {"1_0 3_0 5_0 7_0 2_1 4_1 6_1 8_1 10_1 1_3 5_3 9_3 13_3", {}},
        {"2_2 4_2 6_2 8_2 10_2 12_2 2_3 5_3 7_3 9_3 11_3 13_3 1_0", {"muoi2do_1den"}},
        {"1_0 2_0 3_0 4_0 5_0 6_0 7_0 1_1 2_1 3_1 9_1 11_1 13_1", {"muoiba_laden"}},
        {"1_2 2_2 3_2 4_2 5_2 6_2 7_2 1_3 2_3 3_3 9_3 11_3 13_3", {"muoiba_lado"}},
        {"1_0 2_0 3_0 4_0 5_0 6_0 7_0 1_1 2_1 3_1 9_1 11_1 13_3", {"muoi2den_1do"}},
        // The ace at both ends, and a run of three for the last chi.
        {"1_0 2_1 3_2 4_3 5_0 9_1 10_2 11_3 12_0 13_1 12_2 13_3 1_1", {"ba_sanh"}},
        {"1_0 2_1 3_2 4_3 5_0 9_1 10_2 11_3 12_0 13_1 12_2 13_3 2_2", {}},
        // A four counts as two pairs, a three as one.
        {"9_0 9_1 9_2 9_3 2_0 2_1 4_0 4_2 6_1 6_3 11_0 11_2 13_3", {"sau_doi"}},
        {"2_0 2_1 2_2 4_0 4_2 6_1 6_3 8_0 8_1 10_0 10_2 12_1 12_3", {"sau_doi"}},
        {"2_0 2_1 4_0 4_2 6_1 6_3 8_0 8_1 10_0 10_2 12_1 13_3 1_2", {}},
        {"1_0 2_1 3_2 4_3 5_0 6_1 7_2 8_3 9_0 10_1 11_2 12_3", {}},
    };
    for (const Case& c : cases)
        EXPECT_EQ(MauBinhRules::specials(cards(c.hand)), c.flags) << c.hand;
}

namespace {
/// Players of the compare. A takes chi 1 and 2 from B and loses chi 3; both
/// take all three from C; D has B's chi 1 and less on the others; L and M are
/// lủng; S was dealt a special hand.
const std::map<char, MauBinhRules::Player>& fixture()
{
    static const std::map<char, MauBinhRules::Player> players{
        {'A', {suites("9_0 9_1 9_2 9_3 2_0 / 3_1 6_1 8_1 11_1 13_1 / 3_2 3_3 4_1")}},
        {'B', {suites("4_0 5_1 6_2 7_3 8_0 / 10_0 10_2 12_0 12_3 2_1 / 13_0 13_2 3_0")}},
        {'C', {suites("2_2 2_3 5_0 6_0 7_0 / 1_3 10_3 8_2 6_3 4_2 / 12_1 11_2 5_2")}},
        {'D', {suites("4_1 5_2 6_3 7_0 8_1 / 10_1 10_3 11_0 11_2 2_2 / 12_2 12_1 3_1")}},
        {'L', {suites("2_0 4_1 6_2 8_3 10_0 / 11_0 11_1 3_1 5_1 7_1 / 12_0 1_1 9_2")}},
        {'M', {suites("3_0 5_1 7_2 9_3 11_0 / 1_2 1_3 2_1 4_3 6_1 / 12_2 13_3 8_1")}},
        {'S', {suites("2_0 4_1 6_2 8_3 10_0 / 11_0 11_1 3_1 5_1 7_1 / 12_0 1_1 9_2"), true}},
    };
    return players;
}
}  // namespace

TEST(MauBinhRules, ChiAreTakenPairByPairDoubledForAllThreeAndSixByASpecialHand)
{
    struct Case {
        const char* table;
        std::vector<std::array<int, 3>> taken;
        /// Each player's marks: L sập làng, H sập hầm, b lủng, m mậu binh, - none.
        const char* marks;
    };
    const Case cases[] = {
        {"AB", {{1, 1, -1}, {-1, -1, 1}}, "- -"},
        {"AC", {{2, 2, 2}, {-2, -2, -2}}, "L H"},
        {"ABC", {{3, 3, 1}, {1, 1, 3}, {-4, -4, -4}}, "- - H"},
        {"BD", {{0, 1, 1}, {0, -1, -1}}, "- -"},
        {"AL", {{2, 2, 2}, {-2, -2, -2}}, "L bH"},
        {"LM", {{0, 0, 0}, {0, 0, 0}}, "b b"},
        {"ALM", {{4, 4, 4}, {-2, -2, -2}, {-2, -2, -2}}, "L b b"},
        // A special hand is not compared: its six are no sweep, of it or of others.
        {"SAL", {{4, 4, 4}, {0, 0, 0}, {-4, -4, -4}}, "m - b"},
        {"SSA", {{2, 2, 2}, {2, 2, 2}, {-4, -4, -4}}, "m m -"},
        {"A", {{0, 0, 0}}, "-"},
    };
    for (const Case& c : cases) {
        QList<MauBinhRules::Player> players;
        for (const char* seat = c.table; *seat; ++seat)
            players.append(fixture().at(*seat));
        const QList<MauBinhRules::Outcome> outcomes = MauBinhRules::settle(players);
        const QStringList marks = QString::fromLatin1(c.marks).split(' ');
        ASSERT_EQ(outcomes.size(), players.size());
        for (qsizetype i = 0; i < outcomes.size(); ++i) {
            const MauBinhRules::Outcome& o = outcomes[i];
            const std::array<int, 3> taken = c.taken[static_cast<size_t>(i)];
            EXPECT_EQ(o.taken, taken) << c.table << " seat " << i;
            EXPECT_EQ(o.net, taken[0] + taken[1] + taken[2]) << c.table << " seat " << i;
            QString got;
            got += o.sapLang ? "L" : "";
            got += o.binhLung ? "b" : "";
            got += o.sapHam ? "H" : "";
            got += o.mauBinh ? "m" : "";
            EXPECT_EQ(got.isEmpty() ? QStringLiteral("-") : got, marks.value(i)) << c.table << " seat " << i;
        }
    }
}

TEST(MauBinhRules, EveryDealSettlesToZeroChiByChi)
{
    std::mt19937 random(13);
    for (int deal = 0; deal < 100; ++deal) {
        QList<PortalCard> deck = PortalCard::deck();
        std::shuffle(deck.begin(), deck.end(), random);
        QList<MauBinhRules::Player> players;
        for (int seat = 0; seat < 4; ++seat) {
            const QList<PortalCard> hand = deck.mid(seat * MauBinhRules::handSize, MauBinhRules::handSize);
            // Half the table lays out as bots do, the other half stays silent with its cards as dealt.
            players.append({seat % 2 ? MauBinhRules::botArrange(hand) : MauBinhRules::asDealt(hand),
                            deal % 10 == seat || !MauBinhRules::specials(hand).isEmpty()});
        }
        std::array<int, 3> sums{};
        int nets = 0;
        for (const MauBinhRules::Outcome& outcome : MauBinhRules::settle(players)) {
            for (int chi = 0; chi < 3; ++chi)
                sums[chi] += outcome.taken[chi];
            nets += outcome.net;
        }
        EXPECT_EQ(sums, (std::array<int, 3>{})) << deal;
        EXPECT_EQ(nets, 0) << deal;
    }
}
