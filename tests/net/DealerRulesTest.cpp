/*
 * Checks the rules of the three house games directly, with no table, clock or account: what a
 * stake on a pot gains or loses for a throw, what the throw tells the players, and which throws a
 * game accepts. Each game is a DealerRules::Game handed to the same shared functions, so one list
 * of cases covers the payouts of all three.
 */
#include "dealer/BauCuaRules.h"
#include "dealer/TaiXiuRules.h"
#include "dealer/XocDiaRules.h"

#include <QJsonArray>
#include <gtest/gtest.h>

namespace {
struct Odds {
    const char* game;
    const DealerRules::Game* rules;
    // One entry for each coin or die: 0 for white and 1 for red, or 1 to 6.
    QList<qint32> faces;
    qint32 pot;
    // The net change, without the stake itself: a 1:1 pot gives 1000 and a lost one -1000.
    qint64 change;  // of a stake of 1 000
    qint32 luckyPot = 0;
    // Multiplies a win on luckyPot: two Gà at rate 2 make 2 x 2000 = 4000, while a losing stake on
    // the lucky pot still costs just 1000. The default of 1 leaves the plain cases as they are.
    qint64 lucky = 1;
};
}  // namespace

TEST(DealerRules, EachPotKindPaysItsRateAndLosesItsStake)
{
    const Odds cases[] = {
        // Xóc Đĩa: the main pots 1:1, the three-and-one pots 1:3, the four-alike pots 1:12.
        {"4 white: Chẵn", &XocDiaRules::game, {0, 0, 0, 0}, XocDiaRules::chan, 1000},
        {"4 white: 4T", &XocDiaRules::game, {0, 0, 0, 0}, XocDiaRules::fourWhite, 12000},
        {"4 white: Lẻ", &XocDiaRules::game, {0, 0, 0, 0}, XocDiaRules::le, -1000},
        {"1 red: Lẻ", &XocDiaRules::game, {0, 1, 0, 0}, XocDiaRules::le, 1000},
        {"1 red: 3T1Đ", &XocDiaRules::game, {0, 1, 0, 0}, XocDiaRules::oneRed, 3000},
        {"2 red: no side pot", &XocDiaRules::game, {1, 1, 0, 0}, XocDiaRules::oneRed, -1000},
        {"2 red: Chẵn", &XocDiaRules::game, {1, 0, 1, 0}, XocDiaRules::chan, 1000},
        {"3 red: 3Đ1T", &XocDiaRules::game, {1, 1, 0, 1}, XocDiaRules::threeRed, 3000},
        {"4 red: 4Đ", &XocDiaRules::game, {1, 1, 1, 1}, XocDiaRules::fourRed, 12000},
        {"4 red: 4T", &XocDiaRules::game, {1, 1, 1, 1}, XocDiaRules::fourWhite, -1000},
        {"lucky Lẻ at 3", &XocDiaRules::game, {0, 1, 0, 0}, XocDiaRules::le, 3000, XocDiaRules::le, 3},
        // Bầu Cua: as many times as dice show the pot.
        {"two Gà", &BauCuaRules::game, {3, 3, 5}, 3, 2000},
        {"one Cua", &BauCuaRules::game, {3, 3, 5}, 5, 1000},
        {"no Hươu", &BauCuaRules::game, {3, 3, 5}, 1, -1000},
        {"three Tôm", &BauCuaRules::game, {6, 6, 6}, 6, 3000},
        {"lucky Gà at 2", &BauCuaRules::game, {3, 3, 5}, 3, 4000, 3, 2},
        {"lucky on a loser", &BauCuaRules::game, {3, 3, 5}, 1, -1000, 1, 2},
        // Tài Xỉu: 11 to 18 is Tài.
        {"15 Tài", &TaiXiuRules::game, {4, 5, 6}, TaiXiuRules::tai, 1000},
        {"15 not Xỉu", &TaiXiuRules::game, {4, 5, 6}, TaiXiuRules::xiu, -1000},
        {"11 Tài", &TaiXiuRules::game, {3, 4, 4}, TaiXiuRules::tai, 1000},
        {"10 Xỉu", &TaiXiuRules::game, {2, 4, 4}, TaiXiuRules::xiu, 1000},
    };
    // The cases share this one line, so the streamed name is what tells which of them failed.
    for (const Odds& c : cases)
        EXPECT_EQ(DealerRules::due(*c.rules, c.faces, c.pot, 1000, c.luckyPot, c.lucky), c.change) << c.game;
}

TEST(DealerRules, TheBowlTellsTheWinningPotsAndTheThrowsAreTheGamesOwn)
{
    // Three reds are an odd count, so the main pot is Lẻ, and three of one colour also win a side
    // pot.
    const QJsonObject coins = XocDiaRules::game.vi({1, 1, 0, 1});
    EXPECT_EQ(coins[QLatin1String("mainPot")], XocDiaRules::le);
    EXPECT_EQ(coins[QLatin1String("smallPot")], XocDiaRules::threeRed);
    EXPECT_EQ(XocDiaRules::game.vi({1, 0, 0, 1})[QLatin1String("smallPot")], 0) << "two of each: no side pot";
    // 4 + 5 + 6 = 15 is Tài, so the entry at index 1 is set and the one for Xỉu at index 0 is not.
    const QJsonObject dice = TaiXiuRules::game.vi({4, 5, 6});
    EXPECT_EQ(dice[QLatin1String("results")].toArray(), (QJsonArray{0, 1})) << "by the bets' pots, Xỉu first";
    EXPECT_EQ(dice[QLatin1String("mainPot")], TaiXiuRules::tai);

    // A throw fits with the game's own number of faces, each in its range: four coins of 0 or 1,
    // or three dice from 1 to 6.
    EXPECT_TRUE(DealerRules::fits(XocDiaRules::game, {1, 1, 0, 1}));
    EXPECT_FALSE(DealerRules::fits(XocDiaRules::game, {1, 1, 2, 1}));
    EXPECT_FALSE(DealerRules::fits(BauCuaRules::game, {3, 3}));
    EXPECT_FALSE(DealerRules::fits(TaiXiuRules::game, {0, 3, 5}));
    // The fixed seed repeats the same throws in every run, so a failure can be reproduced. Only
    // their validity is checked, not how evenly the faces fall.
    QRandomGenerator dice7(7);
    for (int i = 0; i < 50; ++i) {
        EXPECT_TRUE(DealerRules::fits(XocDiaRules::game, DealerRules::toss(XocDiaRules::game, dice7)));
        EXPECT_TRUE(DealerRules::fits(BauCuaRules::game, DealerRules::toss(BauCuaRules::game, dice7)));
    }
}
