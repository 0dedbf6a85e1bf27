#pragma once
#include "SheddingGame.h"

/// Tiến Lên at the card tables: 13 cards, four 2s or six pairs win as dealt, and the
/// money of an end.
namespace TienLenGame {
// Notices of the three of spades
/// The match was won on the three of spades alone: {userId}.
inline constexpr quint8 wonOnThreeOfSpades = 55;
/// A loser was left holding the three of spades: {loserId, winnerId}.
inline constexpr quint8 caughtWithThreeOfSpades = 56;
/// Each loser of a hand won as dealt pays this many bets.
inline constexpr qint64 dealtWinBets = 13;

/// The pairs in a hand that wins as dealt.
inline constexpr int sixPairs = 6;

/// Four 2s, or six pairs.
bool winsAsDealt(const QList<PortalCard>& hand);
/// Losers pay a bet for each card left, one left with the three of spades a
/// bet more; a hand won as dealt takes 13 bets of each.
SheddingGame::Reckoning reckon(const SheddingGame::End& end);
const SheddingGame::Rules& rules();
}  // namespace TienLenGame
