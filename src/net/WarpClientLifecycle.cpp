/*
 * Connecting is handed to the current channel along with its follow-up, an unanswered lobby
 * request gets a local refusal, and the ticket counter is joined once it exists.
 */
#include "LuckyTicketCounter.h"
#include "OldWarpChannel.h"
#include "WarpClient.h"

#include <QLoggingCategory>
#include <utility>

namespace {
Q_LOGGING_CATEGORY(lcLifecycle, "halvex.client")
}  // namespace

void WarpClient::ConnectedToServer(bool reconnect, std::function<void()> onConnected)
{
    Q_UNUSED(reconnect);
    qCDebug(lcLifecycle) << "Đang kết nối máy chủ...";
    // The channel's phase gives the state.
    if (OldWarpChannel* channel = OldWarpChannel::Channel)
        channel->socket_connect(std::move(onConnected));
    else
        qCWarning(lcLifecycle) << "there is no channel to connect through";
}

void WarpClient::FakeGetLobbyInfo()
{
    if (OnGetLobbyInfo.hasSubscribers())
        OnGetLobbyInfo.raise(WarpResponseResultCode::BAD_REQUEST, {});
}

Routine WarpClient::hookUpTicketCounter()
{
    auto counterExists = [] { return LuckyTicketCounter::instance != nullptr; };
    co_await waitUntil(counterExists);
    LuckyTicketCounter::instance->AddListener();
    // The member is emptied before the action runs, so the action runs once and may store a new
    // one.
    if (actionCountTicket)
        std::exchange(actionCountTicket, {})();
}
