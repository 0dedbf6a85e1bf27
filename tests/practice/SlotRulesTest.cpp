#include "slot/SlotRules.h"

#include <gtest/gtest.h>

namespace {
QList<qint32> allLines()
{
    QList<qint32> lines;
    for (qint32 line = 1; line <= SlotRules::lines; ++line)
        lines << line;
    return lines;
}
}  // namespace

TEST(SlotRulesTest, AChosenLinePaysItsCountOfOneSymbolWhereverItLies)
{
    const struct {
        SlotRules::Faces faces;
        QList<qint32> chosen;
        qint64 win;
        qint32 freeSpins;
        bool jackpot;
        QList<qint32> paying;
    } cases[] = {
        // Three 5s on the middle row pay 3 a line; three 3s on lines 3 and 9 give a free spin each.
        {{{{6, 7, 4, 6, 7}, {5, 5, 5, 2, 4}, {3, 6, 3, 7, 3}}}, allLines(), 300, 2, false, {1, 3, 9}},
        // The same faces with only line 1 chosen.
        {{{{6, 7, 4, 6, 7}, {5, 5, 5, 2, 4}, {3, 6, 3, 7, 3}}}, {1}, 300, 0, false, {1}},
        // Five 1s win the fund on line 1 (beside what the 1s pay on the lines through it).
        {{{{6, 7, 4, 6, 7}, {1, 1, 1, 1, 1}, {7, 6, 5, 7, 4}}}, allLines(), 8000, 0, true,
         {1, 4, 5, 13, 14, 15, 16}},
        // Three 7s are a line that pays nothing; five 2s pay 8.000 a line; five 3s fifteen spins.
        {{{{7, 1, 7, 2, 7}, {2, 2, 2, 2, 2}, {3, 3, 3, 3, 3}}}, {2, 1, 3}, 800000, 15, false, {1, 2, 3}},
    };
    for (const auto& c : cases) {
        const SlotRules::Outcome outcome = SlotRules::evaluate(c.faces, c.chosen, 100);
        ASSERT_TRUE(outcome.win.valid());
        EXPECT_EQ(*outcome.win, c.win);
        EXPECT_EQ(outcome.freeSpins, c.freeSpins);
        EXPECT_EQ(outcome.wonJackpot, c.jackpot);
        QList<qint32> paying;
        for (const SlotRules::PayLine& pay : outcome.payLines)
            paying << pay.line;
        EXPECT_EQ(paying, c.paying);
    }
}

TEST(SlotRulesTest, MatchedCellsAreNumberedByRowAndReelInLineOrder)
{
    // Line 9 takes rows 2, 0, 2, 0, 2: its three 3s lie on reels 0, 2 and 4 of the bottom row.
    const SlotRules::Outcome outcome =
        SlotRules::evaluate({{{6, 7, 4, 6, 7}, {5, 5, 5, 2, 4}, {3, 6, 3, 7, 3}}}, {9}, 100);
    ASSERT_EQ(outcome.payLines.size(), 1);
    EXPECT_EQ(outcome.payLines[0].face, 3);
    EXPECT_EQ(outcome.payLines[0].matched, (QList<qint32>{10, 12, 14}));
}

TEST(SlotRulesTest, AWinPastTheRangeIsNoAmount)
{
    const SlotRules::Outcome outcome = SlotRules::evaluate(
        {{{2, 2, 2, 2, 2}, {2, 2, 2, 2, 2}, {2, 2, 2, 2, 2}}}, allLines(), std::numeric_limits<qint64>::max() / 1000);
    EXPECT_FALSE(outcome.win.valid());
}

TEST(SlotRulesTest, LinesAreOneToTwentyEachOnceAndAtLeastOne)
{
    EXPECT_TRUE(SlotRules::soundLines(allLines()));
    EXPECT_TRUE(SlotRules::soundLines({7}));
    for (const QList<qint32>& bad : {QList<qint32>{}, {0}, {21}, {3, 3}, {-1, 2}})
        EXPECT_FALSE(SlotRules::soundLines(bad)) << bad.size();
}

TEST(SlotRulesTest, TheReelsWeighTheCommonSymbolsHeavier)
{
    std::mt19937 reel(7);
    std::array<int, 8> seen{};
    for (int i = 0; i < 2000; ++i) {
        const SlotRules::Faces faces = SlotRules::draw(reel);
        ASSERT_TRUE(SlotRules::soundFaces(faces));
        for (const auto& row : faces)
            for (const qint32 face : row)
                ++seen[face];
    }
    // 30.000 faces weighed 1:1:2:3:4:5:6 of 22: a 1 near 1.364, a 7 near 8.182.
    EXPECT_NEAR(seen[1], 1364, 200);
    EXPECT_NEAR(seen[7], 8182, 400);
    EXPECT_GT(seen[3], seen[2]);
}
