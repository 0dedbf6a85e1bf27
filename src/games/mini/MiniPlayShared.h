#pragma once
#include "CardRecords.h"
#include "Enums.h"

#include <functional>
#include <memory>

#include <QList>
#include <QtGlobal>

/// What the card mini games' windows share: the player's balance as the
/// server gives it, the play history, and the 52-card strip of their reels.
namespace MiniPlayShared {
/// The player's balance becomes `gold`, and his own avatar shows it.
void takeBalance(qint64 gold);
/// Opens the registry's history window on the player's own plays of `game`.
void openHistory(LobbyId game);
/// Subscribes `game` again at `bet` behind a short loading toast; when unanswered in time the toast
/// goes and, while `alive` holds, `restore` lights the level the server last confirmed.
void subscribeAt(LobbyId game, qint64 bet, const std::weak_ptr<int>& alive, std::function<void()> restore);
/// Unsubscribes `game`; when unanswered in time, while `alive` holds, `reopen` lets the window take presses again.
void unsubscribe(LobbyId game, const std::weak_ptr<int>& alive, std::function<void()> reopen);
/// The strip of a card reel: rank i / 4 + 1, face i mod 4 + 1 for i = 0 … 51.
QList<CardData> deck();
/// A card as the mini games send it, faces 1 to 4, as the card views take it.
CardData fromWire(const CardData& card);
/// `deck` mixed for the reels' looks, the same way each time: no card shown ever comes from it.
void shuffle(QList<CardData>& deck);
}  // namespace MiniPlayShared
