/*
 * Takes TCP connections on loopback, cuts their bytes into requests and answers them one at a
 * time. A request passes from `read` through the session check to `answer`, which picks the reply,
 * and on to `deliver` and `write`, which decide where each write ends. `m_connections` and
 * `m_sessionSockets` lead from socket to session and back, so binding and forgetting change both.
 * Writing, closing or a handler may end a connection in mid-step, so loops walk a copy of the
 * sockets or look the entry up again.
 */
#include "GameServer.h"

#include <QLoggingCategory>
#include <QTcpSocket>
#include <QTimer>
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
        // Otherwise `abort` would emit `disconnected` and run `forget`, which erases entries and
        // emits `sessionLost` while the server is being destroyed.
        QObject::disconnect(socket, nullptr, this, nullptr);
        socket->abort();
    }
    m_connections.clear();
}

QList<QTcpSocket*> GameServer::sockets() const
{
    // A copy: writing or closing may end a connection, and with it its entry.
    QList<QTcpSocket*> list;
    for (const auto& [socket, connection] : m_connections)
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
    // `isListening` is asked first, because `listen` fails on a server that already listens.
    return m_server.isListening() || listen(m_port);
}

void GameServer::accept()
{
    while (QTcpSocket* socket = m_server.nextPendingConnection()) {
        if (connectionCount() >= connectionLimit) {
            qCWarning(lcGame) << "a connection is refused:" << connectionLimit << "are open";
            socket->abort();
            socket->deleteLater();
            continue;
        }
        // Each write goes out as it is made, so a split reply arrives split.
        socket->setSocketOption(QAbstractSocket::LowDelayOption, 1);
        // The timer is the socket's child and the socket is its slot's context, so it cannot fire
        // for a deleted socket.
        auto* partial = new QTimer(socket);
        partial->setSingleShot(true);
        partial->setInterval(m_partialFrameLimit);
        connect(partial, &QTimer::timeout, socket, [socket] {
            qCWarning(lcGame) << "a client left a frame half-sent; its connection is closed";
            socket->abort();
        });
        m_connections.emplace(socket, Connection{.partial = partial});
        connect(socket, &QTcpSocket::readyRead, this, [this, socket] { read(socket); });
        connect(socket, &QTcpSocket::disconnected, this, [this, socket] { forget(socket); });
    }
}

void GameServer::forget(QTcpSocket* socket)
{
    const auto connection = m_connections.find(socket);
    if (connection == m_connections.end())
        return;
    const qint32 session = connection->second.session;
    if (session != 0)
        m_sessionSockets.erase(session);
    m_connections.erase(connection);
    // This runs inside the socket's own signal, so the socket cannot be deleted at once.
    socket->deleteLater();
    if (session != 0)
        emit sessionLost(session);
}

bool GameServer::owns(const Connection& connection, const PortalRequest& request) const
{
    if (!m_bindsSessions || request.sessionId == 0 || request.code == loginCode)
        return true;
    // A connection without a login holds 0, so its frame naming session 7 is refused once any
    // session is bound.
    return connection.session == request.sessionId;
}

qint32 GameServer::answeringSession() const
{
    const auto connection = m_connections.find(m_answering);
    return connection == m_connections.end() ? 0 : connection->second.session;
}

void GameServer::bindSession(qint32 sessionId)
{
    const auto connection = m_connections.find(m_answering);
    if (connection == m_connections.end() || sessionId == 0)
        return;
    m_bindsSessions = true;
    // The session leaves any connection it had, and the connection its old session.
    if (const auto other = m_sessionSockets.find(sessionId); other != m_sessionSockets.end()) {
        // When the session is already on this very connection, this clears it here too; the erase
        // below is then skipped and the same entry written again.
        if (const auto was = m_connections.find(other->second); was != m_connections.end())
            was->second.session = 0;
    }
    if (connection->second.session != 0)
        m_sessionSockets.erase(connection->second.session);
    connection->second.session = sessionId;
    m_sessionSockets[sessionId] = m_answering;
}

void GameServer::keepRequests(qsizetype count)
{
    m_keptRequests = std::max<qsizetype>(count, 0);
    while (m_requests.size() > m_keptRequests)
        m_requests.removeFirst();
}

