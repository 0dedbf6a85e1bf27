#pragma once
#include "KivoMessagePack.h"
#include "ResponseDispatcher.h"
#include "WarpClient.h"

#include <QLoggingCategory>
#include <memory>

Q_DECLARE_LOGGING_CATEGORY(lcResponses)

/// The standard handling of a response code, in its usual shapes: the code's
/// own pending key is cancelled, the payload read as the event needs it (only
/// when someone listens), and the event raised with the result first.
namespace ResponseRows {
using Handler = ResponseDispatcher::Handler;
using Result = WarpClientEvents::Result;
template <typename T>
using Reply = WarpClientEvents::Reply<T>;
/// What a code does when its event has no subscribers.
using Fallback = std::function<void()>;

/// The payload as a record; null (with one log line) when it does not decode.
template <Record R>
Reply<R> decode(WarpClient& client, const QByteArray& payLoad)
{
    std::optional<R> record = KivoMessagePack::DeserializeObject<R>(payLoad, WarpContentTypeCode::MESSAGE_PACK,
                                                                     client.feedback());
    return record ? std::make_shared<R>(std::move(*record)) : nullptr;
}

/// A response that could not be handled: one error line on the log panel, naming its code only.
void refuse(WarpRequestTypeCode requestType, const QString& reason);

inline Result resultOf(int resultCode) { return fromNumber<Result>(resultCode); }

/// The result alone.
Handler result(WarpClient& client, Event<Result>& event, Fallback withoutSubscribers = {});

/// The result and the reply record, or none.
template <Record R>
Handler record(WarpClient& client, Event<Result, Reply<R>>& event, Fallback withoutSubscribers = {})
{
    return [&client, &event, withoutSubscribers](WarpRequestTypeCode code, int resultCode, const QByteArray& payLoad) {
        client.StopTimeOut(code);
        if (!event.hasSubscribers()) {
            if (withoutSubscribers)
                withoutSubscribers();
            return;
        }
        event.raise(resultOf(resultCode), decode<R>(client, payLoad));
    };
}

/// The result and one list of the reply record. A reply that does not decode
/// has no list to hand on: it is refused and the event is not raised.
template <Record R, typename Item>
Handler member(WarpClient& client, Event<Result, QList<Item>>& event, QList<Item> R::*list,
               Fallback withoutSubscribers = {})
{
    return [&client, &event, list, withoutSubscribers](WarpRequestTypeCode code, int resultCode,
                                                       const QByteArray& payLoad) {
        client.StopTimeOut(code);
        if (!event.hasSubscribers()) {
            if (withoutSubscribers)
                withoutSubscribers();
            return;
        }
        const Reply<R> reply = decode<R>(client, payLoad);
        if (!reply) {
            refuse(code, QStringLiteral("the reply holds no readable list"));
            return;
        }
        event.raise(resultOf(resultCode), (*reply).*list);
    };
}

/// The result and the payload's JSON tree (undefined when it does not decode).
Handler tree(WarpClient& client, Event<Result, QJsonValue>& event);
}  // namespace ResponseRows
