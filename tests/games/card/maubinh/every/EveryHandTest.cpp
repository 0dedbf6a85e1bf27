// Every five-card hand of the deck through the table's labels. The program
// builds the labeller optimised, beside the test, so all 2,598,960 hands are
// ranked in seconds in a debug build too.
#include "MAUBINHTurn.h"

#include <gtest/gtest.h>

namespace {
using Kind = MAUBINH_TurnKind;
constexpr qint32 S = CardData::SPADES, H = CardData::HEARTS;

TEST(MAUBINHTurn, EveryFiveCardHandKeepsToItsKindsBandWhateverTheOrderOfItsCards)
{
    const qint32 bases[] = {0, 0, MAUBINHTurn::ONE_PAIR, MAUBINHTurn::TWO_PAIRS, MAUBINHTurn::SET, MAUBINHTurn::STRAIGHT,
                            MAUBINHTurn::FLUSH, MAUBINHTurn::FULL_HOUSE, MAUBINHTurn::FOUR_OF_A_KIND,
                            MAUBINHTurn::STRAIGHT_FLUSH};
    QList<CardData> deck;
    for (qint32 face = S; face <= H; ++face)
        for (qint32 rank = 1; rank <= 13; ++rank)
            deck.append({rank, face});
    int kinds[10] = {};
    QList<CardData> hand(5), reversed(5);
    for (int a = 0; a < 52; ++a)
        for (int b = a + 1; b < 52; ++b)
            for (int c = b + 1; c < 52; ++c)
                for (int d = c + 1; d < 52; ++d)
                    for (int e = d + 1; e < 52; ++e) {
                        hand = {deck[a], deck[b], deck[c], deck[d], deck[e]};
                        const MAUBINHTurn turn(hand);
                        const qint32 base = bases[static_cast<int>(turn.Kind)];
                        ASSERT_GE(turn.Value(), base);
                        ASSERT_LT(turn.Value(), base + MAUBINHTurn::ONE_PAIR);
                        ++kinds[static_cast<int>(turn.Kind)];
                        // The order of the cards changes nothing; checking a spread of hands keeps it quick.
                        if ((a * 7 + b * 5 + c * 3 + d + e) % 53 != 0)
                            continue;
                        reversed = {deck[e], deck[c], deck[a], deck[d], deck[b]};
                        const MAUBINHTurn again(reversed);
                        ASSERT_EQ(again.Kind, turn.Kind);
                        ASSERT_EQ(again.Value(), turn.Value());
                    }
    // The deck's own counts of each kind.
    EXPECT_EQ(kinds[static_cast<int>(Kind::TPS)], 40);
    EXPECT_EQ(kinds[static_cast<int>(Kind::TQ)], 624);
    EXPECT_EQ(kinds[static_cast<int>(Kind::CL)], 3744);
    EXPECT_EQ(kinds[static_cast<int>(Kind::T)], 5108);
    EXPECT_EQ(kinds[static_cast<int>(Kind::S)], 10200);
    EXPECT_EQ(kinds[static_cast<int>(Kind::SC)], 54912);
    EXPECT_EQ(kinds[static_cast<int>(Kind::HD)], 123552);
    EXPECT_EQ(kinds[static_cast<int>(Kind::D)], 1098240);
    EXPECT_EQ(kinds[static_cast<int>(Kind::MT)], 1302540);
}
}  // namespace
