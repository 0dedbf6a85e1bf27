/*
 * Sends requests packed as MessagePack and keeps what comes back as JSON, so a test can look for
 * replies in its own order. Bytes from the socket go through the frame parser, which calls
 * `response` or `notification`, and both end in `received` until `take` removes them. Nothing
 * arrives unless the event loop runs, and the caller must set `session` after login because each
 * request carries it.
 */
#pragma once
#include "FrameParser.h"
#include "KivoMessagePack.h"
#include "WarpFrames.h"

#include <QJsonDocument>
#include <QJsonObject>
#include <QList>
#include <QTcpSocket>
#include <optional>

/// A second player at the portal, speaking the protocol over its own socket.
class PortalPeer {
public:
    struct Message {
        bool isNotice;
        int code;
        int result;
        QJsonObject body;
    };

    QList<Message> received;
    qint32 session = 0;

    bool connectTo(quint16 port)
    {
        QObject::connect(&m_socket, &QTcpSocket::readyRead, [this] { m_frames.feed(m_socket.readAll()); });
        m_socket.connectToHost(QStringLiteral("127.0.0.1"), port);
        return m_socket.waitForConnected(5000);
    }
    bool connected() const { return m_socket.state() == QAbstractSocket::ConnectedState; }
    void send(int code, const QByteArray& json)
    {
        m_socket.write(WarpFrames::request(WarpMessageTypeCode::REQUEST, code, 0, session, 0,
                                           WarpContentTypeCode::MESSAGE_PACK, KivoMessagePack::pack(json)));
        m_socket.flush();
    }
    /// The first message of `code` not looked at yet.
    std::optional<Message> take(bool isNotice, int code)
    {
        // Searches oldest first and leaves other messages in place, so a repeated call yields the
        // next one of the same code.
        for (qsizetype i = 0; i < received.size(); ++i)
            if (received[i].isNotice == isNotice && received[i].code == code)
                return received.takeAt(i);
        return std::nullopt;
    }

private:
    friend class FrameParser<PortalPeer>;
    void response(quint8 code, quint8 result, QByteArrayView payload) { keep(false, code, result, payload); }
    void notification(quint8 code, QByteArrayView payload) { keep(true, code, 0, payload); }
    void keep(bool isNotice, int code, int result, QByteArrayView payload)
    {
        // A payload that can't be unpacked is still kept, with an empty body.
        QString failure;
        const QByteArray json = KivoMessagePack::unpackText(payload, failure).value_or(QByteArrayView()).toByteArray();
        received << Message{isNotice, code, result, QJsonDocument::fromJson(json).object()};
    }

    QTcpSocket m_socket;
    FrameParser<PortalPeer> m_frames{*this};
};
