#pragma once
#include "Event.h"
#include "GameLottery.h"
#include "UrlWebView.h"
#include "codes/WarpCodes.h"
#include "records/AccountRecords.h"
#include "records/CardRecords.h"
#include "records/LobbyRecords.h"
#include "records/MiniGameRecords.h"
#include "records/PaymentRecords.h"
#include "records/ReplyRecords.h"
#include "records/SocialRecords.h"
#include "records/TableRecords.h"
#include "WarpEventTable.h"

#include <QByteArray>
#include <QJsonValue>
#include <QList>
#include <QString>
#include <functional>
#include <memory>

/// The client's events: one a kind of server message, each an ordered list of
/// subscribers of one delegate type. Only the dispatchers raise them, on the
/// main thread; a raise calls the list as it was when it began, in
/// subscription order, so a subscriber that leaves during a raise is still
/// followed by the others, and every subscriber of one raise gets the same
/// record. Every subscription names its owner and ends with it.
class WarpClientEvents {
public:
    /// The server's result byte, passed on as it came.
    using Result = WarpResponseResultCode;
    /// A decoded reply record; null when the payload did not decode.
    template <typename T>
    using Reply = std::shared_ptr<T>;
    /// A follow-up that the dispatchers always leave empty.
    using Action = std::function<void()>;

private:
    template <typename Delegate>
    struct EventOf;
    template <typename... Args>
    struct EventOf<std::function<void(Args...)>> {
        using type = Event<Args...>;
    };

public:
#define HALVEX_DELEGATE(name, delegate, ...) using delegate = std::function<void(__VA_ARGS__)>;
#define HALVEX_NO_DELEGATE(name, delegate)
    HALVEX_WARP_EVENTS(HALVEX_DELEGATE, HALVEX_NO_DELEGATE)
#undef HALVEX_DELEGATE
#undef HALVEX_NO_DELEGATE

#define HALVEX_EVENT(name, delegate, ...) EventOf<delegate>::type name;
#define HALVEX_SHARED_EVENT(name, delegate) EventOf<delegate>::type name;
    HALVEX_WARP_EVENTS(HALVEX_EVENT, HALVEX_SHARED_EVENT)
#undef HALVEX_EVENT
#undef HALVEX_SHARED_EVENT

#define HALVEX_COUNT(...) +1
    /// One event a kind of message the server sends, and a few that nothing raises yet.
    static constexpr int eventCount = 0 HALVEX_WARP_EVENTS(HALVEX_COUNT, HALVEX_COUNT);
#undef HALVEX_COUNT
};

static_assert(WarpClientEvents::eventCount == 198, "the client has one event for each kind of server message");
