#pragma once

class NotifyDispatcher;

/// The notification handlers, a family each.
namespace NotifyFamilies {
/// Players joining and leaving, readiness, the match's start and end, countdowns.
void addRoom(NotifyDispatcher& dispatcher);
/// Turns, melds, raises and hands of the card games.
void addCardTurns(NotifyDispatcher& dispatcher);
/// Bets, seats, the dealer seat and pots of the dealer tables.
void addDealerTables(NotifyDispatcher& dispatcher);
/// Money, chat, invitations, headlines, mini-game rooms, tickets and the event badge.
void addLobby(NotifyDispatcher& dispatcher);
}  // namespace NotifyFamilies
