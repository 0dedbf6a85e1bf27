#include "LiengRules.h"

#include "Chips.h"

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
    QList<qint64> levels;
    for (const Stack& stack : stacks)
        if (stack.bet > 0 && !levels.contains(stack.bet))
            levels.append(stack.bet);
    std::sort(levels.begin(), levels.end());
    QList<Pot> result;
    QSet<qint32> lastEligible;
    bool lastAlone = false;
    qint64 previous = 0;
    for (const qint64 level : std::as_const(levels)) {
        Chips total;
        int contributors = 0;
        QSet<qint32> eligible;
        const Stack* best = nullptr;
        for (const Stack& stack : stacks) {
            const qint64 part = std::min(stack.bet, level) - std::min(stack.bet, previous);
            total += part;
            contributors += part > 0 ? 1 : 0;
            if (stack.folded || stack.bet < level)
                continue;
            eligible.insert(stack.accountId);
            if (!best || stack.hand > best->hand)
                best = &stack;
        }
        previous = level;
        // Every part is within its bettor's balance; a level that still could not be totalled is taken by
        // nobody, and the match then moves nothing.
        if (!total.valid())
            return {};
        const qint64 amount = *total;
        // Chips above every live player's bet stay with the last pot.
        if (!best) {
            if (!result.isEmpty())
                result.last().totalKoins += amount;
            continue;
        }
        // What only its bettor put in goes back to him alone.
        const bool alone = contributors == 1;
        if (!result.isEmpty() && eligible == lastEligible && !alone && !lastAlone) {
            result.last().totalKoins += amount;
            continue;
        }
        result.append({best->accountId, amount});
        lastEligible = eligible;
        lastAlone = alone;
    }
    return result;
}
}  // namespace LiengRules
