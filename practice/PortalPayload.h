#pragma once
#include <QByteArray>
#include <QByteArrayView>
#include <QJsonObject>
#include <optional>

/// Payloads as the portal speaks them: JSON text packed as one MessagePack string.
namespace PortalPayload {
QByteArray pack(QByteArrayView json);
/// The text of a payload holding one MessagePack string; none for anything else.
std::optional<QByteArray> unpack(QByteArrayView payload);
/// `body` as compact JSON text.
QByteArray json(const QJsonObject& body);
}  // namespace PortalPayload
