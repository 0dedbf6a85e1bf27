#pragma once
#include "SheddingGame.h"

/// Sâm at the card tables: 10 cards, the declarations before the first turn,
/// the notice at one card, and the money of an end.
namespace SamGame {
// Actions, in "type"
inline constexpr qint32 declare = 206;
inline constexpr qint32 decline = 207;
// Notices
inline constexpr quint8 declared = 26;
inline constexpr quint8 declined = 27;
inline constexpr quint8 oneCardLeft = 28;
// An end's specialty
inline constexpr qint32 declarerBeaten = 2;
inline constexpr qint32 declarerOut = 3;
/// What a declaration stakes with each other player, in bets.
inline constexpr qint64 declarationBets = 20;

/// A declarer out untouched takes 20 bets of each; one beaten pays each 20
/// bets; else the losers pay a bet for each card left.
SheddingGame::Reckoning reckon(const SheddingGame::End& end);
const SheddingGame::Rules& rules();
}  // namespace SamGame
