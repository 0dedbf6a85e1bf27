#pragma once
#include <QByteArray>
#include <QByteArrayView>
#include <QList>
#include <optional>

/// A frame the portal sends: a response (kind 1, request code, result, two
/// spare bytes, length) or a notification (kind 2, notify code, two spare
/// bytes, length), then the payload. Integers are big-endian.
struct PortalFrame {
    enum class Kind : quint8 { Response = 1, Notification = 2 };

    Kind kind = Kind::Response;
    quint8 code = 0;
    quint8 result = 0;
    QByteArray payload;  // as it goes on the wire

    static PortalFrame response(quint8 requestCode, quint8 result, QByteArrayView json);
    static PortalFrame notification(quint8 notifyCode, QByteArrayView json);
    QByteArray bytes() const;
};

/// A request as the client framed it: a 16-byte header (kind 0, code, session
/// id, request id, reserved, payload type, length) and the payload.
struct PortalRequest {
    quint8 code = 0;
    qint32 sessionId = 0;
    qint32 requestId = 0;
    quint8 reserved = 0;
    quint8 payloadType = 0;
    QByteArray payload;
    /// The JSON text of the payload, when it is one MessagePack string.
    std::optional<QByteArray> json;
};

/// Cuts a connection's bytes into requests. Bytes that cannot start a request
/// leave it broken: the connection is then no use and is closed.
class RequestReader {
public:
    /// Payloads beyond this are refused rather than awaited: no request of the
    /// game comes near it, so the bytes a connection holds stay bounded.
    static constexpr qsizetype payloadLimit = 256 * 1024;
    static constexpr qsizetype headerSize = 16;

    QList<PortalRequest> feed(QByteArrayView bytes);
    bool broken() const { return m_broken; }
    /// The bytes of a request not yet whole.
    qsizetype pending() const { return m_buffer.size(); }

private:
    QByteArray m_buffer;
    bool m_broken = false;
};
