#pragma once
#include "CardRecords.h"

#include <QList>
#include <QtGlobal>

/// What the card mini games' windows share: the player's balance as the
/// server gives it, the play history, and the 52-card strip of their reels.
namespace MiniPlayShared {
/// The player's balance becomes `gold`, and his own avatar shows it.
void takeBalance(qint64 gold);
/// Opens the player's own plays of the mini game in front.
void openHistory();
/// The strip of a card reel: rank i / 4 + 1, face i mod 4 + 1 for i = 0 … 51.
QList<CardData> deck();
/// A card as the mini games send it, faces 1 to 4, as the card views take it.
CardData fromWire(const CardData& card);
/// `deck` in a fresh random order: a fresh random key per card, sorted by the keys.
void shuffle(QList<CardData>& deck);
}  // namespace MiniPlayShared
