/*
 * Ranks poker hands and divides a match's bets. To find the best of seven cards it ranks every
 * choice of five and keeps the highest by Hand's own ordering, which looks at category and then
 * tie-break ranks. Pots come gathered by level from SidePots, and those same comparisons decide
 * who shares each one.
 */
#include "PokerRules.h"

#include "SidePots.h"

#include <QSet>
#include <algorithm>
#include <bit>

namespace PokerRules {
namespace {
// Lets plain number order put the ace on top; the five-high straight is handled apart.
int high(int rank) { return rank == 1 ? 14 : rank; }

/// Five cards, or fewer before the flop, ranked as they stand.
Hand rankOf(const QList<PortalCard>& cards)
{
    Hand hand;
    hand.best = cards;
    // Groups of a rank, the largest first, then the highest.
    QList<std::pair<int, int>> groups;  // count, rank
    for (const PortalCard& card : cards) {
        const auto found = std::find_if(groups.begin(), groups.end(), [&](const auto& g) { return g.second == high(card.rank); });
        if (found == groups.end())
            groups.append({1, high(card.rank)});
        else
            ++found->first;
    }
    // Count is compared before rank, so K K 8 8 3 gives groups (2,13), (2,8), (1,3) and ranks 13
    // 13 8 8 3: pairs decide before the kicker.
    std::sort(groups.begin(), groups.end(), std::greater<>());
    QList<int> ranks;
    for (const auto& [count, rank] : std::as_const(groups))
        for (int i = 0; i < count; ++i)
            ranks.append(rank);
    // Keeps two suited hole cards from being a flush, and guards cards[0] against an empty list.
    const bool five = cards.size() == boardSize;
    const bool flush = five && std::all_of(cards.begin(), cards.end(), [&](const PortalCard& c) { return c.suit == cards[0].suit; });
    int straightTop = 0;
    // With five different ranks in falling order, a span of 4 means they are consecutive: 9 8 7 6
    // 5 gives 9 - 5 = 4.
    if (five && groups.size() == 5) {
        if (ranks[0] - ranks[4] == 4)
            straightTop = ranks[0];
        else if (ranks == QList<int>{14, 5, 4, 3, 2})
            straightTop = 5;
    }
    // value() gives zeros for a group that isn't there, so an empty hand or a single pair needs no
    // special case.
    const int first = groups.value(0).first, second = groups.value(1).first;
    if (straightTop != 0) {
        hand.category = flush ? Category::StraightFlush : Category::Straight;
        // Rewritten for the ace-low straight, whose ranks become 5 4 3 2 1; left as 14 5 4 3 2 it
        // would beat a six-high straight.
        ranks = {straightTop, straightTop - 1, straightTop - 2, straightTop - 3, straightTop - 4};
    } else if (first == 4) {
        hand.category = Category::Quads;
    } else if (first == 3 && second == 2) {
        // Tested before plain trips, as two pair is before one pair, since the looser test would
        // match too.
        hand.category = Category::FullHouse;
    } else if (flush) {
        hand.category = Category::Flush;
    } else if (first == 3) {
        hand.category = Category::Trips;
    } else if (first == 2 && second == 2) {
        hand.category = Category::TwoPair;
    } else if (first == 2) {
        hand.category = Category::Pair;
    }
    // Places beyond the cards held stay 0, as before the flop.
    for (qsizetype i = 0; i < ranks.size() && i < 5; ++i)
        hand.ranks[i] = ranks[i];
    switch (hand.category) {
    case Category::HighCard: hand.type = Type::MauThau; break;
    case Category::Pair: hand.type = Type::Doi; break;
    case Category::TwoPair: hand.type = Type::Thu; break;
    case Category::Trips: hand.type = Type::SamCo; break;
    case Category::Straight:
        hand.type = straightTop == 5 ? Type::SanhHa : straightTop == 14 ? Type::SanhThuong : Type::Sanh;
        break;
    case Category::Flush: hand.type = Type::Thung; break;
    case Category::FullHouse: hand.type = Type::CuLu; break;
    // The four lead the ranks whatever the fifth card is, so ranks[0] is their rank.
    case Category::Quads: hand.type = ranks[0] == 14 ? Type::TuQuyA : Type::TuQuy; break;
    case Category::StraightFlush:
        hand.type = straightTop == 5    ? Type::ThungPhaSanhHa
                    : straightTop == 14 ? Type::ThungPhaSanhThuong
                                        : Type::ThungPhaSanh;
        break;
    }
    return hand;
}
}  // namespace

// Seven cards give 128 masks, of which 21 have five bits set. Five cards or fewer are ranked
// directly.
Hand best(const QList<PortalCard>& cards)
{
    const qsizetype n = cards.size();
    if (n <= boardSize)
        return rankOf(cards);
    Hand top;
    bool any = false;
    // Every five of the n: leave out each choice of n - 5.
    for (int mask = 0; mask < (1 << n); ++mask) {
        if (std::popcount(static_cast<unsigned>(mask)) != boardSize)
            continue;
        QList<PortalCard> five;
        for (qsizetype i = 0; i < n; ++i)
            if (mask & (1 << i))
                five.append(cards[i]);
        Hand hand = rankOf(five);
        // Among equal fives the first found stays, so `best` may name one of several equal
        // choices. `any` makes the first five replace the blank hand.
        if (!any || hand > top) {
            top = std::move(hand);
            any = true;
        }
    }
    return top;
}

QList<Pot> pots(const QList<Stack>& stacks)
{
    const std::optional<QList<SidePots::Gathered>> gathered = SidePots::gather(stacks);
    // No gathered pots means an empty list.
    if (!gathered)
        return {};
    QList<Pot> result;
    for (const SidePots::Gathered& pot : *gathered) {
        QList<const Stack*> takers;
        for (const Stack& stack : stacks) {
            if (!pot.eligible.contains(stack.accountId))
                continue;
            // A better hand starts the takers afresh and an equal one joins them, so they keep the
            // seat order of `stacks`.
            if (takers.isEmpty() || stack.hand > takers[0]->hand)
                takers = {&stack};
            else if (stack.hand == takers[0]->hand)
                takers.append(&stack);
        }
        // Each pot needs at least one eligible stack, as the takers are the divisor. For 100 among
        // three, the share is 33 and the odd chip goes to the first: 34, 33, 33.
        const qint64 share = pot.amount / takers.size();
        const qint64 odd = pot.amount - share * takers.size();
        for (qsizetype i = 0; i < takers.size(); ++i)
            result.append({takers[i]->accountId, share + (i < odd ? 1 : 0)});
    }
    return result;
}
}  // namespace PokerRules
