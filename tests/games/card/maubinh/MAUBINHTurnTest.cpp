/*
 * Checks how a set of cards is classified, named and scored. MAUBINHTurn takes its cards in the
 * constructor or through DataOfCards, settles Kind and Name from them, and answers FullName and
 * Value. A value is the base of the kind plus the ranks written as base-15 digits, so two hands
 * compare as plain integers. The first test fixes exact results, the second the order between
 * hands, and the last what an evaluator holds before use, after being given cards and after Reset.
 */
#include "MAUBINHTurn.h"

#include <gtest/gtest.h>

namespace {
using Kind = MAUBINH_TurnKind;
constexpr qint32 S = CardData::SPADES, C = CardData::CLUBS, D = CardData::DIAMONDS, H = CardData::HEARTS;

/// The high-card sum of ranks given ascending, aces as 14, for a hand of `size`.
qint32 high(std::initializer_list<int> ranks, int size)
{
    // Three cards start at weight 225 so that they fill the top three of five base-15 places, in
    // line with a hand of five. For 12, 13, 14 the sum is 12 * 225 + 13 * 3375 + 14 * 50625 =
    // 755325. No rank exceeds 14, so a digit never carries into the next.
    qint32 sum = 0, weight = size == 3 ? 225 : 1;
    for (int rank : ranks) {
        sum += rank * weight;
        weight *= 15;
    }
    return sum;
}

TEST(MAUBINHTurn, EachHandHasItsKindKeyNameAndStrength)
{
    // Fours, full houses and sets add just the rank of their group: four kings with an ace score
    // the base + 13. Pairs keep their side cards, so kings with 9, 5, 2 add 43875 + 2025 + 75 + 2
    // = 45977. An ace given as 1 counts 14 in the sums, even in 1 to 5. A run does not wrap: 12,
    // 13, 1, 2, 3 is a high card.
    const struct {
        QList<CardData> cards;
        Kind kind;
        const char* name;
        const char* fullName;
        qint32 value;
    } cases[] = {
        {{{10, S}, {11, H}, {12, D}, {13, C}, {1, S}}, Kind::S, "sanhthuong", "Sảnh Thượng",
         MAUBINHTurn::STRAIGHT + high({10, 11, 12, 13, 14}, 5)},
        {{{1, S}, {2, H}, {3, D}, {4, C}, {5, S}}, Kind::S, "sanhha", "Sảnh Hạ",
         MAUBINHTurn::STRAIGHT + high({2, 3, 4, 5, 14}, 5)},
        {{{9, S}, {10, H}, {11, D}, {12, C}, {13, S}}, Kind::S, "sanh", "Sảnh",
         MAUBINHTurn::STRAIGHT + high({9, 10, 11, 12, 13}, 5)},
        {{{12, S}, {13, H}, {1, D}, {2, C}, {3, S}}, Kind::MT, "mauthau", "Mậu Thầu", high({2, 3, 12, 13, 14}, 5)},
        {{{1, H}, {13, H}, {12, H}, {11, H}, {10, H}}, Kind::TPS, "thungphasanhthuong", "Thùng Phá Sảnh Thượng",
         MAUBINHTurn::STRAIGHT_FLUSH + high({10, 11, 12, 13, 14}, 5)},
        {{{1, C}, {2, C}, {3, C}, {4, C}, {5, C}}, Kind::TPS, "thungphasanhha", "Thùng Phá Sảnh Hạ",
         MAUBINHTurn::STRAIGHT_FLUSH + high({2, 3, 4, 5, 14}, 5)},
        {{{2, D}, {9, D}, {5, D}, {11, D}, {7, D}}, Kind::T, "thung", "Thùng",
         MAUBINHTurn::FLUSH + high({2, 5, 7, 9, 11}, 5)},
        {{{13, S}, {13, C}, {13, D}, {13, H}, {1, S}}, Kind::TQ, "tuquy", "Tứ quý", MAUBINHTurn::FOUR_OF_A_KIND + 13},
        {{{1, S}, {1, C}, {1, D}, {1, H}, {13, S}}, Kind::TQ, "tuquyat", "Tứ Quý Át", MAUBINHTurn::FOUR_OF_A_KIND + 14},
        {{{1, S}, {1, C}, {1, D}, {13, H}, {13, S}}, Kind::CL, "culu", "Cù Lũ", MAUBINHTurn::FULL_HOUSE + 14},
        {{{13, S}, {13, C}, {13, D}, {1, H}, {1, S}}, Kind::CL, "culu", "Cù Lũ", MAUBINHTurn::FULL_HOUSE + 13},
        {{{7, S}, {7, C}, {7, D}, {2, H}, {13, S}}, Kind::SC, "samco", "Sám Cô", MAUBINHTurn::SET + 7},
        {{{13, S}, {13, H}, {5, D}, {5, C}, {9, S}}, Kind::HD, "thu", "Thú", MAUBINHTurn::TWO_PAIRS + 13 * 225 + 5 * 15 + 9},
        {{{13, S}, {13, H}, {9, D}, {5, C}, {2, S}}, Kind::D, "dach", "Dách",
         MAUBINHTurn::ONE_PAIR + 13 * 3375 + 9 * 225 + 5 * 15 + 2},
        {{{1, S}, {13, H}, {12, D}, {11, C}, {9, S}}, Kind::MT, "mauthau", "Mậu Thầu", high({9, 11, 12, 13, 14}, 5)},
        // A high ace names as the ace: four of them, and the top straight.
        {{{14, S}, {14, C}, {14, D}, {14, H}, {13, S}}, Kind::TQ, "tuquyat", "Tứ Quý Át", MAUBINHTurn::FOUR_OF_A_KIND + 14},
        {{{10, S}, {11, H}, {12, D}, {13, C}, {14, S}}, Kind::S, "sanhthuong", "Sảnh Thượng",
         MAUBINHTurn::STRAIGHT + high({10, 11, 12, 13, 14}, 5)},
        // Three cards: never a straight or a flush.
        {{{13, S}, {13, H}, {5, D}}, Kind::D, "dach", "Dách", MAUBINHTurn::ONE_PAIR + 13 * 3375 + 5 * 225},
        {{{1, S}, {13, H}, {12, D}}, Kind::MT, "mauthau", "Mậu Thầu", high({12, 13, 14}, 3)},
        {{{5, S}, {6, S}, {7, S}}, Kind::MT, "mauthau", "Mậu Thầu", high({5, 6, 7}, 3)},
        {{{4, S}, {4, C}, {4, H}}, Kind::SC, "samco", "Sám Cô", MAUBINHTurn::SET + 4},
        // Any other count is a high card.
        {{{2, S}, {2, C}, {2, H}, {2, D}}, Kind::MT, "mauthau", "Mậu Thầu", high({2, 2, 2, 2}, 4)},
        {{}, Kind::MT, "mauthau", "Mậu Thầu", 0},
    };
    for (const auto& c : cases) {
        const MAUBINHTurn turn(c.cards);
        EXPECT_EQ(turn.Kind, c.kind) << c.name;
        // Kind is the same for a top, a bottom and a middle straight; Name tells them apart, and
        // FullName gives the words for that name.
        EXPECT_EQ(turn.Name, QString::fromUtf8(c.name));
        EXPECT_EQ(turn.FullName(), QString::fromUtf8(c.fullName)) << c.name;
        EXPECT_EQ(turn.Value(), c.value) << c.name;
    }
}

TEST(MAUBINHTurn, StrengthsOrderHandsAsTheTableDoes)
{
    // A new evaluator for each hand, so nothing is carried over from the one before.
    const auto value = [](const QList<CardData>& cards) { return MAUBINHTurn(cards).Value(); };
    // The ace fills the highest place: 14 * 50625 + 5 * 3375 + 4 * 225 + 3 * 15 + 2 = 726572,
    // above the 701259 of 9 to 13. Against 10 to 14 the aces tie and the second place, 5 against
    // 13, decides.
    const qint32 wheel = value({{1, S}, {2, H}, {3, D}, {4, C}, {5, S}});
    EXPECT_GT(wheel, value({{9, S}, {10, H}, {11, D}, {12, C}, {13, S}})) << "the ace counts high in the sum";
    EXPECT_LT(wheel, value({{10, S}, {11, H}, {12, D}, {13, C}, {1, S}}));
    // A five-card chi with the same top cards as a three-card chi is the stronger.
    EXPECT_GT(value({{13, S}, {13, H}, {9, D}, {5, C}, {2, S}}), value({{13, C}, {13, D}, {5, H}}));
    // The first three places are equal and the places a three-card hand lacks count as zero, so 11
    // * 15 + 9 = 174 separates the two.
    EXPECT_GT(value({{1, S}, {13, H}, {12, D}, {11, C}, {9, S}}), value({{1, C}, {13, D}, {12, H}}));
    // Every kind lies above all of the kind below it.
    EXPECT_GT(value({{2, S}, {2, H}, {3, D}, {4, C}, {6, S}}), value({{1, S}, {13, H}, {12, D}, {11, C}, {9, S}}));
    // The weakest sort of set meets the strongest two pairs: the gap between bases has to outweigh
    // any rank sum.
    EXPECT_GT(value({{2, S}, {2, H}, {2, D}, {3, C}, {4, S}}), value({{1, S}, {1, H}, {13, D}, {13, C}, {12, S}}));
}

TEST(MAUBINHTurn, AFreshOrResetEvaluatorIsNothingAndNamesAreExact)
{
    // Without cards the evaluator reports NONE and 0, yet FullName still answers with the high
    // card's words, so those words alone do not show that a hand was evaluated.
    MAUBINHTurn turn;
    EXPECT_EQ(turn.Kind, Kind::NONE);
    EXPECT_EQ(turn.Value(), 0);
    EXPECT_EQ(turn.FullName(), "Mậu Thầu");
    EXPECT_EQ(turn.ToString(), "NONE");

    const QList<CardData> given{{9, S}, {1, H}, {9, D}};
    // Passing cards evaluates them at once: two nines and an ace make a pair. The evaluator sorts
    // a list of its own, with the ace as 1.
    turn.DataOfCards(given);
    EXPECT_EQ(turn.ToString(), "D");
    EXPECT_EQ(given.first().card, 9) << "the caller's list keeps its order";
    EXPECT_EQ(turn.DataOfCards().first().card, CardData::ACE) << "the ace stands first";
    EXPECT_EQ(turn.DataOfCards()[1], (CardData{9, S})) << "cards of one rank keep their given order";

    // Name can be written from outside, and FullName matches it by exact case: "Dach" is not
    // "dach", so the high card's words come back although the cards still hold a pair.
    turn.Name = QStringLiteral("Dach");
    EXPECT_EQ(turn.FullName(), "Mậu Thầu");
    turn.Reset();
    EXPECT_EQ(turn.Kind, Kind::NONE);
    EXPECT_TRUE(turn.DataOfCards().isEmpty());
    EXPECT_EQ(turn.Name, QString());
}
}  // namespace
