/*
 * Prefixes a request's id with its account, so "abc" from account 7 becomes "7:abc" and cannot
 * collide with another account's.
 */
#include "AgencyReplies.h"

#include <QUuid>

namespace AgencyReplies {
QString requestOf(const QJsonObject& body, qint32 accountId)
{
    const QString given = body.value(QLatin1String("request_id")).toString().left(64);
    return QString::number(accountId) + QLatin1Char(':')
           + (given.isEmpty() ? QUuid::createUuid().toString(QUuid::WithoutBraces) : given);
}
}  // namespace AgencyReplies
