#pragma once
#include <QByteArray>
#include <QtEndian>
#include <optional>

// Frames as the server writes them, with the payload bytes as given and,
// where a test needs a lie, a length field of its choosing.
inline QByteArray bigEndian32(quint32 value)
{
    char bytes[4];
    qToBigEndian(value, bytes);
    return QByteArray(bytes, 4);
}

inline QByteArray serverResponse(quint8 code, quint8 result, const QByteArray& payload,
                                 std::optional<quint32> announced = std::nullopt)
{
    return QByteArray(1, '\1') + char(code) + char(result) + QByteArray(2, '\xAA')
           + bigEndian32(announced.value_or(quint32(payload.size()))) + payload;
}

inline QByteArray serverNotification(quint8 code, const QByteArray& payload, std::optional<quint32> announced = std::nullopt)
{
    return QByteArray(1, '\2') + char(code) + QByteArray(2, '\x55') + bigEndian32(announced.value_or(quint32(payload.size())))
           + payload;
}
