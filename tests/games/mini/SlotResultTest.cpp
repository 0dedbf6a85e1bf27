/*
 * Checks slot pay on fixed grids and against a second rule set, then how a server reply is read.
 * The helper paid() builds a Result, has it calculate over the chosen lines and hands it back for
 * its fields to be compared. The seeded spins run the same faces and lines through Result and
 * SlotRules and demand equal outcomes. The last two cases use SlotGameManager alone, for the coin
 * rains and the JSON.
 */
#include "MiniGameRecords.h"
#include "SlotLine.h"
#include "slot/SlotRules.h"
#include "mini/slot/SlotGameManager.h"

#include <QJsonDocument>
#include <QJsonObject>
#include <gtest/gtest.h>
#include <random>

namespace {
QList<qint32> allLines()
{
    QList<qint32> lines;
    for (int line = 1; line <= 20; ++line)
        lines << line;
    return lines;
}

// Faces and stake must be set before CalculateResult, which is passed the lines alone. The
// EXPECT_TRUE makes a refusal fail the calling test, so grids meant to be refused are calculated
// without this helper.
Result paid(const QList<QList<qint32>>& faces, qint64 bet, const QList<qint32>& lines = allLines())
{
    Result result;
    result.reelSlots.faces = faces;
    result.betChips = bet;
    EXPECT_TRUE(result.CalculateResult(lines));
    return result;
}
}  // namespace

TEST(SlotResultTest, LinesOutOfRangeAreTheLastLine)
{
    for (const int num : {0, 21, -3})
        EXPECT_EQ(SlotLine::GetLine(num)[2].x, 1) << num;
    EXPECT_EQ(SlotLine::GetLine(19)[0].x, 2);
    EXPECT_EQ(SlotLine::GetLine(19)[4].x, 0);
}

TEST(SlotResultTest, PaysALineWinFreeSpinsAndTheFundWithoutAddingAFigureForIt)
{
    // 5s on line 1 pay 3 × 100; 3s on line 3 and on another give one free spin each.
    const Result win = paid({{6, 7, 4, 6, 7}, {5, 5, 5, 2, 4}, {3, 6, 3, 7, 3}}, 100);
    EXPECT_EQ(win.winCash, 300);
    EXPECT_EQ(win.freeSpins, 2);
    EXPECT_FALSE(win.isWinJackpot);
    // Five 1s: the fund is marked won and only the other lines' money is summed.
    const Result fund = paid({{6, 7, 4, 6, 7}, {1, 1, 1, 1, 1}, {7, 6, 5, 7, 4}}, 100);
    EXPECT_TRUE(fund.isWinJackpot);
    EXPECT_EQ(fund.jackpotNum, 1);
    EXPECT_EQ(fund.winCash, 8000);
    // A free-spin line of five adds fifteen, not one.
    EXPECT_EQ(paid({{3, 3, 3, 3, 3}, {2, 4, 5, 6, 7}, {4, 5, 6, 7, 2}}, 100, {2}).freeSpins, 15);
    // Only chosen lines count.
    EXPECT_EQ(paid({{6, 7, 4, 6, 7}, {5, 5, 5, 2, 4}, {3, 6, 3, 7, 3}}, 100, {2}).payLines.size(), 0);
}

TEST(SlotResultTest, RefusesFacesOfTheWrongShapeAndSumsPastTheRange)
{
    Result short_;
    short_.reelSlots.faces = {{1, 2, 3, 4, 5}, {1, 2, 3, 4}};
    EXPECT_FALSE(short_.CalculateResult(allLines()));
    Result huge;
    huge.reelSlots.faces = {{2, 2, 2, 2, 2}, {2, 2, 2, 2, 2}, {2, 2, 2, 2, 2}};
    // The stake leaves room for a factor of 1000 in 64 bits, so the sum leaves the range once the
    // twenty lines of five 2s pay more than 1000 stakes together, over 50 a line on average.
    huge.betChips = std::numeric_limits<qint64>::max() / 1000;
    EXPECT_FALSE(huge.CalculateResult(allLines()));
}

