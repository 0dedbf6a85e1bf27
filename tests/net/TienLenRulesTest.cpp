/*
 * Checks the rules of the two card games without a running match: which play beats which board,
 * what a bot answers from a given hand, and which fixed deals the control accepts. Cards are
 * written as rank_suit, with ace 1, jack to king 11 to 13, and suits 0 to 3. The beats tables hold
 * one line per case, and two tests run through them with the rules of their game.
 */
#include "PortalCards.h"
#include "PracticeControl.h"
#include "SamRules.h"
#include "TienLenRules.h"

#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {
// An empty board stands for leading, where beats only asks whether the play is a legal
// combination.
struct BeatCase {
    const char* play;
    const char* board;
    bool beats;
};
// Ranks go from 3 up to king, ace and 2, and the suit decides between equal ranks: 3_3 beats 3_0.
// Pairs compare by their higher card, so 7_0 7_2 loses to 7_1 7_3. The same card twice, as in 5_0
// 5_0, is no pair.
constexpr BeatCase beatCases[] = {
    {"3_0", "", true},          {"3_0 5_2", "", false},   {"4_0", "3_3", true},     {"3_3", "3_0", true},
    {"3_0", "3_3", false},      {"2_0", "1_3", true},     {"1_3", "2_0", false},    {"13_3", "1_0", false},
    {"7_0 7_2", "6_3 6_1", true}, {"7_0 7_2", "7_1 7_3", false}, {"9_0", "8_0 8_1", false},
    {"5_0 5_1 5_2", "4_0 4_1 4_3", true}, {"5_0 5_1 5_2 5_3", "", true}, {"5_0 5_0", "", false},
    // Runs: three or more, no 2, the ace only at the top; the top card decides.
    {"3_0 4_1 5_2", "", true}, {"12_0 13_1 1_2", "", true}, {"13_0 1_1 2_2", "", false}, {"1_0 2_1 3_2", "", false},
    {"4_0 5_0 6_3", "3_1 4_1 5_3", true}, {"4_0 5_0 6_0", "4_1 5_1 6_3", false}, {"4_0 5_0 6_0 7_0", "3_1 4_1 5_3", false},
    // Runs of pairs, and what cuts a 2.
    {"3_0 3_1 4_0 4_1 5_0 5_1", "", true}, {"3_0 3_1 4_0 4_1", "", false}, {"3_0 3_1 5_0 5_1 6_0 6_1", "", false},
    {"3_0 3_1 4_0 4_1 5_0 5_1", "2_3", true}, {"9_0 9_1 9_2 9_3", "2_3", true}, {"9_0 9_1 9_2 9_3", "1_3", false},
    {"3_0 3_1 4_0 4_1 5_0 5_1", "2_0 2_1", false}, {"3_0 3_1 4_0 4_1 5_0 5_1 6_0 6_1", "2_0 2_1", true},
    {"9_0 9_1 9_2 9_3", "8_0 8_1 8_2 8_3", true},
};

// Here the ace may also open a run, and A-2-3 is then the lowest one, so 2-3-4 beats it. Runs of
// pairs do not exist in this game, even as a lead.
constexpr BeatCase samCases[] = {
    // Ranks alone decide: a same-rank answer never beats.
    {"4_0", "3_3", true}, {"3_3", "3_0", false}, {"2_0", "1_3", true}, {"7_3 7_2", "7_0 7_1", false},
    // Runs from A-2-3 to Q-K-A, never round the corner.
    {"1_0 2_1 3_2", "", true}, {"12_0 13_1 1_2", "", true}, {"13_0 1_1 2_2", "", false},
    {"2_0 3_1 4_2", "1_1 2_2 3_3", true}, {"12_0 13_1 1_2", "11_0 12_1 13_2", true},
    {"3_0 4_1 5_2", "3_1 4_2 5_3", false}, {"3_0 3_1 4_0 4_1 5_0 5_1", "", false},
    // A four cuts a single 2, and nothing else of another kind.
    {"9_0 9_1 9_2 9_3", "2_3", true}, {"9_0 9_1 9_2 9_3", "2_0 2_1", false}, {"9_0 9_1 9_2 9_3", "1_3", false},
};
}  // namespace

TEST(TienLenRules, APlayBeatsTheSameKindAndLengthWithAHigherTopCardOrCutsATwo)
{
    for (const BeatCase& c : beatCases)
        EXPECT_EQ(TienLenRules::beats(cards(c.play), cards(c.board)), c.beats) << c.play << " on " << c.board;
}

TEST(SamRules, RanksAloneDecideAndRunsNeverTurnTheCorner)
{
    for (const BeatCase& c : samCases)
        EXPECT_EQ(SamRules::beats(cards(c.play), cards(c.board)), c.beats) << c.play << " on " << c.board;
}

