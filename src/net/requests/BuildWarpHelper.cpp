/*
 * Turns a player's table actions, such as leaving, readying, playing a hand and chatting, into
 * requests handed to RequestTable::send. Each builder supplies a row id, the values that vary and
 * the caller's time-out action; the row holds what is the same for every call. LeaveRoom is the
 * exception in that it reads and changes PlaceState, and during a match it sends nothing.
 */
#include "BuildWarpHelper.h"

#include "LobbyShell.h"
#include "NetFeedback.h"
#include "PlaceState.h"
#include "RequestTable.h"
#include "WarpClient.h"
#include "records/CardRecords.h"
#include "records/RequestRecords.h"

#include <QLoggingCategory>

namespace {
Q_LOGGING_CATEGORY(lcTableRequests, "halvex.requests")

using namespace std::chrono_literals;
using R = Request;

// Falls back to 0 while no client exists, so a request can still be built.
qint32 sessionId() { return WarpClient::wc ? WarpClient::wc->sessionId : 0; }

// Sets the type alone; the record's other fields keep their defaults.
roomRequest action(qint32 type) { return roomRequest{.type = type}; }

/// Leaving during a match waits for the hand to end; asking again takes that back.
void toggleLeaveAtHandEnd()
{
    // The text is chosen before the flag flips, so it describes the change about to happen: with
    // the flag false the player reads that leaving is registered, and then it becomes true. The
    // flag flips even without a client to show the toast.
    const char* text = PlaceState::autoLeaveRoom ? "Hủy đăng ký rời phòng!" : "Đăng ký rời phòng khi kết thúc ván!";
    if (WarpClient::wc)
        WarpClient::wc->feedback().toast(QString::fromUtf8(text), NetFeedback::ToastKind::Notification, 1s);
    PlaceState::autoLeaveRoom = !PlaceState::autoLeaveRoom;
}
}  // namespace

void BuildWarpHelper::LeaveRoom(const Action& onTimeOut)
{
    qCDebug(lcTableRequests) << "LeaveRoom called";
    // Must come before any sending: in a match the call only toggles the flag, and onTimeOut is
    // dropped because no answer is awaited.
    if (PlaceState::isGameStarted) {
        toggleLeaveAtHandEnd();
        return;
    }
    // Stays 0 when there is no current room; the request is sent with that id after the shell has
    // gone back to the lobbies.
    qint32 roomId = 0;
    if (PlaceState::currentRoom) {
        roomId = PlaceState::currentRoom->room.id;
    } else {
        // The server still hears that the player is gone.
        if (WarpClient::wc)
            WarpClient::wc->feedback().log(QStringLiteral("BuildWarpHelper  LeaveRoom: room is null"), false);
        if (LobbyShell* shell = LobbyShell::live("the way back to the lobbies"))
            shell->BackToLobies();
    }
    RequestTable::send(R::LeaveRoom, roomRequest{.roomId = roomId}, onTimeOut);
}

void BuildWarpHelper::GetRoomInfo(const Room& room, const Action& onTimeOut)
{
    const roomRequest request{.type = 29, .sessionId = sessionId(), .roomId = room.room.id};
    RequestTable::send(R::GetRoomInfo, request, onTimeOut);
}

void BuildWarpHelper::StartRequest(const Action& onTimeOut)
{
    RequestTable::send(R::StartRequest, action(202), onTimeOut);
}

void BuildWarpHelper::ReadyRequest(bool ready, const Action& onTimeOut)
{
    // Row and type must switch together: ready sends 201 under ReadyRequest, not ready sends 205
    // under UnreadyRequest.
    RequestTable::send(ready ? R::ReadyRequest : R::UnreadyRequest, action(ready ? 201 : 205), onTimeOut);
}

void BuildWarpHelper::TLMN_PassTurnRequest(const Action& onTimeOut)
{
    RequestTable::send(R::TLMN_PassTurnRequest, action(203), onTimeOut);
}

void BuildWarpHelper::TLMN_SubmitTurnRequest(const QList<CardData>& cards, const Action& onTimeOut)
{
    // The values are matched to the row's keys by position, so the cards must stay ahead of the
    // type.
    RequestTable::send(R::TLMN_SubmitTurnRequest, {RequestTable::cards(cards), 204}, onTimeOut);
}

void BuildWarpHelper::SendChat(qint32 roomId, const QString& message, qint32 type, const QString& pack,
                               const Action& onTimeOut)
{
    roomRequest request{.roomId = roomId, .message = message};
    // Only type 2 puts type and pack into the request. With any other value both arguments are
    // ignored and the message goes out as a room chat line.
    const bool emoticon = type == 2;
    if (emoticon) {
        request.type = type;
        request.pack = pack;
    }
    RequestTable::send(emoticon ? R::SendChatEmotion : R::SendChatRoom, request, onTimeOut);
}

void BuildWarpHelper::SendChat(qint32 type, const QString& message, const Action& onTimeOut)
{
    RequestTable::send(R::SendChatWorld, roomRequest{.type = type, .message = message}, onTimeOut);
}