TEST(SlotResultTest, TwoHundredSeededSpinsPayAsThePortalsRules)
{
    std::mt19937 reels(18);
    for (int spin = 0; spin < 200; ++spin) {
        const SlotRules::Faces faces = SlotRules::draw(reels);
        QList<qint32> chosen;
        // The lines left out turn with the spin: spin 0 drops 3, 6 and so on to 18 and keeps 14
        // lines, spin 1 drops 2, 5 and so on to 20 and keeps 13.
        for (int line = 1; line <= 20; ++line)
            if ((line + spin) % 3 != 0)
                chosen << line;
        QList<QList<qint32>> rows;
        for (const auto& row : faces)
            rows.append(QList<qint32>(row.begin(), row.end()));
        const Result ours = paid(rows, 1000, chosen);
        const SlotRules::Outcome theirs = SlotRules::evaluate(faces, chosen, 1000);
        ASSERT_EQ(ours.winCash, *theirs.win) << spin;
        ASSERT_EQ(ours.freeSpins, theirs.freeSpins) << spin;
        ASSERT_EQ(ours.isWinJackpot, theirs.wonJackpot) << spin;
        // The sizes must agree before the loop indexes both lists with the same i, hence ASSERT
        // and not EXPECT.
        ASSERT_EQ(ours.payLines.size(), theirs.payLines.size()) << spin;
        for (int i = 0; i < ours.payLines.size(); ++i) {
            EXPECT_EQ(ours.payLines[i].line, theirs.payLines[i].line) << spin;
            EXPECT_EQ(ours.payLines[i].matched, theirs.payLines[i].matched) << spin;
        }
    }
}

TEST(SlotResultTest, CoinRainsFollowTheWinOverTheStake)
{
    // A win of ten stakes gives 4 rains, while two stakes and half a stake both give 1. The last
    // row has no stake to divide by and must give 0.
    const struct {
        qint64 chip, bet;
        int rains;
    } cases[] = {{1000, 100, 4}, {200, 100, 1}, {50, 100, 1}, {300, 0, 0}};
    for (const auto& c : cases)
        EXPECT_EQ(SlotGameManager::coinRains(c.chip, c.bet), c.rains) << c.chip << " on " << c.bet;
}

TEST(SlotResultTest, AReplyWithUnsoundFacesTurnsNoReelButKeepsItsMoney)
{
    const auto reply = [](const char* faces) {
        const QByteArray text = QByteArray(R"({"chips": 98300, "result": {"slots": {"faces": )") + faces
                                + R"(}, "payLines": [{"line": 1, "face": 5, "matched": [5, 6, 7, 99]}, {"line": 40}],)"
                                  R"( "winChips": 300, "betChips": 2000, "freeSpins": 2}})";
        return SlotGameManager::read(QJsonDocument::fromJson(text).object()).value();
    };
    const SlotGameManager::Playback sound = reply("[[6,7,4,6,7],[5,5,5,2,4],[3,6,3,7,3]]");
    EXPECT_EQ(sound.faces.size(), 3);
    EXPECT_EQ(sound.faces[1][0], 5);
    ASSERT_EQ(sound.paylines.size(), 1);
    EXPECT_EQ(sound.paylines[0].matched, (QList<qint32>{5, 6, 7}));
    EXPECT_EQ(sound.userCoin, 98300);
    EXPECT_EQ(sound.freeSpin, 2);
    for (const char* bad : {"[[6,7,4,6,7],[5,5,5,2,4]]", "[[6,7,4,6,7],[5,5,9,2,4],[3,6,3,7,3]]", "[[1,2,3]]", "null"}) {
        const SlotGameManager::Playback unsound = reply(bad);
        EXPECT_TRUE(unsound.faces.isEmpty()) << bad;
        EXPECT_EQ(unsound.chip, 300) << bad;
    }
    EXPECT_FALSE(SlotGameManager::read(QJsonValue(3)).has_value());
}