void GameServer::read(QTcpSocket* socket)
{
    const auto connection = m_connections.find(socket);
    if (connection == m_connections.end())
        return;
    RequestReader& reader = connection->second.reader;
    const QList<PortalRequest> requests = reader.feed(socket->readAll());
    if (reader.broken()) {
        qCWarning(lcGame) << "a client sent bytes that are no request frame; its connection is closed";
        // `abort` runs `forget`, which destroys `reader` with its entry, so nothing may use it
        // afterwards. Requests completed in this read are dropped.
        socket->abort();
        return;
    }
    // Bytes that only lengthen the same half frame leave the timer running, so a slow trickle
    // cannot outlast the limit. It starts afresh when this read finished one frame and began
    // another.
    if (reader.pending() == 0)
        connection->second.partial->stop();
    else if (!connection->second.partial->isActive() || !requests.isEmpty())
        connection->second.partial->start();  // the time runs from the frame's first bytes
    for (const PortalRequest& request : requests) {
        // An earlier request of this batch may have closed the socket or erased its entry; the
        // requests after it are then discarded.
        if (socket->state() != QAbstractSocket::ConnectedState)
            return;
        const auto current = m_connections.find(socket);
        if (current == m_connections.end())
            return;
        if (!owns(current->second, request)) {
            qCWarning(lcGame) << "a frame of code" << request.code
                              << "names a session that is not its connection's; it is dropped";
            continue;
        }
        if (m_keptRequests > 0) {
            if (m_requests.size() == m_keptRequests)
                m_requests.removeFirst();
            m_requests.append(request);
        }
        emit requestReceived(request);
        // `bindSession` and `answeringSession` find the connection through this pointer, so it is
        // set for the length of the call and cleared before the next request.
        m_answering = socket;
        answer(socket, request);
        m_answering = nullptr;
    }
}

void GameServer::answer(QTcpSocket* socket, const PortalRequest& request)
{
    if (const auto once = m_once.constFind(request.code); once != m_once.cend()) {
        // Copied before the erase destroys it, and erased before delivery, so it serves one
        // request.
        const std::optional<quint8> result = *once;
        m_once.erase(once);
        if (result)
            deliver(socket, {.frames = {PortalFrame::response(request.code, *result, "{}")}});
        return;
    }
    // A withheld script still ends the search: the handler does not run.
    if (const auto script = m_scripts.constFind(request.code); script != m_scripts.cend()) {
        if (!script->withhold)
            deliver(socket, *script);
        return;
    }
    if (const auto handler = m_handlers.constFind(request.code); handler != m_handlers.cend()) {
        const ScriptedReply reply = (*handler)(request);
        // The handler may have closed this very connection (a login that ended a session of its own):
        // a gone connection is bound to nothing and written to no more.
        if (m_connections.find(socket) == m_connections.end())
            return;
        if (reply.opensSession != 0)
            m_sessionSockets[reply.opensSession] = socket;
        if (!reply.withhold)
            deliver(socket, reply);
    }
}

void GameServer::deliver(QTcpSocket* socket, const ScriptedReply& reply)
{
    QByteArray bytes;
    // Offsets count through all frames joined. Frames of 10 and 20 bytes with a split at 4 give
    // writes of 4, 6 and 20 bytes; with `coalesce`, of 4 and 26.
    QList<qsizetype> boundaries = reply.splitAt;
    for (const PortalFrame& frame : reply.frames) {
        bytes += frame.bytes();
        if (!reply.coalesce)
            boundaries.append(bytes.size());
    }
    write(socket, bytes, boundaries);
    // `disconnectFromHost` first sends what is still buffered, where `abort` would throw it away.
    if (reply.closeAfter)
        socket->disconnectFromHost();
}

void GameServer::write(QTcpSocket* socket, const QByteArray& bytes, QList<qsizetype> boundaries)
{
    boundaries.append(bytes.size());
    std::sort(boundaries.begin(), boundaries.end());
    qsizetype from = 0;
    for (const qsizetype to : boundaries) {
        // Offsets that are negative, 0, repeated or past the end are skipped; the full size
        // appended above makes the last bytes go out.
        if (to <= from || to > bytes.size())
            continue;
        socket->write(bytes.constData() + from, to - from);
        // Without the flush Qt would gather the pieces in its buffer and could send them as one.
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
