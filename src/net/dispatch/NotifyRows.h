#pragma once
#include "NotifyDispatcher.h"
#include "RequestCode.h"
#include "ResponseRows.h"
#include "WarpClient.h"

#include <QLoggingCategory>
#include <optional>

Q_DECLARE_LOGGING_CATEGORY(lcNotifications)

/// The usual shapes of a notification's handling: a marker line, the key of
/// the action it confirms, then its step: the payload read as the event needs
/// it and the event raised when someone listens.
namespace NotifyRows {
using Handler = NotifyDispatcher::Handler;
using Step = std::function<void(WarpNotifyTypeCode notifyType, const QByteArray& payLoad)>;
template <typename T>
using Reply = WarpClientEvents::Reply<T>;
using ResponseRows::decode;

/// The line on the log panel that heads a notification's handling.
struct Marker {
    const char* name;
    bool isLong = false;
};

/// The handling of one code: the marker, then the cancelled key, then the step.
Handler handle(WarpClient& client, std::optional<Marker> marker, std::optional<RequestCode> cancels, Step step);
Handler handle(WarpClient& client, std::optional<Marker> marker, Step step);
Handler handle(WarpClient& client, Step step);

/// A notification that could not be handled: its code and why, never its payload.
void refuse(WarpNotifyTypeCode notifyType, const QString& reason);
/// A line for the developer log hook, naming the code.
void note(WarpNotifyTypeCode notifyType);
void marker(WarpClient& client, const Marker& marker);

/// The record, or none when the payload does not decode.
template <Record R>
Step record(WarpClient& client, Event<Reply<R>>& event)
{
    return [&client, &event](WarpNotifyTypeCode, const QByteArray& payLoad) {
        Reply<R> data = decode<R>(client, payLoad);
        if (event.hasSubscribers())
            event.raise(data);
    };
}

/// The record and an empty follow-up.
template <Record R>
Step recordAndAction(WarpClient& client, Event<Reply<R>, WarpClientEvents::Action>& event)
{
    return [&client, &event](WarpNotifyTypeCode, const QByteArray& payLoad) {
        Reply<R> data = decode<R>(client, payLoad);
        if (event.hasSubscribers())
            event.raise(data, {});
    };
}

/// The payload as it came, for subscribers that read it by game.
Step raw(Event<QByteArray>& event);
/// The payload as it came, with its content type.
Step rawWithType(Event<QByteArray, WarpContentTypeCode>& event);
}  // namespace NotifyRows
