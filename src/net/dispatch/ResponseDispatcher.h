#pragma once
#include "codes/WarpCodes.h"

#include <QByteArray>
#include <array>
#include <functional>

class WarpClient;

/// Gives every response of the game server its meaning. For each response it
/// logs the code and result, notes the code as the shell's last response, and
/// hands the payload to the handler of its code: a small handler by family
/// (session, account, lobby, social, rewards, payments), each of which cancels
/// the pending key its builder registered, reads the payload only when it
/// needs to, checks what it read, and raises one event of the client. A code
/// without a handler changes nothing else. Main thread only.
class ResponseDispatcher {
public:
    /// How one response code is handled.
    using Handler = std::function<void(WarpRequestTypeCode requestType, int resultCode, const QByteArray& payLoad)>;

    /// Takes over the response routes of `client`, which it belongs to.
    explicit ResponseDispatcher(WarpClient& client);
    ~ResponseDispatcher();
    ResponseDispatcher(const ResponseDispatcher&) = delete;
    ResponseDispatcher& operator=(const ResponseDispatcher&) = delete;

    /// Sets the handler of `code`, replacing the one it had: the in-room
    /// actions (28) and the mini-game and sub-typed families add theirs here.
    void route(WarpRequestTypeCode code, Handler handler);
    bool isRouted(WarpRequestTypeCode code) const;

    /// One response, as the frame parser hands it on: the common steps, then its handler.
    void dispatch(WarpRequestTypeCode requestType, int resultCode, const QByteArray& payLoad);

    WarpClient& client() const { return m_client; }

private:
    WarpClient& m_client;
    std::array<Handler, 256> m_handlers;
};
