/*
 * Receives every notification code from the client and passes it to the handler stored under that
 * code. The constructor hooks each code to dispatch, then the families fill the table.
 */
#include "NotifyDispatcher.h"

#include "NoticeGate.h"
#include "NotifyFamilies.h"
#include "SessionState.h"
#include "WarpClient.h"

#include <QLoggingCategory>

Q_LOGGING_CATEGORY(lcNotifications, "halvex.notifications")

NotifyDispatcher::NotifyDispatcher(WarpClient& client) : m_client(client)
{
    // Codes without a handler are hooked too, so dispatch can still record and log them.
    for (int code = 0; code < int(m_handlers.size()); ++code)
        m_client.routeNotify(quint8(code), [this, code](const QByteArray& payLoad) {
            dispatch(fromNumber<WarpNotifyTypeCode>(code), payLoad);
        });
    NotifyFamilies::addRoom(*this);
    NotifyFamilies::addCardTurns(*this);
    NotifyFamilies::addDealerTables(*this);
    NotifyFamilies::addLobby(*this);
}

NotifyDispatcher::~NotifyDispatcher()
{
    // The hooks capture this, so they are emptied before the table goes; the client must still be
    // alive here.
    for (int code = 0; code < int(m_handlers.size()); ++code)
        m_client.routeNotify(quint8(code), {});
}

void NotifyDispatcher::dispatch(WarpNotifyTypeCode notifyType, const QByteArray& payLoad)
{
    // Set before any test, so unhandled and gated codes count as the last one too.
    SessionState::notifyTypeLast = notifyType;
    const auto code = static_cast<qint32>(notifyType);
    if (code < 0 || code >= qint32(m_handlers.size()) || !m_handlers[code]) {
        qCDebug(lcNotifications).noquote() << "notifyType: " + QString::number(code) + " is not handled";
        return;
    }
    // Without a gate everything passes.
    if (NoticeGate* gate = NoticeGate::instance; gate && !gate->admits(code, payLoad))
        return;
    // Copied: a handler may route its code anew while it runs.
    const Handler handler = m_handlers[code];
    handler(notifyType, payLoad);
}
