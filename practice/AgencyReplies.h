#pragma once
#include "PortalAgencies.h"
#include "PortalPayload.h"

#include <QJsonObject>
#include <QJsonValue>
#include <QString>
#include <optional>

/// What the agency's trading replies are made of and what its requests read.
namespace AgencyReplies {
/// {type, success, message, code, data}, always answered with result 0.
inline ScriptedReply reply(int type, bool success, const QString& message, const QJsonValue& data = {})
{
    return PortalAgencies::reply(type, success, message, data);
}
/// A whole amount of "amount" from 0 up, or none for a fraction, text or nothing.
inline std::optional<qint64> wholeAmount(const QJsonObject& body)
{
    return PortalPayload::wholeAmount(body.value(QLatin1String("amount")));
}
/// The request's own id, as the booking's reference within the account; a fresh one when it has none.
QString requestOf(const QJsonObject& body, qint32 accountId);
using PortalPayload::grouped;
}  // namespace AgencyReplies
