// What the card table's controller hears of the room's clocks: a new room
// state with its countdown, and the server's start countdown and its stop.
#include "CardGameManager.h"

#include "IGUIM.h"
#include "KivoMessagePack.h"
#include "PlaceState.h"

void CardGameManager::applyRoomCountdown(RoomInfo& room)
{
    int countdown = room.timeCountDown;
    if (PlaceState::lobbyId() == LobbyId::POKER) {
        room.state = room.roomState;
        countdown = room.startCountDown;
    }
    IGUIM::UpdateRoomState(static_cast<CardRoomState>(room.state), countdown);
}

void CardGameManager::Wc_OnRoomStateChanged(const QByteArray& payloads, WarpContentTypeCode payloadType)
{
    WarpClient* client = WarpClient::wc;
    std::optional<Room> data =
        client ? KivoMessagePack::DeserializeObject<Room>(payloads, payloadType, client->feedback()) : std::nullopt;
    // A notice without a room record says nothing of the room's state.
    if (!data || data->room.id == 0)
        return;
    applyRoomCountdown(data->room);
}

void CardGameManager::Wc_OnStartCountDownStartMatch(const StartMatchCountDownData& turn)
{
    IGUIM::showCountdownEachSecond(turn.timeCountDown);
}

void CardGameManager::Wc_OnStopCountDownStartMatch() { IGUIM::startCountdownStopped(); }
