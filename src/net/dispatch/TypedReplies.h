#pragma once
#include "ResponseRows.h"

#include <QHash>

/// The replies of the newer families name their own kind in "type": a small
/// probe record is read first, and its type selects the record and the event.
namespace TypedReplies {
using Step = std::function<void(const QByteArray& payLoad)>;
using Steps = QHash<qint32, Step>;

/// The record and no follow-up, raised when someone listens.
template <Record R>
Step raiseWith(WarpClient& client, Event<ResponseRows::Reply<R>, WarpClientEvents::Action>& event)
{
    return [&client, &event](const QByteArray& payLoad) {
        ResponseRows::Reply<R> data = ResponseRows::decode<R>(client, payLoad);
        if (event.hasSubscribers())
            event.raise(data, {});
    };
}

/// Reads the probe's "type" and runs the step it selects; a type without one
/// does nothing. False, refused, when the reply names no kind at all.
template <Record Probe>
bool selectBy(WarpClient& client, WarpRequestTypeCode code, const Steps& steps, const QByteArray& payLoad)
{
    const ResponseRows::Reply<Probe> probe = ResponseRows::decode<Probe>(client, payLoad);
    if (!probe) {
        ResponseRows::refuse(code, QStringLiteral("the reply names no kind"));
        return false;
    }
    if (const auto step = steps.find(static_cast<qint32>(probe->type)); step != steps.end())
        (*step)(payLoad);
    return true;
}

/// A family whose probe selects the step, and nothing else.
template <Record Probe>
ResponseRows::Handler selected(WarpClient& client, Steps steps)
{
    return [&client, steps = std::move(steps)](WarpRequestTypeCode code, int, const QByteArray& payLoad) {
        selectBy<Probe>(client, code, steps, payLoad);
    };
}
}  // namespace TypedReplies
