#include "PracticeControl.h"

#include <QJsonDocument>
#include <QJsonParseError>
#include <QTcpSocket>

PracticeControl::PracticeControl(PracticePortal& portal, QObject* parent) : QObject(parent), m_portal(portal)
{
    connect(&m_server, &QTcpServer::newConnection, this, [this] {
        while (QTcpSocket* socket = m_server.nextPendingConnection()) {
            connect(socket, &QTcpSocket::readyRead, this, [this, socket] { read(socket); });
            connect(socket, &QTcpSocket::disconnected, socket, &QObject::deleteLater);
        }
    });
}

bool PracticeControl::listen(quint16 port) { return m_server.listen(QHostAddress::LocalHost, port); }

void PracticeControl::read(QTcpSocket* socket)
{
    while (socket->canReadLine()) {
        const QString line = QString::fromUtf8(socket->readLine()).trimmed();
        if (!line.isEmpty())
            socket->write((perform(line) + '\n').toUtf8());
    }
    if (socket->bytesAvailable() > longestLine) {
        socket->write("fail: the line is too long\n");
        socket->disconnectFromHost();
    }
}

QString PracticeControl::perform(const QString& line)
{
    const QString command = line.section(' ', 0, 0);
    const QString rest = line.section(' ', 1).trimmed();
    if (command == QLatin1String("notify")) {
        bool ok = false;
        const uint code = rest.section(' ', 0, 0).toUInt(&ok);
        if (!ok || code > 255)
            return QStringLiteral("fail: notify takes a code from 0 to 255, then a JSON object");
        const QByteArray json = rest.section(' ', 1).trimmed().toUtf8();
        QJsonParseError error;
        if (!QJsonDocument::fromJson(json, &error).isObject())
            return QStringLiteral("fail: the payload is not a JSON object");
        m_portal.lobby().notify(static_cast<quint8>(code), json);
        return QStringLiteral("ok");
    }
    if (command == QLatin1String("money")) {
        bool ok = false;
        const QString username = rest.section(' ', 0, 0);
        const qint64 change = rest.section(' ', 1, 1).toLongLong(&ok);
        if (username.isEmpty() || !ok)
            return QStringLiteral("fail: money takes a user name and a whole change");
        return m_portal.lobby().sendMoney(username, change) ? QStringLiteral("ok")
                                                            : QStringLiteral("fail: that player is not connected");
    }
    if (command == QLatin1String("drop")) {
        if (!rest.isEmpty())
            return QStringLiteral("fail: drop takes nothing");
        m_portal.game().closeConnections();
        return QStringLiteral("ok");
    }
    if (command == QLatin1String("table")) {
        bool lobbyOk = false, betOk = false;
        const qint32 lobby = rest.section(' ', 0, 0).toInt(&lobbyOk);
        const qint64 bet = rest.section(' ', 1, 1).toLongLong(&betOk);
        const QString password = rest.section(' ', 2, 2);
        const std::optional<qint32> id =
            lobbyOk && betOk ? m_portal.tables().openLocked(lobby, bet, password) : std::nullopt;
        return id ? QStringLiteral("ok")
                  : QStringLiteral("fail: table takes a lobby id, a stake and a password");
    }
    return QStringLiteral("fail: no command ") + command + QStringLiteral("; there are notify, money, drop and table");
}
