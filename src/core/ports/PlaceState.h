#pragma once
#include "Enums.h"
#include "LobbyRecords.h"

#include <memory>

/// Where the player is: the lobby he subscribed and the table he joined, and
/// what the table's match means for leaving it. The shell object derives from
/// it, so its members keep the shell's names (`ZODIR::currentLobby`); the
/// requests and the dispatchers of the connection read and write it.
class PlaceState {
public:
    /// The subscribed lobby, none outside a game. Its `id` chooses how the
    /// in-room replies and the meld notice are read.
    static inline std::shared_ptr<Lobby> currentLobby;
    /// The joined table, none outside one.
    static inline std::shared_ptr<Room> currentRoom;
    /// Leave the table as soon as the current hand ends.
    static inline bool autoLeaveRoom = false;
    /// A match is running at the player's table.
    static inline bool isGameStarted = false;
    /// The last second the card table's start countdown showed, -1 for none;
    /// the table cannot be left while it reads 0 or 1.
    static inline qint32 countDownNumber = -1;

    /// The current lobby's id, `NONE` outside a game.
    static LobbyId lobbyId() { return currentLobby ? fromNumber<LobbyId>(currentLobby->id) : LobbyId::NONE; }
};
