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
}  // namespace ResponseFamilies
