#include "PracticeControl.h"
#include "TienLenRules.h"

#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {
QList<PortalCard> cards(const QString& texts)
{
    QList<PortalCard> list;
    for (const QString& text : texts.split(' ', Qt::SkipEmptyParts))
        list.append(*PortalCard::fromText(text));
    return list;
}

struct BeatCase {
    const char* play;
    const char* board;
    bool beats;
};
constexpr BeatCase beatCases[] = {
    {"3_0", "", true},          {"3_0 5_2", "", false},   {"4_0", "3_3", true},     {"3_3", "3_0", true},
    {"3_0", "3_3", false},      {"2_0", "1_3", true},     {"1_3", "2_0", false},    {"13_3", "1_0", false},
    {"7_0 7_2", "6_3 6_1", true}, {"7_0 7_2", "7_1 7_3", false}, {"9_0", "8_0 8_1", false},
    {"5_0 5_1 5_2", "4_0 4_1 4_3", true}, {"5_0 5_1 5_2 5_3", "", false}, {"5_0 5_0", "", false},
};
}  // namespace

TEST(TienLenRules, ASinglePairOrTripleBeatsTheSameKindWithAHigherTopCard)
{
    for (const BeatCase& c : beatCases)
        EXPECT_EQ(TienLenRules::beats(cards(c.play), cards(c.board)), c.beats) << c.play << " on " << c.board;
}

TEST(TienLenRules, BotsLeadTheirLowestAndAnswerWithTheLeastThatBeatsOrPass)
{
    const QList<PortalCard> hand = cards("2_1 9_0 9_3 4_2 13_0 1_1");
    EXPECT_EQ(TienLenRules::botPlay(hand, {}), cards("4_2"));
    EXPECT_EQ(TienLenRules::botPlay(hand, cards("10_0")), cards("13_0"));
    EXPECT_EQ(TienLenRules::botPlay(hand, cards("8_0 8_1")), cards("9_0 9_3"));
    EXPECT_TRUE(TienLenRules::botPlay(hand, cards("2_3")).isEmpty());
    EXPECT_TRUE(TienLenRules::botPlay(hand, cards("10_0 10_1 10_2")).isEmpty());
}

TEST(TienLenRules, TheControlFixesADealOnlyWithWholeHandsOfRealCards)
{
    QTemporaryDir folder;
    PracticePortal portal(folder.path());
    PracticeControl control(portal);
    const QString hand = "3_0,4_0,5_0,6_0,7_0,8_0,9_0,10_0,11_0,12_0,13_0,1_0,2_0";
    EXPECT_EQ(control.perform("deal 7 " + hand + "//"), "ok");
    EXPECT_TRUE(control.perform("deal 7 3_0,4_0").startsWith("fail"));
    EXPECT_TRUE(control.perform("deal 7 " + hand + "/" + hand).startsWith("fail")) << "a card twice";
    EXPECT_TRUE(control.perform("deal 9 " + hand).startsWith("fail")) << "Phỏm plays no matches yet";
    EXPECT_TRUE(control.perform("deal 7 14_0").startsWith("fail"));
}
