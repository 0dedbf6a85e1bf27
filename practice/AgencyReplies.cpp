#include "AgencyReplies.h"

#include <QUuid>

namespace AgencyReplies {
std::optional<qint64> wholeAmount(const QJsonObject& body)
{
    const QJsonValue value = body.value(QLatin1String("amount"));
    if (!value.isDouble())
        return std::nullopt;
    const double number = value.toDouble();
    if (number < 0 || number > 1e15 || number != static_cast<double>(static_cast<qint64>(number)))
        return std::nullopt;
    return static_cast<qint64>(number);
}

QString requestOf(const QJsonObject& body, qint32 accountId)
{
    const QString given = body.value(QLatin1String("request_id")).toString().left(64);
    return QString::number(accountId) + QLatin1Char(':')
           + (given.isEmpty() ? QUuid::createUuid().toString(QUuid::WithoutBraces) : given);
}

QString grouped(qint64 amount)
{
    QString digits = QString::number(amount);
    for (qsizetype at = digits.size() - 3; at > (amount < 0 ? 1 : 0); at -= 3)
        digits.insert(at, QLatin1Char('.'));
    return digits;
}
}  // namespace AgencyReplies
