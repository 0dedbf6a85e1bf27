/*
 * Holds the response shapes that need no record type: the bare result, the JSON tree, and the
 * error line for a refused reply.
 */
#include "ResponseRows.h"

#include "UILogView.h"

namespace ResponseRows {

void refuse(WarpRequestTypeCode requestType, const QString& reason)
{
    UILogView::Log(QStringLiteral("WarpClient: OnResponse: ") + nameOf(requestType) + QStringLiteral(": ") + reason,
                   true);
}

Handler result(WarpClient& client, Event<Result>& event, Fallback withoutSubscribers)
{
    return [&client, &event, withoutSubscribers = std::move(withoutSubscribers)](WarpRequestTypeCode code,
                                                                                 int resultCode, const QByteArray&) {
        // Cancelled first and without regard to subscribers, so an answered request stops waiting
        // even when nobody listens.
        client.StopTimeOut(code);
        if (event.hasSubscribers())
            event.raise(resultOf(resultCode));
        else if (withoutSubscribers)
            withoutSubscribers();
    };
}

Handler tree(WarpClient& client, Event<Result, QJsonValue>& event)
{
    return [&client, &event](WarpRequestTypeCode code, int resultCode, const QByteArray& payLoad) {
        client.StopTimeOut(code);
        // An undecodable payload still raises the event, with Qt's default QJsonValue, which is
        // null.
        if (event.hasSubscribers())
            event.raise(resultOf(resultCode), KivoMessagePack::DeserializeObject(payLoad).value_or(QJsonValue()));
    };
}

}  // namespace ResponseRows
