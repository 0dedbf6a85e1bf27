#pragma once
#include "Chips.h"
#include "PortalCard.h"

#include <QList>
#include <optional>

/// The rules of the portal's two card mini games. Mini poker pays five cards
/// by their poker hand; Trên Dưới offers, for the card on the table, what a
/// right guess of a higher or a lower next card would pay. Ranks run 2 < … <
/// K < A; a tie is no win. Cards on the wire name their face 1 to 4.
namespace MiniCardRules {
/// What five cards make, weakest first; `Royal` is 10-J-Q-K-A of one suit.
enum class Hand { Nothing, JacksOrBetter, TwoPairs, Three, Straight, Flush, FullHouse, Four, StraightFlush, Royal };

Hand hand(const QList<PortalCard>& five);
/// The times the level a hand pays; 0 for none. The royal hand takes the fund instead.
qint64 pays(Hand hand);

/// A rank's place: 2 lowest (2), the ace highest (14).
inline int value(int rank) { return rank == 1 ? 14 : rank; }
/// What a right guess on `rank` pays with `pending` riding: pending × 12 ÷ the ranks above (or below),
/// rounded down; 0 where there are none. None when it would not fit.
struct Offer {
    qint64 high = 0;
    qint64 low = 0;
};
std::optional<Offer> offer(qint64 pending, int rank);
/// The lucky multipliers a guess may carry beside the plain one.
inline bool soundMultiple(qint64 m) { return m == 1 || m == 2 || m == 3 || m == 5; }
/// Whether `next` wins a guess of higher (or lower) than `shown`.
inline bool wins(int shown, int next, bool higher)
{
    return higher ? value(next) > value(shown) : value(next) < value(shown);
}

/// A card as its wire's face names it: {card: rank, face: 1–4}.
QJsonObject toJson(const PortalCard& card);
/// "rank_face" with faces 1 to 4, as the controls name a mini game's cards.
std::optional<PortalCard> fromText(const QString& text);
}  // namespace MiniCardRules
