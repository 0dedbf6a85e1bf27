/*
 * Checks the card rules on small hands: which cards form a combination, which are marked as near a
 * meld, and how marked cards are grouped and ordered. In the grouping test the pair field carries
 * the state between calls: 2 for a candidate, 1 once grouped.
 */
#include "cards/CardLogic.h"

#include <gtest/gtest.h>

using namespace CardLogic;

namespace {
// Without a face the suits run 0, 1, 2, 3 and round again, so a fifth 9 repeats suit 0; with one,
// all cards share it.
QList<CardData> ranks(std::initializer_list<qint32> values, qint32 face = -1)
{
    QList<CardData> cards;
    qint32 suit = 0;
    for (const qint32 v : values)
        cards.append({v, face >= 0 ? face : suit++ % 4});
    return cards;
}

struct ComboCase {
    const char* what;
    bool (*test)(const QList<CardData>&);
    QList<CardData> cards;
    bool expected;
};
}  // namespace

TEST(CardLogic, CombinationsFollowTheAceBothWaysAndTheirExactSizes)
{
    // An ace given as 1 may stand under a 2 or over a king but not between them, so Q-K-A-2 is no
    // run. A 14 counts low as well.
    const ComboCase cases[] = {
        {"3-4-5", IsSanh, ranks({3, 4, 5}), true},
        {"3-3-4", IsSanh, ranks({3, 3, 4}), false},
        {"two cards", IsSanh, ranks({3, 4}), false},
        {"J-Q-K-A", IsSanh, ranks({11, 12, 13, 1}), true},
        {"A-2-3", IsSanh, ranks({1, 2, 3}), true},
        {"Q-K-A-2", IsSanh, ranks({12, 13, 1, 2}), false},
        {"K-A-2", IsSanh, ranks({13, 1, 2}), false},
        {"high ace 14-2-3", IsSanh, ranks({14, 2, 3}), true},
        {"three 7s", isSamCo, ranks({7, 7, 7}), true},
        {"two 7s and an 8", isSamCo, ranks({7, 7, 8}), false},
        {"four 9s", IsTuQuy, ranks({9, 9, 9, 9}), true},
        {"five cards", IsTuQuy, ranks({9, 9, 9, 9, 9}), false},
        {"hearts 2-9-K", IsThung, ranks({2, 9, 13}, 3), true},
        {"mixed suits", IsThung, ranks({2, 9, 13}), false},
        {"hearts 4-5-6", IsThungPhaSanh, ranks({4, 5, 6}, 3), true},
        {"3-3-4-4-5-5", Is3DoiThong, ranks({3, 3, 4, 4, 5, 5}), true},
        {"Q-Q-K-K-A-A", Is3DoiThong, ranks({12, 12, 13, 13, 1, 1}), true},
        {"3-4-5-6-7-8", Is3DoiThong, ranks({3, 4, 5, 6, 7, 8}), false},
        {"four pairs 5 to 8", Is4DoiThong, ranks({5, 5, 6, 6, 7, 7, 8, 8}), true},
        {"six cards for four pairs", Is4DoiThong, ranks({5, 5, 6, 6, 7, 7}), false},
    };
    for (const ComboCase& c : cases)
        EXPECT_EQ(c.test(c.cards), c.expected) << c.what;
    EXPECT_TRUE(IsDoi({1, 0}, {1, 2}));
    // Ranks are compared as given: 1 and 14 make no pair, and neither does a card with itself.
    EXPECT_FALSE(IsDoi({1, 0}, {14, 2}));
    EXPECT_FALSE(IsDoi({5, 0}, {5, 0}));
}

TEST(CardLogic, MeldCandidatesAreSameRankOrSameSuitWithinTwo)
{
    QList<CardData> near{{5, 3}, {7, 3}};
    callPair(near);
    EXPECT_EQ(near[0].pair, 2);
    EXPECT_EQ(near[1].pair, 2);
    // 5 and 8 are three apart, and the 8 and the 9s differ in suit and rank; the 9s match by rank.
    QList<CardData> far{{5, 3}, {8, 3}, {9, 0}, {9, 1}};
    callPair(far);
    EXPECT_EQ(far[0].pair, 0);
    EXPECT_EQ(far[1].pair, 0);
    EXPECT_EQ(far[2].pair, 2);
}

TEST(CardLogic, LongRunsSplitIntoThreesAndSetsTakeTheirIdAndPairsStayMarked)
{
    QList<CardData> hearts = ranks({4, 5, 6, 7, 8, 9, 10}, 3);
    for (CardData& c : hearts)
        c.pair = 2;
    sortFace(hearts, 2, 0);
    int whole = 0, split = 0;
    // Seven cards in a row give a three under id 0 and a four under 0.3. qFuzzyCompare suits the
    // fraction but not a comparison with 0, which needs the plain ==.
    for (const CardData& c : hearts) {
        EXPECT_EQ(c.pair, 1);
        whole += c.suite == 0.0f;
        split += qFuzzyCompare(c.suite, 0.3f);
    }
    EXPECT_EQ(whole, 3);
    EXPECT_EQ(split, 4);

    QList<CardData> mixed{{9, 0}, {9, 1}, {9, 3}, {5, 0}, {5, 3}};
    for (CardData& c : mixed)
        c.pair = 2;
    // Three 9s make a set and take id 11; two 5s are too few and stay candidates.
    sortNumber(mixed, 2, 11);
    for (int i = 0; i < 3; ++i) {
        EXPECT_EQ(mixed[i].pair, 1);
        EXPECT_EQ(mixed[i].suite, 11.0f);
    }
    EXPECT_EQ(mixed[3].pair, 2);
    EXPECT_EQ(mixed[4].pair, 2);

    const QList<CardData> ordered = sort(mixed);
    EXPECT_EQ(ordered.first().card, 9);
    EXPECT_EQ(ordered.last().ToString(), QStringLiteral("5_3"));
    EXPECT_EQ(ordered.last().index, 4);
}
