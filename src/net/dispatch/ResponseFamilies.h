#pragma once

class ResponseDispatcher;

/// The lobby-level response handlers, a family each.
namespace ResponseFamilies {
/// The login, the keep-alive and the links to web pages.
void addSession(ResponseDispatcher& dispatcher);
void addAccount(ResponseDispatcher& dispatcher);
/// Lobbies, games and rooms.
void addLobby(ResponseDispatcher& dispatcher);
/// Friends, mail and the chat replies.
void addSocial(ResponseDispatcher& dispatcher);
void addRewards(ResponseDispatcher& dispatcher);
/// The older payment and currency codes.
void addPayments(ResponseDispatcher& dispatcher);
/// Every action at a table, a slot, the roulette and the lottery: UPDATE_PEERS.
void addInRoom(ResponseDispatcher& dispatcher);
/// The floating mini games, the Tài Xỉu boards, the lucky wheel and the lottery bet.
void addMiniGames(ResponseDispatcher& dispatcher);
/// The families whose payload names its kind: rankings, the agency, the safe, payments, the super jackpot.
void addSubTyped(ResponseDispatcher& dispatcher);
}  // namespace ResponseFamilies
