#pragma once
#include "PortalCard.h"

#include <QList>
#include <array>
#include <compare>

/// The portal's Liêng: three cards each, ranked Sáp (three of a rank) over
/// Liêng (three in a row: A-2-3 lowest and Q-K-A highest, K-A-2 none) over
/// Ảnh (three of J, Q and K) over a point (the ranks' sum mod 10, tens and
/// faces counting 0, 9 best). Equal classes go to the higher cards, ace high
/// (a straight by its top card, A-2-3's being the 3), then to the suits of
/// the cards from the highest down, ♠ < ♣ < ♦ < ♥; two hands of one deck are
/// never equal. The bets of a match split into pots by all-in level.
namespace LiengRules {
inline constexpr int handSize = 3;

enum class Kind { Point, Anh, Lieng, Sap };

/// How strong a hand is: its kind, its point (0 outside the points), the
/// ranks from the highest down (aces 14, but 1 in A-2-3), then their suits.
struct Strength {
    Kind kind = Kind::Point;
    int point = 0;
    std::array<int, handSize> ranks{};
    std::array<int, handSize> suits{};
    auto operator<=>(const Strength&) const = default;
};

Strength strength(const QList<PortalCard>& hand);
/// The point of three cards: 10, J, Q and K count 0, the ace 1.
int point(const QList<PortalCard>& hand);

/// What a seat put in, whether it still plays, and how strong its hand is.
struct Stack {
    qint32 accountId = 0;
    qint64 bet = 0;
    bool folded = false;
    Strength hand;
};
/// One pot and who takes it.
struct Pot {
    qint32 takenUserId = 0;
    qint64 totalKoins = 0;
};
/// The pots of a match, lowest level first: each all-in level closes a pot
/// that the best live hand able to reach it takes, folded chips with it; an
/// excess that nobody called goes back to its bettor as a pot of its own.
/// The pots sum to the bets.
QList<Pot> pots(const QList<Stack>& stacks);
}  // namespace LiengRules
