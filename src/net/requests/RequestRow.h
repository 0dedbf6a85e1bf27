#pragma once
#include "Clock.h"
#include "RequestCode.h"
#include "Request.h"

#include <QLatin1StringView>
#include <QList>
#include <optional>

class WarpClient;
struct RequestRow;

/// What runs when the answer does not come in time.
enum class Expiry : quint8 {
    /// Nothing is registered: the request is never held back and holds nothing back.
    None,
    /// The builder's own time-out, as a rule its warning toast.
    Own,
    /// The action the caller hands in; none registers nothing.
    Caller,
    /// The caller's action when one is given, else the builder's own.
    CallerElseOwn,
};

/// How the payload is made.
enum class Body : quint8 {
    /// A request record, every field under its name in declared order.
    Record,
    /// The row's keys in order, with the values the builder gives.
    Fields,
    /// The empty object "{}".
    Empty,
    /// No payload at all; the frame writer puts "{}" on the wire.
    None,
};

/// What a builder's own time-out does besides or instead of its toast.
using TimeOutStep = void (*)(const RequestRow& row, WarpClient& client);

/// One kind of request as data: everything that is the same for every call of
/// its builder. The builder adds only the values.
struct RequestRow {
    Request id;
    /// The builder's name, as callers know it.
    const char* builder;
    /// The code on the wire and, unless a notification answers, the pending
    /// key; none for the mini games, whose code is the game the caller names.
    std::optional<RequestCode> code;
    /// The notification or per-game code that answers the request: its name is the pending key.
    std::optional<WireCode> answeredBy;
    Expiry expiry;
    /// How long the answer may take; `WarpClient::channelTimeOut` for the channel's default.
    Seconds timeOut;
    Body body;
    /// The payload's keys, in the order they go on the wire.
    QList<QLatin1StringView> keys;
    /// The warning that the builder's own time-out shows for a second; none shows nothing.
    const char* toast = nullptr;
    /// The builder's own time-out, when it does more than its toast.
    TimeOutStep onTimeOut = nullptr;

    /// The key the request waits under.
    QString pendingKey(std::optional<qint32> game = std::nullopt) const;
};
