/*
 * Turns lobby notifications into events on the client. At start-up addLobby builds one step per
 * notification code and puts it, wrapped by handle, in the dispatcher's table. When a notification
 * arrives its step decodes the payload and raises the matching event if somebody subscribes, or
 * calls the lobby shell directly for the event badge. Steps hold references to the client and its
 * events, so both must outlive the routes.
 */
#include "LobbyShell.h"
#include "LuckyTicketCounter.h"
#include "NotifyFamilies.h"
#include "NotifyRows.h"

using Notify = WarpNotifyTypeCode;

namespace NotifyFamilies {
using namespace NotifyRows;

namespace {
/// The shop hears of a purchase before the money is read, so it reacts even to an unreadable amount.
Step moneyUpdated(WarpClient& client)
{
    return [&client](WarpNotifyTypeCode, const QByteArray& payLoad) {
        if (client.OnIAPInLobbyDone.hasSubscribers())
            client.OnIAPInLobbyDone.raise();
        else
            qCDebug(lcNotifications) << "OnIAPInLobbyDone RoomListView is null";
        Reply<UpdatedMoneyData> money = decode<UpdatedMoneyData>(client, payLoad);
        // The reply is not tested here, so subscribers can receive an empty one and must check it
        // before reading an amount.
        if (client.OnUpdatedMoneyDone.hasSubscribers())
            client.OnUpdatedMoneyDone.raise(money);
        else
            qCDebug(lcNotifications) << "OnUpdatedMoneyDone Delegate is null";
    };
}

// Several codes share OnMiniRoomChanged, so the code travels with the record to let subscribers
// tell a room change from an ended match. An unreadable payload still raises the event, with an
// empty reply.
Step miniRoom(WarpClient& client)
{
    return [&client](WarpNotifyTypeCode code, const QByteArray& payLoad) {
        Reply<Mini_RootData> room = decode<Mini_RootData>(client, payLoad);
        if (client.OnMiniRoomChanged.hasSubscribers())
            client.OnMiniRoomChanged.raise(room, code);
    };
}

/// Mini Tài Xỉu's room, then the headline of its winners from the same payload.
Step taiXiu(WarpClient& client)
{
    // Both steps are built once, at routing time, and copied into the returned step; each then
    // gets the full payload.
    const Step room = miniRoom(client);
    const Step headline = recordAndAction(client, client.OnHeadlineTaiXiuMiniGameDone);
    return [room, headline](WarpNotifyTypeCode code, const QByteArray& payLoad) {
        room(code, payLoad);
        headline(code, payLoad);
    };
}

/// Raised only with a record: these screens have nothing to show without one.
template <Record R>
Step whenDecoded(WarpClient& client, Event<Reply<R>, WarpClientEvents::Action>& event, bool noted)
{
    // The event is captured by reference, so pass a member of the client and never a local.
    return [&client, &event, noted](WarpNotifyTypeCode code, const QByteArray& payLoad) {
        if (noted)
            note(code);
        Reply<R> data = decode<R>(client, payLoad);
        // An unreadable payload ends here silently, with no event and no refusal.
        if (data && event.hasSubscribers())
            event.raise(data, {});
    };
}

/// A ticket count waits for the counter when it is not there yet; only the newest waits.
Step ticketCount(WarpClient& client)
{
    return [&client](WarpNotifyTypeCode, const QByteArray& payLoad) {
        Reply<CountLuckyTicket> count = decode<CountLuckyTicket>(client, payLoad);
        // The count is captured by value because this closure may outlive the call. Subscribers
        // are looked up when it runs, not when it is stored.
        auto raise = [&client, count] {
            if (client.OnCountTicketLuckyDone.hasSubscribers())
                client.OnCountTicketLuckyDone.raise(count, {});
        };
        // If counts 3 and then 5 arrive before the counter exists, the 5 overwrites the 3 in
        // actionCountTicket.
        if (LuckyTicketCounter::instance)
            raise();
        else
            client.actionCountTicket = raise;
    };
}

Step eventBadge(WarpClient& client)
{
    return [&client](WarpNotifyTypeCode code, const QByteArray& payLoad) {
        note(code);
        // Tested before decoding, so without a live shell the payload is never read.
        if (!LobbyShell::live("the event badge"))
            return;
        const Reply<EventBannerBadget> badge = decode<EventBannerBadget>(client, payLoad);
        if (!badge)
            return refuse(code, QStringLiteral("no event to show"));
        LobbyShell::instance->showEventBadget(*badge);
    };
}
}  // namespace
}  // namespace NotifyFamilies

void NotifyFamilies::addLobby(NotifyDispatcher& dispatcher)
{
    WarpClient& c = dispatcher.client();
    auto add = [&dispatcher](Notify code, Step step) {
        // The table is keyed by one byte, so a code must fit 0 to 255 or the cast would fold it
        // onto another slot.
        dispatcher.route(quint8(code), handle(dispatcher.client(), std::move(step)));
    };
    add(Notify::UPDATE_MONEY, moneyUpdated(c));
    add(Notify::CHAT_NOTIFICATION, record(c, c.OnChat));
    add(Notify::INVITE_TO_PLAY, record(c, c.OnInvite));
    add(Notify::GENERAL_MESSAGE_NOTIFICATION, record(c, c.OnGeneralMessageNotificationDone));
    add(Notify::NEW_CHAT_NOTIFICATION, record(c, c.OnChatTextRoom));
    add(Notify::WORLD_CHAT_NOTIFICATION, record(c, c.OnWorldChat));
    add(Notify::TAI_XIU, taiXiu(c));
    add(Notify::NOTIFY_HEADLINE_MESSAGE, record(c, c.OnNewHeadLine));
    add(Notify::NOTIFY_MINI_ROOM_CHANGED, miniRoom(c));
    add(Notify::NOTIFY_CAOTHAP_END_MATCH, miniRoom(c));
    add(Notify::NOTIFI_TICKET, recordAndAction(c, c.OnNotifiTicketDone));
    add(Notify::NOTIFI_ICON_CHAT, whenDecoded(c, c.OnIconChatGameCardDone, false));
    add(Notify::NOTIFI_CHAT_BOX, whenDecoded(c, c.OnChatBoxGameCardInLobbyDone, true));
    add(Notify::COUNT_TICKETS_LUCKY, ticketCount(c));
    add(Notify::EVENT_BANNER_BADGET, eventBadge(c));
}
