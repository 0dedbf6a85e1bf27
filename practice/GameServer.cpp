#include "GameServer.h"

#include <QLoggingCategory>
#include <QTcpSocket>
#include <algorithm>

namespace {
Q_LOGGING_CATEGORY(lcGame, "practice.game")
}  // namespace

GameServer::GameServer(QObject* parent) : QObject(parent)
{
    connect(&m_server, &QTcpServer::newConnection, this, &GameServer::accept);
}

GameServer::~GameServer()
{
    // The sockets go with the server; none of them may call back into a half-destroyed portal.
    for (QTcpSocket* socket : sockets()) {
        QObject::disconnect(socket, nullptr, this, nullptr);
        socket->abort();
    }
    m_readers.clear();
}

QList<QTcpSocket*> GameServer::sockets() const
{
    // A copy: writing or closing may end a connection, and with it its entry.
    QList<QTcpSocket*> list;
    for (const auto& [socket, reader] : m_readers)
        list.append(socket);
    return list;
}

bool GameServer::listen(quint16 port)
{
    if (m_server.listen(QHostAddress::LocalHost, port)) {
        m_port = m_server.serverPort();
        return true;
    }
    qCWarning(lcGame).noquote() << "cannot listen:" << m_server.errorString();
    return false;
}

bool GameServer::refuseConnections(bool refuse)
{
    if (refuse) {
        m_server.close();
        return true;
    }
    return m_server.isListening() || listen(m_port);
}

void GameServer::accept()
{
    while (QTcpSocket* socket = m_server.nextPendingConnection()) {
        // Each write goes out as it is made, so a split reply arrives split.
        socket->setSocketOption(QAbstractSocket::LowDelayOption, 1);
        m_readers.emplace(socket, RequestReader{});
        connect(socket, &QTcpSocket::readyRead, this, [this, socket] { read(socket); });
        connect(socket, &QTcpSocket::disconnected, this, [this, socket] {
            m_readers.erase(socket);
            std::erase_if(m_sessionSockets, [socket](const auto& entry) { return entry.second == socket; });
            socket->deleteLater();
        });
    }
}

void GameServer::read(QTcpSocket* socket)
{
    const auto reader = m_readers.find(socket);
    if (reader == m_readers.end())
        return;
    const QList<PortalRequest> requests = reader->second.feed(socket->readAll());
    if (reader->second.broken()) {
        qCWarning(lcGame) << "a client sent bytes that are no request frame; its connection is closed";
        socket->disconnectFromHost();
        return;
    }
    for (const PortalRequest& request : requests) {
        if (socket->state() != QAbstractSocket::ConnectedState)
            return;
        m_requests.append(request);
        if (request.sessionId != 0)
            m_sessionSockets[request.sessionId] = socket;
        emit requestReceived(request);
        answer(socket, request);
    }
}

void GameServer::answer(QTcpSocket* socket, const PortalRequest& request)
{
    if (const auto once = m_once.constFind(request.code); once != m_once.cend()) {
        const std::optional<quint8> result = *once;
        m_once.erase(once);
        if (result)
            deliver(socket, {.frames = {PortalFrame::response(request.code, *result, "{}")}});
        return;
    }
    if (const auto script = m_scripts.constFind(request.code); script != m_scripts.cend()) {
        if (!script->withhold)
            deliver(socket, *script);
        return;
    }
    if (const auto handler = m_handlers.constFind(request.code); handler != m_handlers.cend()) {
        const ScriptedReply reply = (*handler)(request);
        if (reply.opensSession != 0)
            m_sessionSockets[reply.opensSession] = socket;
        if (!reply.withhold)
            deliver(socket, reply);
    }
}

void GameServer::deliver(QTcpSocket* socket, const ScriptedReply& reply)
{
    QByteArray bytes;
    QList<qsizetype> boundaries = reply.splitAt;
    for (const PortalFrame& frame : reply.frames) {
        bytes += frame.bytes();
        if (!reply.coalesce)
            boundaries.append(bytes.size());
    }
    write(socket, bytes, boundaries);
    if (reply.closeAfter)
        socket->disconnectFromHost();
}

void GameServer::write(QTcpSocket* socket, const QByteArray& bytes, QList<qsizetype> boundaries)
{
    boundaries.append(bytes.size());
    std::sort(boundaries.begin(), boundaries.end());
    qsizetype from = 0;
    for (const qsizetype to : boundaries) {
        if (to <= from || to > bytes.size())
            continue;
        socket->write(bytes.constData() + from, to - from);
        socket->flush();
        from = to;
    }
}

void GameServer::push(const ScriptedReply& delivery)
{
    for (QTcpSocket* socket : sockets())
        deliver(socket, delivery);
}

bool GameServer::pushTo(qint32 sessionId, const ScriptedReply& delivery)
{
    const auto socket = m_sessionSockets.find(sessionId);
    if (socket == m_sessionSockets.end())
        return false;
    deliver(socket->second, delivery);
    return true;
}

void GameServer::sendRaw(const QByteArray& bytes, const QList<qsizetype>& splitAt)
{
    for (QTcpSocket* socket : sockets())
        write(socket, bytes, splitAt);
}

void GameServer::closeConnections()
{
    for (QTcpSocket* socket : sockets())
        socket->disconnectFromHost();
}
