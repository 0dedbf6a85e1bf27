#pragma once
#include "CardPlays.h"

/// The portal's Sâm: ranks alone decide, from the 3 up to the ace and the 2.
/// Singles, pairs, triples and fours; runs of three or more from A-2-3 up to
/// Q-K-A, never round the corner (K-A-2), and no runs of pairs. A play beats
/// the same kind and length with a higher top rank; a four cuts a single 2.
namespace SamRules {
/// 10 cards a player.
inline constexpr int handSize = 10;

std::optional<CardPlays::Play> kind(const QList<PortalCard>& play);
/// Whether `play` may go on `board` (an empty board takes any play).
bool beats(const QList<PortalCard>& play, const QList<PortalCard>& board);
/// A bot's play: leading, its lowest card; else the least of the board's kind
/// that beats it, or none to pass. Bots never cut a 2.
QList<PortalCard> botPlay(const QList<PortalCard>& hand, const QList<PortalCard>& board);
}  // namespace SamRules
