/*
 * Routes each response code to one handler in a table of 256. The constructor claims the client's
 * routes and lets the families fill the table; the destructor empties those routes again. dispatch
 * wraps the handler in shared steps: the last code and the login flag are set before it, and the
 * channel hears of a login's outcome after it.
 */
#include "ResponseDispatcher.h"

#include "OldWarpChannel.h"
#include "ResponseFamilies.h"
#include "SessionState.h"
#include "WarpClient.h"

#include <QLoggingCategory>

Q_LOGGING_CATEGORY(lcResponses, "halvex.responses")

ResponseDispatcher::ResponseDispatcher(WarpClient& client) : m_client(client)
{
    // The counter is an int because a quint8 would wrap from 255 to 0 and never end the loop.
    for (int code = 0; code < int(m_handlers.size()); ++code)
        m_client.routeResponse(quint8(code), [this, code](int resultCode, const QByteArray& payLoad) {
            dispatch(fromNumber<WarpRequestTypeCode>(code), resultCode, payLoad);
        });
    // route replaces, so if two families name the same code, the later call here wins.
    ResponseFamilies::addSession(*this);
    ResponseFamilies::addAccount(*this);
    ResponseFamilies::addLobby(*this);
    ResponseFamilies::addSocial(*this);
    ResponseFamilies::addRewards(*this);
    ResponseFamilies::addPayments(*this);
    ResponseFamilies::addInRoom(*this);
    ResponseFamilies::addMiniGames(*this);
    ResponseFamilies::addSubTyped(*this);
}

ResponseDispatcher::~ResponseDispatcher()
{
    // The routes hold this object's pointer, so they must be emptied before it goes.
    for (int code = 0; code < int(m_handlers.size()); ++code)
        m_client.routeResponse(quint8(code), {});
}

void ResponseDispatcher::route(WarpRequestTypeCode code, Handler handler)
{
    const auto index = static_cast<qint32>(code);
    // A code outside 0 to 255 is dropped silently: 256 would already lie past the table.
    if (index >= 0 && index < qint32(m_handlers.size()))
        m_handlers[index] = std::move(handler);
}

bool ResponseDispatcher::isRouted(WarpRequestTypeCode code) const
{
    const auto index = static_cast<qint32>(code);
    return index >= 0 && index < qint32(m_handlers.size()) && m_handlers[index];
}

void ResponseDispatcher::dispatch(WarpRequestTypeCode requestType, int resultCode, const QByteArray& payLoad)
{
    qCDebug(lcResponses).noquote() << "requestType: " + nameOf(requestType) + " -----resultCode: "
                                          + QString::number(resultCode);
    SessionState::requestTypeLast = requestType;
    const bool loggedIn = requestType == WarpRequestTypeCode::AUTH && resultCode == 0;
    // Set before the handler runs, so its subscribers already see it; a failed login leaves the
    // flag as it was.
    if (loggedIn)
        OldWarpChannel::isLoggedAfterResume = true;
    const auto index = static_cast<qint32>(requestType);
    // Copied: a handler may route its code anew while it runs.
    if (const Handler handler = m_handlers[index])
        handler(requestType, resultCode, payLoad);
    // After the handler, so that what follows a recovery goes out under the session the shell took.
    if (requestType == WarpRequestTypeCode::AUTH)
        if (OldWarpChannel* channel = OldWarpChannel::Channel)
            channel->loginAnswered(loggedIn);
}