TEST(TienLenRules, BotsAnswerRunsAndRunsOfPairsWithTheLeastOfTheirKindAndNeverCut)
{
    // The hand has runs and pairs that overlap, so each answer shows which cards are picked.
    // Against 5 to 8 the bot takes 6_1 7_2 8_0 9_2, the lowest suit of each rank. Against pairs of
    // 4, 5 and 6 it must start at 7, having a single 6. Nothing answers jack to king, as it has no
    // queen.
    const QList<PortalCard> hand = cards("5_0 6_1 7_2 7_3 8_0 8_1 9_2 9_3 10_0 10_1 2_2 13_0 13_1");
    EXPECT_EQ(TienLenRules::botPlay(hand, cards("4_0 5_1 6_2")), cards("5_0 6_1 7_2"));
    EXPECT_EQ(TienLenRules::botPlay(hand, cards("5_1 6_2 7_0 8_2")), cards("6_1 7_2 8_0 9_2"));
    EXPECT_EQ(TienLenRules::botPlay(hand, cards("4_0 4_1 5_2 5_3 6_0 6_1")), cards("7_2 7_3 8_0 8_1 9_2 9_3"));
    // The pairs from 7 to 10 would cut this 2, but the bot passes.
    EXPECT_TRUE(TienLenRules::botPlay(hand, cards("2_3")).isEmpty()) << "the run of pairs is kept";
    EXPECT_TRUE(TienLenRules::botPlay(hand, cards("11_0 12_1 13_2")).isEmpty());
}

TEST(SamRules, BotsAnswerWithTheLeastOfTheKindByRank)
{
    // The ace serves at both ends: it stays out of 2-3-4, which answers A-2-3, and closes
    // queen-king-ace, which answers jack to king. As a single it is high, so the lead is the 3. A
    // 9 does get taken out of the four to beat an 8; only the cut on a 2 is declined.
    const QList<PortalCard> hand = cards("1_0 2_1 3_2 4_3 9_0 9_1 9_2 9_3 13_0 12_2");
    EXPECT_EQ(SamRules::botPlay(hand, {}), cards("3_2"));
    EXPECT_EQ(SamRules::botPlay(hand, cards("8_3")), cards("9_0"));
    EXPECT_EQ(SamRules::botPlay(hand, cards("1_1 2_2 3_3")), cards("2_1 3_2 4_3"));
    EXPECT_EQ(SamRules::botPlay(hand, cards("11_0 12_1 13_2")), cards("12_2 13_0 1_0"));
    EXPECT_TRUE(SamRules::botPlay(hand, cards("2_3")).isEmpty()) << "bots keep their four";
}

TEST(TienLenRules, BotsLeadTheirLowestAndAnswerWithTheLeastThatBeatsOrPass)
{
    const QList<PortalCard> hand = cards("2_1 9_0 9_3 4_2 13_0 1_1");
    EXPECT_EQ(TienLenRules::botPlay(hand, {}), cards("4_2"));
    // With no jack or queen in hand, the king is the lowest card above the 10.
    EXPECT_EQ(TienLenRules::botPlay(hand, cards("10_0")), cards("13_0"));
    EXPECT_EQ(TienLenRules::botPlay(hand, cards("8_0 8_1")), cards("9_0 9_3"));
    // His own 2_1 is of a lower suit than 2_3 and cannot beat it.
    EXPECT_TRUE(TienLenRules::botPlay(hand, cards("2_3")).isEmpty());
    EXPECT_TRUE(TienLenRules::botPlay(hand, cards("10_0 10_1 10_2")).isEmpty());
}

TEST(TienLenRules, TheControlFixesADealOnlyWithWholeHandsOfRealCards)
{
    QTemporaryDir folder;
    PracticePortal portal(folder.path());
    PracticeControl control(portal);
    const QString hand = "3_0,4_0,5_0,6_0,7_0,8_0,9_0,10_0,11_0,12_0,13_0,1_0,2_0";
    // Slashes part the hands, and the empty ones after them name no cards for those seats. A hand
    // that is named must be complete: 13 cards pass here, and two cards fail below.
    EXPECT_EQ(control.perform("deal 7 " + hand + "//"), "ok");
    EXPECT_TRUE(control.perform("deal 7 3_0,4_0").startsWith("fail"));
    EXPECT_TRUE(control.perform("deal 7 " + hand + "/" + hand).startsWith("fail")) << "a card twice";
    EXPECT_TRUE(control.perform("deal 11 " + hand).startsWith("fail")) << "Ba Cây plays no matches yet";
    // Ranks end at 13, so 14_0 is no card.
    EXPECT_TRUE(control.perform("deal 7 14_0").startsWith("fail"));
}
