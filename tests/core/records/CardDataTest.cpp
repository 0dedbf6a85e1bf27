#include "CardRecords.h"
#include "FaceConverter.h"

#include <gtest/gtest.h>

namespace {
struct CardCase {
    qint32 card, face;
    const char* text;
    qint32 key;
};
// The ace sent high names and orders as the ace; 3♠ is the lowest, 2♥ the highest.
constexpr CardCase cardCases[] = {
    {1, 0, "1_0", 51}, {14, 0, "1_0", 51}, {3, 0, "3_0", 7},    {13, 3, "13_3", 50},
    {2, 3, "2_3", 58}, {14, 3, "1_3", 54}, {-1, -1, "-1_-1", 42}, {10, 1, "10_1", 36},
};
}  // namespace

TEST(CardData, TextAndOrderKeyTreatTheHighAceAsTheAceAndRunFromThreeToTwo)
{
    for (const CardCase& c : cardCases) {
        const CardData card(c.card, c.face);
        EXPECT_EQ(card.ToString(), QString::fromLatin1(c.text)) << c.card << "," << c.face;
        EXPECT_EQ(card.orderKey(), c.key) << c.card << "," << c.face;
    }
    QList<CardData> hand{{2, 0}, {1, 3}, {3, 1}, {13, 0}, {3, 0}};
    sortByOrderKey(hand);
    EXPECT_EQ(hand, (QList<CardData>{{3, 0}, {3, 1}, {13, 0}, {1, 3}, {2, 0}}));
}

TEST(CardData, NumbersSpanTheDeckAndTheHighAceMatchesOnlyOneWay)
{
    EXPECT_EQ(CardData(1, 0).ToNumber(), -1);
    EXPECT_EQ(CardData(13, 3).ToNumber(), 50);
    EXPECT_EQ(CardData(1, 0).IndexNumber(), 0);
    EXPECT_EQ(CardData(13, 3).IndexNumber(), 51);
    EXPECT_EQ(CardData(13, 0).IndexFace(), 12);
    EXPECT_EQ(CardData(1, 1).IndexFace(), 13);
    EXPECT_EQ(CardData(14, 1).IndexFace(), 13);

    EXPECT_TRUE(CardData(1, 0).EqualNumber(CardData(14, 2)));
    EXPECT_FALSE(CardData(14, 2).EqualNumber(CardData(1, 0)));
    EXPECT_TRUE(CardData(5, 2).Equal(CardData(5, 2)));
    EXPECT_FALSE(CardData(5, 2).Equal(CardData(5, 1)));
    EXPECT_TRUE(CardData(-1, 2).isHidden());
    EXPECT_TRUE(CardData(5, -1).isHidden());
    EXPECT_FALSE(CardData(0, 2).isHidden());
}

TEST(FaceConverter, WritesTheRankAndTheSuitCountedFromOne)
{
    EXPECT_EQ(FaceConverter::ToString({1, 0}), QStringLiteral("A"));
    EXPECT_EQ(FaceConverter::ToString({10, 4}), QStringLiteral("10♥"));
    EXPECT_EQ(FaceConverter::ToString({14, 1}), QStringLiteral("14♠"));
    EXPECT_EQ(FaceConverter::ToString({12, 3}), QStringLiteral("Q♦"));
}
