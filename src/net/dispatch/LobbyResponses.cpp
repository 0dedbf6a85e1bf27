/*
 * Routes the replies to lobby and room requests to the client's events. Most routes are built from
 * the shared row helpers, while leaving a room and reading its state have handlers of their own,
 * which end the request's timeout before anything else can return. Some routes also carry a
 * fallback for when their event has no listener. The handlers keep a reference to the client,
 * which must outlive them.
 */
#include "ConnectionShell.h"
#include "OldWarpChannel.h"
#include "ResponseFamilies.h"
#include "ResponseRows.h"
#include "ShellState.h"

using Code = WarpRequestTypeCode;

namespace ResponseFamilies {
using namespace ResponseRows;

namespace {
/// Without a listener the lobby's loading overlay would stay up: the shell takes it down.
Fallback hideLobbyLoading(const char* event)
{
    // Only the pointer is captured, not the text, so the name must be a string literal or live as
    // long as the route.
    return [event] {
        qCDebug(lcResponses) << event << "is null";
        // Channel and shell are looked up on each run, since either may be absent when the reply
        // comes.
        if (OldWarpChannel::Channel && OldWarpChannel::Channel->services().shell)
            OldWarpChannel::Channel->services().shell->hideLoadingLobby(false);
    };
}

Fallback nullRequest()
{
    return [] { qCWarning(lcResponses) << "Null Request"; };
}

/// Leaving a room: the player's own entry, with the server's reason when the match had begun.
Handler leaveRoom(WarpClient& client)
{
    return [&client](WarpRequestTypeCode code, int resultCode, const QByteArray& payLoad) {
        qCDebug(lcResponses).noquote() << "requestType: LEAVE_ROOM resultCode: " + QString::number(resultCode);
        // Stopped before the subscriber test, so the wait ends even when nobody listens.
        client.StopTimeOut(code);
        if (!client.OnLeaveRoom.hasSubscribers())
            return;
        auto room = std::make_shared<Room>();
        // Without a known player the entry carries id 0.
        room->userId = ShellState::me ? ShellState::me->id : 0;
        // The payload is decoded only for ROOM_STARTED. If it is unreadable the message stays
        // unset, and the event is still raised with the result code.
        if (resultOf(resultCode) == WarpResponseResultCode::ROOM_STARTED)
            if (const auto message = decode<LeaveRoomMessage>(client, payLoad))
                room->message = message->desc;
        client.OnLeaveRoom.raise(room, resultCode);
    };
}

/// The room's state, handed on as it came: its readers decode it by game.
Handler roomInfo(WarpClient& client)
{
    return [&client](WarpRequestTypeCode code, int resultCode, const QByteArray& payLoad) {
        client.StopTimeOut(code);
        // Raised for every result code, failures included, so subscribers must check resultCode
        // before they decode the bytes.
        if (client.OnGetRoomInfo.hasSubscribers())
            client.OnGetRoomInfo.raise(static_cast<qint32>(code), resultCode, WarpClient::kept(payLoad));
    };
}
}  // namespace
}  // namespace ResponseFamilies

void ResponseFamilies::addLobby(ResponseDispatcher& dispatcher)
{
    WarpClient& c = dispatcher.client();
    // The name given to the fallback only feeds its log line; keep it equal to the event beside
    // it.
    dispatcher.route(Code::JOIN_LOBBY, result(c, c.OnJoinLobbyDone, hideLobbyLoading("OnJoinLobbyDone")));
    dispatcher.route(Code::SUBSCRIBE_LOBBY, record(c, c.OnSubLobbyDone));
    dispatcher.route(Code::UNSUBSCRIBE_LOBBY, result(c, c.OnUnSubLobbyDone));
    dispatcher.route(Code::LEAVE_LOBBY, result(c, c.OnLeaveLobbyDone));
    // The member pointer selects the part of the decoded root record that the event is about.
    dispatcher.route(Code::LIST_LOBBIES, member(c, c.OnListLobbiesDone, &RootLobby::lobbies, nullRequest()));
    dispatcher.route(Code::LIST_ROOM, record(c, c.OnSubSanhCuocDone, nullRequest()));
    dispatcher.route(Code::CREATE_ROOM, record(c, c.OnCreateRoomDone));
    dispatcher.route(Code::JOIN_ROOM, record(c, c.OnJoinRoomDone));
    dispatcher.route(Code::LEAVE_ROOM, leaveRoom(c));
    dispatcher.route(Code::GET_ROOMS, member(c, c.OnGetRoomsDone, &RootRoomSlot::rooms));
    dispatcher.route(Code::GET_ROOM_INFO, roomInfo(c));
    dispatcher.route(Code::CHANGE_OWNER, result(c, c.OnChangeOwnerDone));
    dispatcher.route(Code::INVITE_TO_PLAY, result(c, c.OnInviteToPlayDone));
    dispatcher.route(Code::LIST_GAMES, member(c, c.OnListGameDone, &RootGame::games));
    dispatcher.route(Code::SUBSCRIBE_GAME, result(c, c.OnSubGameDone, hideLobbyLoading("OnSubGameDone")));
    dispatcher.route(Code::UNSUBSCRIBE_GAME, result(c, c.OnUnSubGameDone));
    dispatcher.route(Code::GET_LOBBY_INFO_CONFIG, member(c, c.OnGetLobbyInfo, &LobiesStatus::list));
}
