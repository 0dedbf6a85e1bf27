// The table's labels and the portal's compare are two judges written apart:
// on any pair of chi they must put the same one first.
#include "MAUBINHTurn.h"
#include "MauBinhRules.h"

#include <QRandomGenerator>
#include <gtest/gtest.h>

namespace {
int sign(auto value) { return (value > 0) - (value < 0); }

TEST(MauBinhJudges, TheTableAndThePortalOrderEveryChiPairAlike)
{
    QRandomGenerator dice(28);
    QList<PortalCard> deck = PortalCard::deck();
    const auto chi = [&](int size, int from) { return deck.mid(from, size); };
    const auto clientCards = [](const QList<PortalCard>& cards) {
        QList<CardData> data;
        for (const PortalCard& card : cards)
            data.append({card.rank, card.suit});
        return data;
    };
    for (int round = 0; round < 20000; ++round) {
        std::shuffle(deck.begin(), deck.end(), dice);
        // Five against five, five against three, three against three.
        const int firstSize = round % 3 == 2 ? 3 : 5, secondSize = round % 3 == 0 ? 5 : 3;
        const QList<PortalCard> first = chi(firstSize, 0), second = chi(secondSize, 5);
        const MauBinhRules::Strength a = MauBinhRules::strength(first), b = MauBinhRules::strength(second);
        const int portal = a < b ? -1 : a == b ? 0 : 1;
        const int table = sign(MAUBINHTurn(clientCards(first)).Value() - MAUBINHTurn(clientCards(second)).Value());
        ASSERT_EQ(table, portal) << "round " << round;
    }
}
}  // namespace
