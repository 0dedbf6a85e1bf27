/*
 * Builds the portal's outgoing frames and cuts incoming bytes into requests. A frame's payload is
 * packed when the frame is made, and bytes() only puts the header before it. The reader keeps an
 * unfinished request between calls to feed, so bytes must be fed in the order the connection sent
 * them.
 */
#include "PortalFrames.h"

#include "PortalPayload.h"

#include <QtEndian>

namespace {
void appendBigEndian(QByteArray& out, quint32 value)
{
    char bytes[4];
    qToBigEndian(value, bytes);
    out.append(bytes, 4);
}
}  // namespace

PortalFrame PortalFrame::response(quint8 requestCode, quint8 result, QByteArrayView json)
{
    return {Kind::Response, requestCode, result, PortalPayload::pack(json)};
}

PortalFrame PortalFrame::notification(quint8 notifyCode, QByteArrayView json)
{
    return {Kind::Notification, notifyCode, 0, PortalPayload::pack(json)};
}

QByteArray PortalFrame::bytes() const
{
    QByteArray out;
    out.append(static_cast<char>(kind));
    out.append(static_cast<char>(code));
    // Only a response carries the result byte, so its header takes 9 bytes and a notification's 8.
    if (kind == Kind::Response)
        out.append(static_cast<char>(result));
    out.append(2, '\0');
    appendBigEndian(out, static_cast<quint32>(payload.size()));
    return out + payload;
}

QList<PortalRequest> RequestReader::feed(QByteArrayView bytes)
{
    QList<PortalRequest> requests;
    if (m_broken)
        return requests;
    m_buffer.append(bytes);
    qsizetype at = 0;
    while (m_buffer.size() - at >= headerSize) {
        const auto* header = reinterpret_cast<const uchar*>(m_buffer.constData()) + at;
        const quint32 length = qFromBigEndian<quint32>(header + 12);
        // Tested before the wait for the payload, so an oversized length is refused from its
        // header alone. Requests cut earlier in the same call are still returned.
        if (header[0] != 0 || length > payloadLimit) {
            m_broken = true;
            m_buffer.clear();
            return requests;
        }
        // A payload of 20 bytes needs 36 here; with 30 the loop stops and the next call starts
        // again at this header.
        if (m_buffer.size() - at < headerSize + qsizetype(length))
            break;
        PortalRequest request;
        request.code = header[1];
        request.sessionId = qFromBigEndian<qint32>(header + 2);
        request.requestId = qFromBigEndian<qint32>(header + 6);
        request.reserved = header[10];
        request.payloadType = header[11];
        request.payload = m_buffer.mid(at + headerSize, length);
        request.json = PortalPayload::unpack(request.payload);
        requests.append(std::move(request));
        at += headerSize + length;
    }
    m_buffer.remove(0, at);
    // A large request's room goes with it.
    if (m_buffer.isEmpty())
        m_buffer = QByteArray();
    return requests;
}
