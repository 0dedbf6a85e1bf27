#pragma once
#include "Chips.h"
#include "PortalCard.h"

#include <QList>

/// Xì Dách as the portal plays it: two cards each, then draws up to five.
/// 2 to 10 count as marked and the faces as ten; an ace counts 10 or 11 in
/// two cards, 1 or 10 in three, and 1 in four or five, whichever serves the
/// hand best. Two aces are XÌ BÀNG, an ace and a ten-card XÌ DÁCH, five cards
/// within 21 NGŨ LINH, and a hand over 21 is QUẮC.
namespace XiDachRules {
inline constexpr int handSize = 2;
inline constexpr int mostCards = 5;
/// The point from which a hand stands well, and from which the banker may check.
inline constexpr int enough = 16;
inline constexpr int best = 21;

/// The hand's type, as the table labels it.
enum class Type { Quac = 1, Plain = 2, NguLinh = 3, XiDach = 4, XiBang = 5 };

struct Value {
    Type type = Type::Plain;
    int point = 0;
};

/// The hand's type and point.
Value value(const QList<PortalCard>& hand);
/// Above 0 when the player's hand beats the banker's, below when it loses, 0 for a draw.
int compare(const Value& player, const Value& banker);
/// What the player wins (above 0) or loses against the banker at a table of `bet`:
/// a bet, two when the winner holds NGŨ LINH or better.
Chips due(const Value& player, const Value& banker, qint64 bet);
/// Whether the banker may check holding this.
bool mayCheck(const Value& banker);
/// Whether a hand may draw another card.
bool mayDraw(const QList<PortalCard>& hand);
}  // namespace XiDachRules
