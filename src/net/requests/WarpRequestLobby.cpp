#include "RequestTable.h"
#include "WarpRequest.h"
#include "records/RequestRecords.h"

#include <QLoggingCategory>

namespace {
Q_LOGGING_CATEGORY(lcLobbyRequests, "halvex.requests")
}  // namespace

using R = Request;

void WarpRequest::ListLobbies() { RequestTable::send(R::ListLobbies, gameRequest{.gameId = -1}); }

void WarpRequest::GetLobbyInfoConfig()
{
    qCDebug(lcLobbyRequests) << "GET_LOBBY_INFO_CONFIG";
    RequestTable::send(R::GetLobbyInfoConfig);
}

void WarpRequest::SubGame(qint32 gameId)
{
    qCDebug(lcLobbyRequests) << " SubGame " << gameId;
    RequestTable::send(R::SubGame, gameRequest{.gameId = gameId});
}

void WarpRequest::UnSubGame(qint32 gameId) { RequestTable::send(R::UnSubGame, gameRequest{.gameId = gameId}); }

void WarpRequest::JoinLobby(qint32 lobbyId) { RequestTable::send(R::JoinLobby, lobbyRequest{.lobbyId = lobbyId}); }

void WarpRequest::SubLobby(qint32 lobbyId)
{
    RequestTable::send(R::SubLobby, lobbyRequest{.lobbyId = lobbyId});
    RequestTable::send(R::SubLobbyRooms, listRoomRequest{.zoneId = lobbyId});
}

void WarpRequest::UnSubLobby(qint32 lobbyId) { RequestTable::send(R::UnSubLobby, lobbyRequest{.lobbyId = lobbyId}); }

void WarpRequest::LeaveLobby(qint32 lobbyId) { RequestTable::send(R::LeaveLobby, lobbyRequest{.lobbyId = lobbyId}); }

void WarpRequest::GetRooms(qint32 lobbyId) { RequestTable::send(R::GetRooms, lobbyRequest{.lobbyId = lobbyId}); }

void WarpRequest::CreateRoom(const QString& password, qint64 bet, const Action& onTimeOut)
{
    if (const std::optional<qint32> stake = RequestTable::fit<qint32>(R::CreateRoom, bet))
        RequestTable::send(R::CreateRoom, createRoomRequest{.password = password, .bet = *stake}, onTimeOut);
}

void WarpRequest::JoinRoom(MoneyType moneyType, qint64 bet, qint32 roomId, qint32 zoneId, const QString& password,
                           const Action& onTimeOut)
{
    const std::optional<qint32> stake = RequestTable::fit<qint32>(R::JoinRoom, bet);
    if (!stake)
        return;
    const joinRoomRequest request{.bet = *stake,
                                  .type = static_cast<qint32>(moneyType),
                                  .roomId = roomId,
                                  .zoneId = zoneId,
                                  .password = password};
    RequestTable::send(R::JoinRoom, request, onTimeOut);
}

void WarpRequest::InviteToPlay() { RequestTable::send(R::InviteToPlay); }

void WarpRequest::GetListGame() { RequestTable::send(R::GetListGame); }

void WarpRequest::ChangeOwner(qint32 userId) { RequestTable::send(R::ChangeOwner, userRequest{.userId = userId}); }
