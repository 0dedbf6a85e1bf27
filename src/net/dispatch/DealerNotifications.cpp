/*
 * Routes the notices of the dealer tables, and the lobby's jackpot notice, to the client's events.
 * Each route pairs a notify code with a handler that may log a marker, end a pending wait and
 * raise an event. Bets go through betPlaced, which looks for a listener when the notice arrives.
 * Seat, owner and pot notices share one helper, because they differ just in name, key and event.
 */
#include "AppUtils.h"
#include "NotifyFamilies.h"
#include "NotifyRows.h"
#include "codes/GameCodes.h"

using Casino = GameNotifyTypesCode_XOCDIA;

namespace NotifyFamilies {
using namespace NotifyRows;

namespace {
/// Jackpot values first, then the same payload as a room state.
Step lobbyActions(WarpClient& client)
{
    const Step jackpots = record(client, client.OnActionsInLobbyDone);
    const Step state = rawWithType(client.OnRoomStateChanged);
    // The two steps are captured by value, since the locals are gone when a notice arrives; the
    // client is captured by reference and must outlive the handler.
    return [&client, jackpots, state](WarpNotifyTypeCode code, const QByteArray& payLoad) {
        jackpots(code, payLoad);
        marker(client, {"ROOM_STATE_CHANGED"});
        state(code, payLoad);
    };
}

/// A bet: the dealer tables listen to one event, Ba Cây and Xì Dách to the
/// other, and only the listened one cancels its key.
Step betPlaced(WarpClient& client, bool tellsWhoListens)
{
    return [&client, tellsWhoListens](WarpNotifyTypeCode, const QByteArray& payLoad) {
        // Asked anew for each notice, because screens may subscribe and leave while the route
        // stays. If both events have subscribers, OnSetBet wins; if neither has, nothing is
        // decoded or cancelled.
        const bool dealer = client.OnSetBet.hasSubscribers();
        const bool seated = client.OnNotifySetBet.hasSubscribers();
        if (tellsWhoListens)
            AppUtils::SystemLog(
                QStringLiteral("NOTIFY_USER_SET_BET OnSetBet: %1 OnNotifySetBet: %2").arg(dealer).arg(seated));
        if (dealer) {
            // Stopped before the event, so a listener that at once starts a new wait under this
            // key does not lose it.
            client.StopTimeOut(Casino::NOTIFY_USER_SET_BET);
            client.OnSetBet.raise(decode<CasinoTurnData>(client, payLoad));
        } else if (seated) {
            Reply<CasinoTurnData> bet = decode<CasinoTurnData>(client, payLoad);
            // This branch ends the wait under the action's name, USER_SET_BET, not under the
            // notice's name as above.
            client.StopTimeOut(GameRequestTypesCode_BACAY::USER_SET_BET);
            client.OnNotifySetBet.raise(bet);
        }
    };
}
}  // namespace
}  // namespace NotifyFamilies

void NotifyFamilies::addDealerTables(NotifyDispatcher& dispatcher)
{
    WarpClient& c = dispatcher.client();
    // Codes come from several enums, so they are narrowed to the one notify byte; 38 and 214 both
    // fit.
    auto add = [&dispatcher](auto code, Handler handler) { dispatcher.route(quint8(code), std::move(handler)); };
    auto seats = [&c](const char* name, std::optional<RequestCode> cancels, Event<Reply<CasinoData>>& event) {
        return handle(c, Marker{name}, std::move(cancels), record(c, event));
    };
    // No Marker is passed, because lobbyActions writes its own between its two steps.
    add(WarpNotifyTypeCode::ACTIONS_IN_LOBBY, handle(c, lobbyActions(c)));
    add(Casino::NOTIFY_USER_SET_BET, handle(c, Marker{"NOTIFY_USER_SET_BET"}, betPlaced(c, true)));
    // A bet that the server numbers as the action itself.
    add(GameRequestTypesCode_XOCDIA::USER_SET_BET, handle(c, Marker{"NOTIFY_USER_SET_BET"}, betPlaced(c, false)));
    add(Casino::NOTIFY_USER_CLEAR_BET,
        handle(c, Marker{"NOTIFY_USER_CLEAR_BET"}, Casino::NOTIFY_USER_CLEAR_BET, record(c, c.OnClearBet)));
    add(Casino::NOTIFY_USER_SIT_CHANGED,
        seats("NOTIFY_USER_SIT_CHANGED", Casino::NOTIFY_USER_SIT_CHANGED, c.OnUserSitDownDone));
    add(Casino::NOTIFY_USER_TAKE_OWNER,
        seats("NOTIFY_USER_TAKE_OWNER", Casino::NOTIFY_USER_TAKE_OWNER, c.OnUserTakeOwnerDone));
    add(Casino::NOTIFY_USER_PASS_OWNER,
        seats("NOTIFY_USER_PASS_OWNER", Casino::NOTIFY_USER_PASS_OWNER, c.OnUserPassOwnerDone));
    add(Casino::NOTIFY_OWNER_SELL_POT,
        seats("NOTIFY_OWNER_SELL_POT", Casino::NOTIFY_OWNER_SELL_POT, c.OnOwnerSellPotDone));
    add(Casino::NOTIFY_USER_BUY_POT, seats("NOTIFY_USER_BUY_POT", Casino::NOTIFY_USER_BUY_POT, c.OnUserBuyPotDone));
    add(Casino::NOTIFY_OWNER_TAKE_ALL,
        seats("NOTIFY_OWNER_TAKE_ALL", Casino::NOTIFY_OWNER_TAKE_ALL, c.OnOwnerTakeAllDone));
    // std::nullopt: a returned bet ends no pending wait.
    add(Casino::NOTIFY_RETURN_BET, seats("NOTIFY_RETURN_BET", std::nullopt, c.OnReturnBetDone));
    add(Casino::NOTIFY_USER_STAND_UP, seats("NOTIFY_USER_STAND_UP", Casino::NOTIFY_USER_STAND_UP, c.OnUserStandUpDone));
}
