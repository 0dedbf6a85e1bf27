/*
 * Turns room and match notifications into the client's events. addRoom pairs each code with a
 * step, and handle puts the marker line and the cancelled key in front of it where the row names
 * them. Most steps only decode and raise; the end of a match also reads and clears the shared
 * PlaceState::autoLeaveRoom flag and may schedule the player's way back.
 */
#include "NotifyFamilies.h"
#include "NotifyRows.h"
#include "PlaceState.h"
#include "Scheduler.h"
#include "codes/GameCodes.h"

using Notify = WarpNotifyTypeCode;

namespace NotifyFamilies {
using namespace NotifyRows;

namespace {
/// Someone left: the room record, with no result.
Step leftRoom(WarpClient& client)
{
    // The room is null when the payload does not decode, and the event is raised all the same, so
    // subscribers must check it.
    return [&client](WarpNotifyTypeCode, const QByteArray& payLoad) {
        Reply<Room> room = decode<Room>(client, payLoad);
        if (client.OnLeaveRoom.hasSubscribers())
            client.OnLeaveRoom.raise(room, 0);
    };
}

// Hands on only the removed player's id; a turn record that does not decode has no id, so it is
// refused instead of raised.
Step kicked(WarpClient& client)
{
    return [&client](WarpNotifyTypeCode code, const QByteArray& payLoad) {
        const Reply<TurnData> turn = decode<TurnData>(client, payLoad);
        // Tested before the record, so no refusal is logged when nobody would have used the id.
        if (!client.OnKickUser.hasSubscribers())
            return;
        if (!turn)
            return refuse(code, QStringLiteral("no player to remove"));
        client.OnKickUser.raise(turn->userId);
    };
}

/// The end of a match; a player who asked to leave meanwhile goes back a second later.
Step matchEnded(WarpClient& client)
{
    return [&client](WarpNotifyTypeCode, const QByteArray& payLoad) {
        // Ends the whole step: without subscribers the leave flag stays set and no return is
        // scheduled.
        if (!client.OnEndMatch.hasSubscribers())
            return;
        client.OnEndMatch.raise(WarpClient::kept(payLoad));
        client.feedback().log(QStringLiteral("------------END_MATCH--------------- ZODIR.autoLeaveRoom : ")
                                  + (PlaceState::autoLeaveRoom ? QStringLiteral("True") : QStringLiteral("False")),
                              false);
        if (PlaceState::autoLeaveRoom) {
            // Cleared before the return is scheduled, so one request to leave leads to one return
            // and the next match's end does not start another.
            PlaceState::autoLeaveRoom = false;
            client.scheduler().start(client.life(), client.DelayGoback());
        }
    };
}

Step chipsChanged(WarpClient& client)
{
    return [&client](WarpNotifyTypeCode code, const QByteArray& payLoad) {
        const Reply<Room> room = decode<Room>(client, payLoad);
        // An unreadable room is a refusal, while a readable one without players is only logged; in
        // both cases the event is not raised, so subscribers get at least one player.
        if (!room)
            return refuse(code, QStringLiteral("no players to update"));
        if (room->users.isEmpty()) {
            client.feedback().log(QStringLiteral("CHIP_CHANGE: users is null or empty"), false);
            return;
        }
        if (client.OnChipChanged.hasSubscribers())
            client.OnChipChanged.raise(room->users);
    };
}

/// A notice with nothing to read, told to the developer hook too.
Step noticed(Event<>& event)
{
    return [&event](WarpNotifyTypeCode code, const QByteArray&) {
        note(code);
        if (event.hasSubscribers())
            event.raise();
    };
}
}  // namespace
}  // namespace NotifyFamilies

void NotifyFamilies::addRoom(NotifyDispatcher& dispatcher)
{
    WarpClient& c = dispatcher.client();
    // Narrows the code to the dispatcher's quint8 index, for the codes of the Notify enum.
    auto add = [&dispatcher](Notify code, Handler handler) { dispatcher.route(quint8(code), std::move(handler)); };
    add(Notify::JOIN_ROOM, handle(c, record(c, c.OnJoinRoom)));
    add(Notify::LEAVE_ROOM, handle(c, Marker{"LEAVE_ROOM"}, leftRoom(c)));
    add(Notify::KICK_USER, handle(c, kicked(c)));
    // The third argument names the key to cancel, here the notification's own code; rows without
    // it leave pending keys alone.
    add(Notify::START_MATCH, handle(c, Marker{"START_MATCH"}, Notify::START_MATCH, raw(c.OnStartMatch)));
    add(Notify::SET_READY, handle(c, Marker{"SET_READY"}, Notify::SET_READY, record(c, c.OnReady)));
    // This code comes from a game's own enum, which add does not accept, so it is cast and routed
    // directly.
    dispatcher.route(quint8(GameNotifyTypesCode_TLMNDL::END_MATCH),
                     handle(c, Marker{"END_MATCH"}, GameNotifyTypesCode_TLMNDL::END_MATCH, matchEnded(c)));
    add(Notify::SET_UNREADY, handle(c, Marker{"SET_UNREADY"}, Notify::SET_UNREADY, record(c, c.OnUnready)));
    add(Notify::CHIP_CHANGE, handle(c, Marker{"CHIP_CHANGE"}, chipsChanged(c)));
    add(Notify::PASS_OWNER, handle(c, Marker{"PASS_OWNER"}, record(c, c.OnPassOwner)));
    // Shares OnJoinRoom with JOIN_ROOM, as USER_UNSUBSCRIBE_ROOM below shares OnLeaveRoom with
    // LEAVE_ROOM: subscribers treat both pairs alike.
    add(Notify::USER_SUBSCRIBE_ROOM, handle(c, record(c, c.OnJoinRoom)));
    add(Notify::USER_UNSUBSCRIBE_ROOM, handle(c, Marker{"USER_UNSUBSCRIBE_ROOM"}, leftRoom(c)));
    dispatcher.route(quint8(GameNotifyTypesCode_TLMNDL::NOTIFY_ROOM_STATE_CHANGE),
                     handle(c, Marker{"NOTIFY_ROOM_STATE_CHANGE"}, rawWithType(c.OnRoomStateChanged)));
    // The step is built once and copied into the lambda, which adds the developer log line before
    // running it.
    auto countdown = record(c, c.StartCountDownStartMatch);
    add(Notify::NOTIFY_STARTMATCH_COUNTDOWN, handle(c, [countdown](WarpNotifyTypeCode code, const QByteArray& payLoad) {
            note(code);
            countdown(code, payLoad);
        }));
    add(Notify::NOTIFY_STOP_STARTMATCH_COUNTDOWN, handle(c, noticed(c.StopCountDownStartMatch)));
    add(Notify::NOTIFY_USER_CREATE_NEW_ROOM, handle(c, noticed(c.UserCreateNewRoomNotify)));
    add(Notify::NOTIFY_USER_REMOVE_ROOM, handle(c, noticed(c.UserRemoveRoomNotify)));
}
