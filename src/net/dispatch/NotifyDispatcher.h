#pragma once
#include "codes/WarpCodes.h"

#include <QByteArray>
#include <array>
#include <functional>

class WarpClient;

/// Gives every notification of the game server its meaning. For each one it
/// notes the code as the shell's last notification and hands the payload to
/// the handler of its code: a small handler by family (rooms and matches,
/// card turns, dealer tables, lobby, chat, money and mini games), each of
/// which cancels the key of the action the notification confirms, checks what
/// it read, and raises the client's event. A code without a handler is
/// ignored with one log line. Main thread only.
class NotifyDispatcher {
public:
    using Handler = std::function<void(WarpNotifyTypeCode notifyType, const QByteArray& payLoad)>;

    /// Takes over the notification routes of `client`, which it belongs to.
    explicit NotifyDispatcher(WarpClient& client);
    ~NotifyDispatcher();
    NotifyDispatcher(const NotifyDispatcher&) = delete;
    NotifyDispatcher& operator=(const NotifyDispatcher&) = delete;

    void route(quint8 code, Handler handler) { m_handlers[code] = std::move(handler); }
    bool isRouted(quint8 code) const { return bool(m_handlers[code]); }

    /// One notification, as the frame parser hands it on.
    void dispatch(WarpNotifyTypeCode notifyType, const QByteArray& payLoad);

    WarpClient& client() const { return m_client; }

private:
    WarpClient& m_client;
    std::array<Handler, 256> m_handlers;
};
