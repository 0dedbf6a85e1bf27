#include "HttpCall.h"

Q_LOGGING_CATEGORY(lcWeb, "halvex.web")

bool HttpCall::failed(const HttpReply& reply)
{
    return !reply.error.isEmpty() || reply.status >= 400 || reply.status == 0;
}

QString HttpCall::failure(const HttpReply& reply, const QUrl& url)
{
    const QString path = url.path().isEmpty() ? QStringLiteral("/") : url.path();
    if (reply.status > 0)
        return QStringLiteral("HTTP %1 on %2").arg(reply.status).arg(path);
    // The transport's texts have lost their queries already; the address is dropped as well.
    QString reason = HttpTransport::withoutQueries(reply.error);
    const QString address = safeAddress(url);
    if (!address.isEmpty())
        reason.replace(address, path);
    return QStringLiteral("no reply (%1) on %2").arg(reason.isEmpty() ? QStringLiteral("not sent") : reason, path);
}

QString HttpCall::safeAddress(const QUrl& url)
{
    return url.adjusted(QUrl::RemoveQuery | QUrl::RemoveFragment | QUrl::RemoveUserInfo).toString();
}
