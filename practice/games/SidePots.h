#pragma once
#include "Chips.h"

#include <QList>
#include <QSet>
#include <algorithm>
#include <optional>

/// The pots of a betting match before anyone takes them, lowest level first.
/// Each all-in level closes a pot for the live hands able to reach it, folded
/// chips with it; chips above every live bet stay with the last pot, and what
/// only its bettor put in is a pot of its own. The pots sum to the bets.
namespace SidePots {
struct Gathered {
    qint64 amount = 0;
    /// The live seats whose bets reach the pot.
    QSet<qint32> eligible;
    /// Only one seat put chips in.
    bool alone = false;
};

/// `stacks` hold each seat's `accountId`, `bet` and `folded`; none when a level's chips cannot be totalled.
template <typename Stack>
std::optional<QList<Gathered>> gather(const QList<Stack>& stacks)
{
    QList<qint64> levels;
    for (const Stack& stack : stacks)
        if (stack.bet > 0 && !levels.contains(stack.bet))
            levels.append(stack.bet);
    std::sort(levels.begin(), levels.end());
    // One pot for each run of levels that the same hands can reach.
    QList<Gathered> gathered;
    qint64 previous = 0;
    for (const qint64 level : std::as_const(levels)) {
        Chips total;
        int contributors = 0;
        QSet<qint32> eligible;
        for (const Stack& stack : stacks) {
            const qint64 part = std::min(stack.bet, level) - std::min(stack.bet, previous);
            total += part;
            contributors += part > 0 ? 1 : 0;
            if (!stack.folded && stack.bet >= level)
                eligible.insert(stack.accountId);
        }
        previous = level;
        // Every part is within its bettor's balance; a level that still could not be totalled is taken by
        // nobody, and the match then moves nothing.
        if (!total.valid())
            return std::nullopt;
        const qint64 amount = *total;
        if (eligible.isEmpty()) {
            if (!gathered.isEmpty())
                gathered.last().amount += amount;
            continue;
        }
        const bool alone = contributors == 1;
        if (!gathered.isEmpty() && gathered.last().eligible == eligible && !alone && !gathered.last().alone) {
            gathered.last().amount += amount;
            continue;
        }
        gathered.append({amount, eligible, alone});
    }
    return gathered;
}
}  // namespace SidePots
