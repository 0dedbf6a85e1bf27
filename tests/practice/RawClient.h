#pragma once
#include "Settle.h"
#include "PortalPayload.h"
#include "PracticePortal.h"

#include <QJsonDocument>
#include <QJsonObject>
#include <QTcpSocket>
#include <QTemporaryDir>
#include <QTest>
#include <QtEndian>
#include <gtest/gtest.h>
#include <optional>

/// A client as an attacker writes one: frames built by hand over a plain
/// socket, any session id in any header, and whatever comes back kept.
class RawClient {
public:
    struct Frame {
        bool notice = false;
        int code = 0;
        int result = 0;
        QJsonObject body;
    };

    QList<Frame> received;
    qint32 session = 0;

    RawClient() { QObject::connect(&m_socket, &QTcpSocket::readyRead, [this] { read(); }); }

    bool connectTo(quint16 port)
    {
        m_socket.connectToHost(QStringLiteral("127.0.0.1"), port);
        return m_socket.waitForConnected(5000);
    }
    bool connected() const { return m_socket.state() == QAbstractSocket::ConnectedState; }
    /// Hangs up, as an app that goes away does.
    void hangUp() { m_socket.disconnectFromHost(); }

    /// A request frame: kind 0, the code, a session id (the client's own unless given), a MessagePack payload.
    static QByteArray request(quint8 code, qint32 session, const QByteArray& json)
    {
        const QByteArray payload = PortalPayload::pack(json);
        QByteArray frame(16, '\0');
        frame[1] = static_cast<char>(code);
        qToBigEndian(session, frame.data() + 2);
        frame[11] = 3;
        qToBigEndian(static_cast<quint32>(payload.size()), frame.data() + 12);
        return frame + payload;
    }
    void send(quint8 code, const QByteArray& json, std::optional<qint32> as = std::nullopt)
    {
        m_socket.write(request(code, as.value_or(session), json));
        m_socket.flush();
    }

    /// The first frame of `code` not looked at yet, waiting up to `milliseconds` for it.
    std::optional<Frame> await(bool notice, int code, int milliseconds = 5000)
    {
        std::optional<Frame> found;
        (void)waitForEvents([&] { return bool(found = take(notice, code)); }, milliseconds);
        return found;
    }
    std::optional<Frame> take(bool notice, int code)
    {
        for (qsizetype i = 0; i < received.size(); ++i)
            if (received[i].notice == notice && received[i].code == code)
                return received.takeAt(i);
        return std::nullopt;
    }
    /// The result of the answer to `code`, sent with `json`; -1 when none came.
    int ask(quint8 code, const QByteArray& json)
    {
        send(code, json);
        const std::optional<Frame> answer = await(false, code);
        return answer ? answer->result : -1;
    }

    /// Logs in to an account; false when the portal refuses.
    bool logIn(const QString& username, const QString& password)
    {
        send(1, QJsonDocument(QJsonObject{{"loginType", 1}, {"username", username}, {"password", password}})
                    .toJson(QJsonDocument::Compact));
        const std::optional<Frame> answer = await(false, 1);
        if (!answer || answer->result != 0)
            return false;
        session = answer->body.value("sessionid").toInt();
        return session != 0;
    }

private:
    void read()
    {
        m_buffer += m_socket.readAll();
        for (;;) {
            if (m_buffer.isEmpty())
                return;
            const bool notice = m_buffer[0] == 2;
            const qsizetype header = notice ? 8 : 9;
            if (m_buffer.size() < header)
                return;
            const auto* bytes = reinterpret_cast<const uchar*>(m_buffer.constData());
            const qsizetype length = qFromBigEndian<quint32>(bytes + header - 4);
            if (m_buffer.size() < header + length)
                return;
            const QByteArray json = PortalPayload::unpack(m_buffer.mid(header, length)).value_or(QByteArray());
            received.append({notice, bytes[1], notice ? 0 : bytes[2], QJsonDocument::fromJson(json).object()});
            m_buffer.remove(0, header + length);
        }
    }

    QTcpSocket m_socket;
    QByteArray m_buffer;
};

/// The portal on loopback with a fresh book, and players who connect as anyone may.
class HostilePortalFixture : public ::testing::Test {
protected:
    QTemporaryDir dir;
    PracticePortal portal{dir.filePath(QStringLiteral("portal")), 1000};

    void SetUp() override { ASSERT_TRUE(portal.start()); }

    /// An account with `gold`, logged in over a connection of its own.
    void player(RawClient& client, const QString& username, qint64 gold)
    {
        ASSERT_TRUE(portal.accounts().create(username, QStringLiteral("Hoa-Sen 42#"), username, gold));
        ASSERT_TRUE(client.connectTo(portal.game().port()));
        ASSERT_TRUE(client.logIn(username, QStringLiteral("Hoa-Sen 42#")));
    }
    qint64 gold(const QString& username) { return portal.accounts().find(username)->gold; }
    /// Every balance as the book has it, and whether the book is whole.
    void expectBookWhole() { EXPECT_EQ(portal.accounts().audit(), QString()); }
};
