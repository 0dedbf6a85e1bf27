#pragma once
#include "CardPlays.h"

/// The portal's Tiến Lên: singles, pairs, triples and fours; runs of three
/// or more, and of three or more pairs, that hold no 2. A play beats the same
/// kind and length with a higher top card; a four or a run of pairs cuts a
/// single 2, a run of four pairs a pair of 2s.
namespace TienLenRules {
/// 13 cards a player.
inline constexpr int handSize = 13;

/// What `play` is; none for cards that make no play.
std::optional<CardPlays::Play> kind(const QList<PortalCard>& play);
/// Whether `play` may go on `board` (an empty board takes any play).
bool beats(const QList<PortalCard>& play, const QList<PortalCard>& board);
/// A bot's play: leading, its lowest card; else the least of the board's kind
/// that beats it, or none to pass. Bots keep their fours and runs: they never cut.
QList<PortalCard> botPlay(const QList<PortalCard>& hand, const QList<PortalCard>& board);
/// The whole deck, rank by rank.
inline QList<PortalCard> deck() { return PortalCard::deck(); }
/// Cards from lowest to highest.
void order(QList<PortalCard>& cards);
}  // namespace TienLenRules
