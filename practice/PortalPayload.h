#pragma once
#include <QByteArray>
#include <QByteArrayView>
#include <QJsonObject>
#include <QJsonValue>
#include <QString>
#include <optional>

/// Payloads as the portal speaks them: JSON text packed as one MessagePack string.
namespace PortalPayload {
QByteArray pack(QByteArrayView json);
/// The text of a payload holding one MessagePack string; none for anything else.
std::optional<QByteArray> unpack(QByteArrayView payload);
/// `body` as compact JSON text.
QByteArray json(const QJsonObject& body);
/// A whole amount from 0 up to 10^15 as a request gives it, or none for a fraction, text or nothing.
std::optional<qint64> wholeAmount(const QJsonValue& value);
/// An amount as the portal writes it: "102.000" for 102000.
QString grouped(qint64 amount);
}  // namespace PortalPayload
