/*
 * Checks how three-card hands are classed and ranked, and how bets are split into pots. Hands are
 * written as rank_suit text, turned into cards and then into a Strength, whose kind and point the
 * first test reads and whose ordering the second compares. The third builds stacks from such
 * strengths and checks each pot's winner and size, and that the pots add up to the bets.
 */
#include "LiengRules.h"
#include "PortalCards.h"

#include <gtest/gtest.h>
#include <numeric>

using LiengRules::Kind;

namespace {
struct KindCase {
    const char* hand;
    Kind kind;
    int point;
};
// Points are the sum of the ranks modulo 10, with the ace as 1 and 10 to king as 0: 9, 8, king
// gives 17, so 7. King, ace, 2 does not wrap into a straight and counts 3, and 10, queen, king is
// no Ảnh because the 10 is not a face card.
constexpr KindCase kindCases[] = {
    {"5_0 5_1 5_3", Kind::Sap, 0},    {"1_0 2_1 3_2", Kind::Lieng, 0}, {"12_0 13_1 1_2", Kind::Lieng, 0},
    {"10_0 11_1 12_2", Kind::Lieng, 0}, {"13_0 1_1 2_2", Kind::Point, 3}, {"11_0 11_1 12_2", Kind::Anh, 0},
    {"9_0 8_1 13_2", Kind::Point, 7}, {"10_0 12_1 13_2", Kind::Point, 0}, {"1_0 1_1 13_2", Kind::Point, 2},
};

struct OrderCase {
    const char* stronger;
    const char* weaker;
};
// 4, 5, 9 adds up to 18 and so holds 8 points, against 17 and 7 for 4, 5, 8. In the last pair the
// 5s are the same card, so the next one down decides: 3_3 over 3_2.
constexpr OrderCase orderCases[] = {
    {"2_0 2_1 2_2", "12_0 13_1 1_2"},   // any Sáp over any Liêng
    {"1_0 2_1 3_2", "13_0 13_1 12_2"},  // the lowest Liêng over Ảnh
    {"11_0 11_1 13_2", "4_0 5_1 9_2"},  // Ảnh over a 9
    {"4_0 5_1 9_2", "4_1 5_0 8_2"},     // 9 over 7
    {"1_0 1_1 1_2", "13_0 13_1 13_2"},  // the ace is high
    {"2_0 3_1 4_2", "1_0 2_1 3_2"},     // A-2-3 is the lowest straight
    {"12_0 13_1 1_2", "11_0 12_1 13_2"},
    {"1_1 3_0 5_0", "13_0 3_1 6_2"},    // equal points: the higher card, ace high
    {"4_1 5_2 9_3", "4_3 5_0 9_1"},     // equal ranks: the suit of the highest card, ♥ over ♣
    {"2_3 3_3 5_1", "2_2 3_2 5_1"},     // then down the hand
};

// A folded stack gets a strength as well, so a case can give it a strong hand and show that it
// wins nothing.
LiengRules::Stack stack(qint32 id, qint64 bet, bool folded, const char* hand)
{
    return {id, bet, folded, LiengRules::strength(cards(QString::fromLatin1(hand)))};
}
}  // namespace

TEST(LiengRules, HandsFallInTheirClassWithTheirPoint)
{
    for (const KindCase& c : kindCases) {
        const LiengRules::Strength s = LiengRules::strength(cards(QString::fromLatin1(c.hand)));
        EXPECT_EQ(s.kind, c.kind) << c.hand;
        EXPECT_EQ(s.point, c.point) << c.hand;
    }
}

TEST(LiengRules, ClassesThenCardsThenSuitsOrderTheHands)
{
    for (const OrderCase& c : orderCases)
        EXPECT_GT(LiengRules::strength(cards(QString::fromLatin1(c.stronger))),
                  LiengRules::strength(cards(QString::fromLatin1(c.weaker))))
            << c.stronger << " over " << c.weaker;
}

TEST(LiengRules, PotsSplitByAllInLevelAndSumToTheBets)
{
    // Seat 1 holds the best hand, 2 the next, 3 the next, 4 the worst.
    const char* best = "5_0 5_1 5_2";
    const char* second = "1_0 2_1 3_2";
    const char* third = "11_0 11_1 13_2";
    const char* worst = "2_3 3_0 5_3";
    // In the third case the level at 2000 takes 4 x 2000 = 8000 for seat 1, and the rest, 3000 +
    // 3000 + 1000 = 7000, goes to seat 3, since seat 4 has folded the better hand. In the fourth,
    // 4000 is the highest bet against seat 2: 1000 + 4000 + 4000 = 9000, and his uncalled 5000
    // forms a second pot.
    const struct {
        const char* what;
        QList<LiengRules::Stack> stacks;
        QList<LiengRules::Pot> pots;
    } cases[] = {
        {"all matched: one pot",
         {stack(1, 3000, false, worst), stack(2, 3000, false, second), stack(3, 3000, false, third)},
         {{2, 9000}}},
        {"a short all-in: the main pot his, the side pot the best of the rest",
         {stack(1, 2000, false, best), stack(2, 5000, false, second), stack(3, 5000, false, third)},
         {{1, 6000}, {2, 6000}}},
        {"a fold's chips go to the pots he reached",
         {stack(1, 2000, false, best), stack(2, 5000, false, worst), stack(3, 5000, false, third),
          stack(4, 3000, true, second)},
         {{1, 8000}, {3, 7000}}},
        {"an uncalled raise comes back as its own pot",
         {stack(1, 1000, true, best), stack(2, 9000, false, worst), stack(3, 4000, true, second)},
         {{2, 9000}, {2, 5000}}},
        {"two all-ins at two levels",
         {stack(1, 1000, false, best), stack(2, 3000, false, second), stack(3, 6000, false, worst),
          stack(4, 6000, false, third)},
         {{1, 4000}, {2, 6000}, {4, 6000}}},
    };
    for (const auto& c : cases) {
        const QList<LiengRules::Pot> pots = LiengRules::pots(c.stacks);
        ASSERT_EQ(pots.size(), c.pots.size()) << c.what;
        qint64 bets = 0, total = 0;
        for (const LiengRules::Stack& s : c.stacks)
            bets += s.bet;
        for (qsizetype i = 0; i < pots.size(); ++i) {
            EXPECT_EQ(pots[i].takenUserId, c.pots[i].takenUserId) << c.what << " pot " << i;
            EXPECT_EQ(pots[i].totalKoins, c.pots[i].totalKoins) << c.what << " pot " << i;
            total += pots[i].totalKoins;
        }
        EXPECT_EQ(total, bets) << c.what;
    }
}
