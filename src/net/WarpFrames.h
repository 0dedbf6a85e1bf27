#pragma once
#include "codes/WarpCodes.h"

#include <QByteArray>
#include <QByteArrayView>

/// The frames of the game-server connection, byte by byte; all integers are
/// big-endian. The client sends requests (a 16-byte header); the server sends
/// responses (9 bytes: kind, request code, result, two unread bytes, length)
/// and notifications (8 bytes: kind, notify code, two unread bytes, length).
class WarpFrames {
public:
    static constexpr qsizetype requestHeaderSize = 16;
    static constexpr qsizetype responseHeaderSize = 9;
    static constexpr qsizetype notificationHeaderSize = 8;

    /// One request frame: kind, the low 8 bits of the request code, session
    /// id, request id, reserved byte, payload type, payload length, payload.
    static QByteArray request(WarpMessageTypeCode kind, qint32 requestCode, qint32 requestId, qint32 sessionId,
                              quint8 reserved, WarpContentTypeCode payloadType, QByteArrayView payload);
};
