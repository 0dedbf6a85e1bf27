/*
 * Turns one request's fields into a single byte buffer, ready to be sent as one frame.
 */
#include "WarpFrames.h"

#include <QtEndian>

namespace {
void appendBigEndian(QByteArray& out, quint32 value)
{
    char bytes[4];
    qToBigEndian(value, bytes);
    out.append(bytes, 4);
}
}  // namespace

QByteArray WarpFrames::request(WarpMessageTypeCode kind, qint32 requestCode, qint32 requestId, qint32 sessionId,
                               quint8 reserved, WarpContentTypeCode payloadType, QByteArrayView payload)
{
    QByteArray frame;
    // Reserves header and payload together, so the appends below need not grow the buffer.
    frame.reserve(requestHeaderSize + payload.size());
    frame.append(static_cast<char>(kind));
    frame.append(static_cast<char>(requestCode & 0xff));
    // Session id goes first on the wire although requestId comes first in the parameters.
    appendBigEndian(frame, static_cast<quint32>(sessionId));
    appendBigEndian(frame, static_cast<quint32>(requestId));
    frame.append(static_cast<char>(reserved));
    frame.append(static_cast<char>(payloadType));
    appendBigEndian(frame, static_cast<quint32>(payload.size()));
    frame.append(payload);
    return frame;
}
