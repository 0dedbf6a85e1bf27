/*
 * Checks XiDachRules against tables of hands: a text such as "10_0 8_1" becomes cards, value gives
 * them a type and a point, and compare, due and mayCheck work on that value, while mayDraw takes
 * the cards themselves. Results are signed from the player's side, with the player's hand passed
 * first.
 */
#include "PortalCards.h"
#include "XiDachRules.h"

#include <gtest/gtest.h>

using XiDachRules::Type;

namespace {
struct ValueCase {
    const char* hand;
    Type type;
    int point;
};
// The number before the underscore is the rank, and ranks 11 to 13 count 10. An ace counts 11 in
// two cards (1 and 9 make 20), 10 or 1 in three (1, 5, 5 make 20, but 1, 8, 6 make 15) and 1 from
// four cards on (1, 2, 3, 4 make 10). Five cards up to 21 are NguLinh, but 6, 7, 4, 3, 2 make 22
// and are Quac.
constexpr ValueCase valueCases[] = {
    {"1_0 1_1", Type::XiBang, 22},           {"1_0 13_1", Type::XiDach, 21},     {"10_2 1_3", Type::XiDach, 21},
    {"1_0 9_1", Type::Plain, 20},            {"1_0 5_1 5_2", Type::Plain, 20},   {"1_0 1_1 9_2", Type::Plain, 20},
    {"1_0 8_1 6_2", Type::Plain, 15},        {"1_0 1_1 1_2", Type::Plain, 21},   {"1_0 2_1 3_2 4_3", Type::Plain, 10},
    {"1_0 2_1 3_2 4_3 5_0", Type::NguLinh, 15}, {"2_0 3_1 4_2 5_3 7_0", Type::NguLinh, 21},
    {"11_0 12_1", Type::Plain, 20},          {"10_0 8_1", Type::Plain, 18},      {"10_0 8_1 5_2", Type::Quac, 23},
    {"6_0 7_1 4_2 3_3 2_0", Type::Quac, 22},
};

struct OrderCase {
    const char* player;
    const char* banker;
    int result;
};
constexpr OrderCase orderCases[] = {
    {"1_0 1_1", "1_2 13_1", 1},          // XÌ BÀNG over XÌ DÁCH
    {"1_0 13_1", "2_0 3_1 4_2 5_3 6_0", 1},  // XÌ DÁCH over NGŨ LINH
    {"2_0 3_1 4_2 5_3 6_0", "10_0 11_1", 1},  // NGŨ LINH over 20
    {"10_0 8_1", "10_1 7_1", 1},         // 18 over 17
    {"10_0 6_1", "10_1 5_1", 1},         // 16 over anything under 16
    {"10_0 5_1", "10_1 2_1", 0},         // under 16 against under 16: a draw
    {"10_0 8_1", "10_1 8_2", 0},         // equal points draw
    {"10_0 8_1 5_2", "10_1 2_1", -1},    // a player over 21 loses to a banker under 16
    {"10_0 8_1 5_2", "10_1 9_1 4_2", 0}, // both over: a draw
    {"10_0 5_1", "10_1 9_1 4_2", 0},     // a banker over 21 only draws with one under 16
    {"10_0 9_1", "10_1 9_1 4_2", 1},     // and loses to one from 16
};
QList<PortalCard> hand(const char* texts) { return cards(QString::fromLatin1(texts)); }
XiDachRules::Value value(const char* texts) { return XiDachRules::value(hand(texts)); }
}  // namespace

TEST(XiDachRules, AcesCountAsTheHandsSizeAllowsAndTypesFollow)
{
    for (const ValueCase& c : valueCases) {
        const XiDachRules::Value v = value(c.hand);
        EXPECT_EQ(v.type, c.type) << c.hand;
        EXPECT_EQ(v.point, c.point) << c.hand;
    }
}

TEST(XiDachRules, HandsOrderByTheirClassAndAWinWithNguLinhOrBetterTakesTwoBets)
{
    for (const OrderCase& c : orderCases) {
        const auto player = value(c.player);
        const auto banker = value(c.banker);
        EXPECT_EQ(XiDachRules::compare(player, banker), c.result) << c.player << " against " << c.banker;
    }
    // The third argument is the bet. 18 over 17 moves it once; 17 against an ace and a 12 costs
    // the player 2000, because the doubling works for the banker's hand too.
    EXPECT_EQ(XiDachRules::due(value("10_0 8_1"), value("10_1 7_1"), 1000), 1000);
    EXPECT_EQ(XiDachRules::due(value("10_0 7_1"), value("1_1 12_1"), 1000), -2000);
    EXPECT_EQ(XiDachRules::due(value("2_0 3_1 4_2 5_3 6_0"), value("10_0 9_1"), 1000), 2000);
    EXPECT_EQ(XiDachRules::due(value("10_0 8_1"), value("10_1 8_2"), 1000), 0);
}

TEST(XiDachRules, TheBankerChecksFromSixteenOrNguLinhAndNobodyDrawsPastFiveOrTwentyOne)
{
    // 15 points are refused in two cards but accepted in five, because the five-card hand is
    // NguLinh.
    EXPECT_FALSE(XiDachRules::mayCheck(value("10_0 5_1")));
    EXPECT_TRUE(XiDachRules::mayCheck(value("10_0 6_1")));
    EXPECT_TRUE(XiDachRules::mayCheck(value("1_0 2_1 3_2 4_3 5_0")));
    EXPECT_TRUE(XiDachRules::mayDraw(hand("10_0 5_1")));
    // The three refusals have different reasons: 21 reached with two cards, five cards held at
    // only 15 points, and 23 points.
    EXPECT_FALSE(XiDachRules::mayDraw(hand("10_0 1_1")));
    EXPECT_FALSE(XiDachRules::mayDraw(hand("1_0 2_1 3_2 4_3 5_0")));
    EXPECT_FALSE(XiDachRules::mayDraw(hand("10_0 8_1 5_2")));
}
