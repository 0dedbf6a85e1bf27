#include "PokerRules.h"
#include "PortalCards.h"

#include <gtest/gtest.h>

using PokerRules::Type;

namespace {
QList<PortalCard> hand(const char* texts) { return cards(QString::fromLatin1(texts)); }

struct TypeCase {
    const char* seven;
    Type type;
    /// The best five, in any order.
    const char* best;
};
const TypeCase typeCases[] = {
    {"1_0 13_1 9_2 7_3 5_0 3_1 2_2", Type::MauThau, "1_0 13_1 9_2 7_3 5_0"},
    {"4_0 4_1 9_2 7_3 5_0 3_1 12_2", Type::Doi, "4_0 4_1 12_2 9_2 7_3"},
    {"4_0 4_1 9_2 9_3 5_0 5_1 12_2", Type::Thu, "9_2 9_3 5_0 5_1 12_2"},
    {"7_0 7_1 7_2 1_3 5_0 3_1 12_2", Type::SamCo, "7_0 7_1 7_2 1_3 12_2"},
    {"5_0 6_1 7_2 8_3 9_0 9_1 2_2", Type::Sanh, "5_0 6_1 7_2 8_3 9_0"},
    {"1_0 2_1 3_2 4_3 5_0 13_1 13_2", Type::SanhHa, "1_0 2_1 3_2 4_3 5_0"},
    {"10_0 11_1 12_2 13_3 1_0 4_1 4_2", Type::SanhThuong, "10_0 11_1 12_2 13_3 1_0"},
    // A sixth card of the suit and a straight beside the flush: the flush's five highest.
    {"2_3 6_3 9_3 11_3 13_3 4_3 5_0", Type::Thung, "6_3 9_3 11_3 13_3 4_3"},
    {"8_0 8_1 8_2 3_3 3_0 3_1 1_2", Type::CuLu, "8_0 8_1 8_2 3_3 3_0"},
    {"9_0 9_1 9_2 9_3 13_0 3_1 2_2", Type::TuQuy, "9_0 9_1 9_2 9_3 13_0"},
    {"1_0 1_1 1_2 1_3 13_0 13_1 2_2", Type::TuQuyA, "1_0 1_1 1_2 1_3 13_0"},
    {"5_2 6_2 7_2 8_2 9_2 10_2 1_1", Type::ThungPhaSanh, "6_2 7_2 8_2 9_2 10_2"},
    {"1_1 2_1 3_1 4_1 5_1 6_0 13_3", Type::ThungPhaSanhHa, "1_1 2_1 3_1 4_1 5_1"},
    {"10_3 11_3 12_3 13_3 1_3 1_0 1_1", Type::ThungPhaSanhThuong, "10_3 11_3 12_3 13_3 1_3"},
    // Before the flop only a pair counts.
    {"12_0 12_2", Type::Doi, "12_0 12_2"},
    {"12_0 13_0", Type::MauThau, "12_0 13_0"},
};

struct OrderCase {
    const char* stronger;
    const char* weaker;
};
const OrderCase orderCases[] = {
    {"2_0 3_1 4_2 5_3 6_0", "1_0 2_1 3_2 4_3 5_0"},        // a six-high straight over the wheel
    {"1_0 1_1 1_2 1_3 13_0", "13_0 13_1 13_2 13_3 1_0"},   // four aces over four kings
    {"1_1 2_1 3_1 4_1 5_1", "1_0 1_1 1_2 1_3 13_0"},       // the lowest straight flush over four aces
    {"4_0 4_1 1_2 9_3 7_0", "4_2 4_3 13_2 9_0 7_1"},       // the kicker
    {"9_0 9_1 5_2 5_3 3_0", "9_2 9_3 4_0 4_1 13_0"},       // the second pair before the kicker
    {"3_0 3_1 3_2 2_0 2_1", "1_0 13_0 9_0 5_0 3_0"},       // a full house over a flush
};

PokerRules::Stack stack(qint32 id, qint64 bet, bool folded, const char* seven)
{
    return {id, bet, folded, PokerRules::best(hand(seven))};
}

qint64 sum(const QList<PokerRules::Pot>& pots)
{
    qint64 total = 0;
    for (const PokerRules::Pot& pot : pots)
        total += pot.totalKoins;
    return total;
}
}  // namespace

TEST(PokerRules, SevenCardsGiveTheirTypeAndTheirBestFive)
{
    for (const TypeCase& c : typeCases) {
        const PokerRules::Hand best = PokerRules::best(hand(c.seven));
        EXPECT_EQ(best.type, c.type) << c.seven;
        QList<PortalCard> want = hand(c.best);
        EXPECT_EQ(best.best.size(), want.size()) << c.seven;
        for (const PortalCard& card : want)
            EXPECT_TRUE(best.best.contains(card)) << c.seven << " lacks " << card.text().toStdString();
    }
}

