#include "LiengRules.h"

#include "SidePots.h"

#include <QSet>
#include <algorithm>

namespace LiengRules {
namespace {
int high(int rank) { return rank == 1 ? 14 : rank; }

/// The top of three cards in a row, or 0: A-2-3 tops at 3, Q-K-A at the ace; K-A-2 is none.
int straightTop(QList<int> ranks)
{
    std::sort(ranks.begin(), ranks.end());
    if (ranks == QList<int>{1, 2, 3})
        return 3;
    if (ranks == QList<int>{1, 12, 13})
        return 14;
    return ranks[1] == ranks[0] + 1 && ranks[2] == ranks[1] + 1 ? ranks[2] : 0;
}
}  // namespace

int point(const QList<PortalCard>& hand)
{
    int sum = 0;
    for (const PortalCard& card : hand)
        sum += card.rank >= 10 ? 0 : card.rank;
    return sum % 10;
}

Strength strength(const QList<PortalCard>& hand)
{
    Strength s;
    QList<int> ranks;
    for (const PortalCard& card : hand)
        ranks.append(card.rank);
    const int top = hand.size() == handSize ? straightTop(ranks) : 0;
    // In A-2-3 the ace is the lowest card.
    const auto value = [top](const PortalCard& card) { return top == 3 && card.rank == 1 ? 1 : high(card.rank); };
    QList<PortalCard> cards = hand;
    std::sort(cards.begin(), cards.end(), [&](const PortalCard& a, const PortalCard& b) {
        return value(a) != value(b) ? value(a) > value(b) : a.suit > b.suit;
    });
    for (qsizetype i = 0; i < cards.size() && i < handSize; ++i) {
        s.ranks[i] = value(cards[i]);
        s.suits[i] = cards[i].suit;
    }
    if (hand.size() == handSize && ranks[0] == ranks[1] && ranks[1] == ranks[2])
        s.kind = Kind::Sap;
    else if (top != 0)
        s.kind = Kind::Lieng;
    else if (std::all_of(hand.begin(), hand.end(), [](const PortalCard& c) { return c.rank >= 11; }))
        s.kind = Kind::Anh;
    else
        s.point = point(hand);
    return s;
}

QList<Pot> pots(const QList<Stack>& stacks)
{
    const std::optional<QList<SidePots::Gathered>> gathered = SidePots::gather(stacks);
    if (!gathered)
        return {};
    // Each pot goes whole to the best hand that reaches it, the first in seat order among equals.
    QList<Pot> result;
    for (const SidePots::Gathered& pot : *gathered) {
        const Stack* best = nullptr;
        for (const Stack& stack : stacks)
            if (pot.eligible.contains(stack.accountId) && (!best || stack.hand > best->hand))
                best = &stack;
        result.append({best->accountId, pot.amount});
    }
    return result;
}
}  // namespace LiengRules
