/*
 * Builds the closures that the notification families register as handlers. The handle overloads
 * wrap a step with an optional marker line and an optional key to cancel, while the raw steps pass
 * a payload on undecoded. The closures refer to the client and its events by reference, so both
 * must outlive every handler built here.
 */
#include "NotifyRows.h"

#include "AppUtils.h"
#include "NetFeedback.h"

namespace NotifyRows {

Handler handle(WarpClient& client, std::optional<Marker> heading, std::optional<RequestCode> cancels, Step step)
{
    // The marker is copied, but its name is only a pointer: callers must pass a string that
    // outlives the handler, such as a literal.
    return [&client, heading, cancels = std::move(cancels), step = std::move(step)](WarpNotifyTypeCode code,
                                                                                    const QByteArray& payLoad) {
        if (heading)
            marker(client, *heading);
        // Cancelled before the step, so subscribers find the wait already over, and a payload the
        // step refuses still ends it.
        if (cancels)
            client.StopTimeOut(*cancels);
        step(code, payLoad);
    };
}

Handler handle(WarpClient& client, std::optional<Marker> heading, Step step)
{
    return handle(client, heading, std::nullopt, std::move(step));
}

Handler handle(WarpClient& client, Step step) { return handle(client, std::nullopt, std::nullopt, std::move(step)); }

void refuse(WarpNotifyTypeCode notifyType, const QString& reason)
{
    const QString line = QStringLiteral("WarpClient: OnNotify: ") + nameOf(notifyType) + QStringLiteral(": ") + reason;
    AppUtils::SystemLog(line, AppUtils::typeLog::Log);
    // The developer hook keeps nothing in a player's build; the engine log still shows the refusal.
    qCWarning(lcNotifications).noquote() << line;
}

void note(WarpNotifyTypeCode notifyType)
{
    AppUtils::SystemLog(QStringLiteral("notifyType: ") + QString::number(static_cast<qint32>(notifyType)));
}

void marker(WarpClient& client, const Marker& heading)
{
    const QString name = QString::fromLatin1(heading.name);
    client.feedback().log(heading.isLong ? QStringLiteral("----------------%1----------------------").arg(name)
                                         : QStringLiteral("------------%1---------------").arg(name),
                          false);
}

Step raw(Event<QByteArray>& event)
{
    return [&event](WarpNotifyTypeCode, const QByteArray& payLoad) {
        // Without subscribers the payload is not touched at all.
        if (event.hasSubscribers())
            event.raise(WarpClient::kept(payLoad));
    };
}

Step rawWithType(Event<QByteArray, WarpContentTypeCode>& event)
{
    // The content type is fixed here, not read from the payload.
    return [&event](WarpNotifyTypeCode, const QByteArray& payLoad) {
        if (event.hasSubscribers())
            event.raise(WarpClient::kept(payLoad), WarpContentTypeCode::MESSAGE_PACK);
    };
}

}  // namespace NotifyRows