TEST(PokerRules, CategoriesThenRanksOrderTheHandsAndSuitsTie)
{
    for (const OrderCase& c : orderCases)
        EXPECT_GT(PokerRules::best(hand(c.stronger)), PokerRules::best(hand(c.weaker))) << c.stronger << " over " << c.weaker;
    EXPECT_EQ(PokerRules::best(hand("1_0 13_1 9_2 7_3 5_0")), PokerRules::best(hand("1_3 13_2 9_1 7_0 5_3")));
}

TEST(PokerRules, SidePotsOfThreeAllInsAndAFoldGoToTheBestHandEachCanReach)
{
    // Board 2_0 7_1 9_2 12_3 4_0. Seat 1 all in for 100 with aces, seat 2 all in for 300
    // with kings, seat 3 all in for 600 with queens' set, seat 4 put 800 and folded.
    const QList<PokerRules::Stack> stacks = {
        stack(1, 100, false, "1_0 1_1 2_0 7_1 9_2 12_3 4_0"),
        stack(2, 300, false, "13_0 13_1 2_0 7_1 9_2 12_3 4_0"),
        stack(3, 600, false, "12_0 12_1 2_0 7_1 9_2 12_3 4_0"),
        stack(4, 800, true, "5_0 6_1 2_0 7_1 9_2 12_3 4_0"),
    };
    const QList<PokerRules::Pot> pots = PokerRules::pots(stacks);
    // A pot at each all-in level, the folded 200 above them all with the last; the set takes all three.
    ASSERT_EQ(pots.size(), 3);
    for (const PokerRules::Pot& pot : pots)
        EXPECT_EQ(pot.takenUserId, 3);
    EXPECT_EQ(sum(pots), 100 + 300 + 600 + 800);

    // The aces best: the main pot theirs, each side pot to the best who reached it.
    const QList<PokerRules::Stack> others = {
        stack(1, 100, false, "1_0 1_1 1_2 7_1 9_2 12_3 4_0"),
        stack(2, 300, false, "13_0 13_1 13_2 7_1 9_2 12_3 4_0"),
        stack(3, 600, false, "12_0 12_1 2_0 7_1 9_2 12_3 4_0"),
        stack(4, 800, true, "5_0 6_1 2_0 7_1 9_2 12_3 4_0"),
    };
    const QList<PokerRules::Pot> side = PokerRules::pots(others);
    ASSERT_EQ(side.size(), 3);
    EXPECT_EQ(side[0].takenUserId, 1);
    EXPECT_EQ(side[0].totalKoins, 400);
    EXPECT_EQ(side[1].takenUserId, 2);
    EXPECT_EQ(side[1].totalKoins, 600);
    EXPECT_EQ(side[2].takenUserId, 3);
    EXPECT_EQ(side[2].totalKoins, 600 + 200);
}

TEST(PokerRules, ASplitGivesEachTakerHisPotTheOddChipFirstAndAnUncalledExcessGoesBack)
{
    // One board plays for both; the third folded. Seat 1 is the first after the dealer.
    const QList<PokerRules::Pot> split = PokerRules::pots({
        stack(1, 333, false, "2_0 3_1 10_0 11_1 12_2 13_3 1_0"),
        stack(2, 333, false, "4_2 5_3 10_0 11_1 12_2 13_3 1_0"),
        stack(3, 101, true, "6_2 7_3 10_0 11_1 12_2 13_3 1_0"),
    });
    ASSERT_EQ(split.size(), 2);
    EXPECT_EQ(split[0].takenUserId, 1);
    EXPECT_EQ(split[0].totalKoins, 384);
    EXPECT_EQ(split[1].takenUserId, 2);
    EXPECT_EQ(split[1].totalKoins, 383);

    const QList<PokerRules::Pot> excess = PokerRules::pots({
        stack(1, 500, false, "2_0 3_1 10_0 11_1 12_2 5_3 1_0"),
        stack(2, 200, false, "1_2 1_3 10_0 11_1 12_2 5_3 1_0"),
    });
    ASSERT_EQ(excess.size(), 2);
    EXPECT_EQ(excess[0].takenUserId, 2);
    EXPECT_EQ(excess[0].totalKoins, 400);
    EXPECT_EQ(excess[1].takenUserId, 1);
    EXPECT_EQ(excess[1].totalKoins, 300);
}
