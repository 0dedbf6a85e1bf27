#pragma once
#include "PortalFrames.h"

#include <QHash>
#include <QList>
#include <QObject>
#include <QTcpServer>
#include <chrono>
#include <functional>
#include <map>
#include <optional>

class QTcpSocket;
class QTimer;

/// How the portal answers one request code, and how the answer travels.
/// Tests use the delivery controls to put the client's parser through its paces.
struct ScriptedReply {
    QList<PortalFrame> frames;
    /// Offsets into the reply's bytes where a write ends and the next begins.
    QList<qsizetype> splitAt;
    /// All frames in one write instead of one write a frame.
    bool coalesce = false;
    /// Nothing is answered at all.
    bool withhold = false;
    /// The connection is closed once the reply is written.
    bool closeAfter = false;
    /// The session a login reply opens: its connection is the session's from then on.
    qint32 opensSession = 0;
};

/// The portal's game server: the client's frames over real TCP, on loopback
/// only. It reads request frames and answers by the script of each request
/// code, or else by its handler; a code with neither gets no answer. A session
/// belongs to the connection it logged in on: a frame that names another
/// session is dropped. What a connection may hold is bounded: its number, a
/// frame's size and the time a frame may stay half-sent. Runs on the thread
/// that creates it.
class GameServer : public QObject {
    Q_OBJECT

public:
    /// The portal's own answer to a request.
    using Handler = std::function<ScriptedReply(const PortalRequest& request)>;

    /// The request that opens a session: its frame may name any session, and its handler binds the one it opens.
    static constexpr quint8 loginCode = 1;
    /// Connections beyond this are closed as they come.
    static constexpr int connectionLimit = 256;
    /// A frame begun and not finished within this closes its connection.
    static constexpr std::chrono::milliseconds partialFrameLimit{5000};
    /// Tests may have it shorter, for the connections that come after.
    void setPartialFrameLimit(std::chrono::milliseconds limit) { m_partialFrameLimit = limit; }

    explicit GameServer(QObject* parent = nullptr);
    ~GameServer() override;

    /// Listens on 127.0.0.1; port 0 takes a free one.
    bool listen(quint16 port = 0);
    quint16 port() const { return m_port; }

    /// A fixed reply for a code, ahead of its handler: what tests use to withhold or reshape an answer.
    void script(quint8 requestCode, ScriptedReply reply) { m_scripts[requestCode] = std::move(reply); }
    void unscript(quint8 requestCode) { m_scripts.remove(requestCode); }
    void handle(quint8 requestCode, Handler handler) { m_handlers[requestCode] = std::move(handler); }
    /// The handler of a code, empty when none: a later handler keeps it to pass on what is not its own.
    Handler handler(quint8 requestCode) const { return m_handlers.value(requestCode); }
    /// The next request of that code only is answered with `result` and an empty body, ahead of any script.
    void refuseNext(quint8 requestCode, quint8 result) { m_once[requestCode] = result; }
    /// The next request of that code only gets no answer at all.
    void withholdNext(quint8 requestCode) { m_once[requestCode] = std::nullopt; }
    /// Turns new connections away, as a server that is down does, or takes them
    /// again on the same port; false when the port cannot be taken again.
    bool refuseConnections(bool refuse);
    /// Sends frames to every connection now, with the same delivery controls.
    void push(const ScriptedReply& delivery);
    /// Sends frames to the connection that `sessionId` logged in on; false when it has none.
    bool pushTo(qint32 sessionId, const ScriptedReply& delivery);
    /// Binds `sessionId` to the connection whose request is being answered, and to no other: a login's
    /// handler calls it. Its frames are heard from that connection alone from then on.
    void bindSession(qint32 sessionId);
    /// The session of the connection whose request is being answered; 0 when none or before its login.
    qint32 answeringSession() const;
    /// Sends bytes exactly as given to every connection, each split offset ending a write.
    void sendRaw(const QByteArray& bytes, const QList<qsizetype>& splitAt = {});
    void closeConnections();

    int connectionCount() const { return static_cast<int>(m_connections.size()); }
    /// Keeps the last `count` requests received, for a test to look at; 0, as at the start, keeps none.
    void keepRequests(qsizetype count);
    /// The requests kept, oldest first.
    const QList<PortalRequest>& requests() const { return m_requests; }

signals:
    void requestReceived(const PortalRequest& request);
    /// A logged-in connection has gone: its session is heard no more.
    void sessionLost(qint32 sessionId);

private:
    struct Connection {
        RequestReader reader;
        /// The session it logged in with; 0 before a login.
        qint32 session = 0;
        /// Runs while a frame is half-sent.
        QTimer* partial = nullptr;
    };
    std::chrono::milliseconds m_partialFrameLimit = partialFrameLimit;
    QList<QTcpSocket*> sockets() const;
    /// Whether a frame's session is its connection's own (or it names none), else it is dropped.
    bool owns(const Connection& connection, const PortalRequest& request) const;
    void forget(QTcpSocket* socket);
    void accept();
    void read(QTcpSocket* socket);
    void answer(QTcpSocket* socket, const PortalRequest& request);
    void deliver(QTcpSocket* socket, const ScriptedReply& reply);
    static void write(QTcpSocket* socket, const QByteArray& bytes, QList<qsizetype> boundaries);

    QTcpServer m_server;
    std::map<QTcpSocket*, Connection> m_connections;
    /// The connection whose request is being answered.
    QTcpSocket* m_answering = nullptr;
    QHash<quint8, ScriptedReply> m_scripts;
    QHash<quint8, Handler> m_handlers;
    QHash<quint8, std::optional<quint8>> m_once;  // a refusal's result, or none to withhold
    std::map<qint32, QTcpSocket*> m_sessionSockets;
    quint16 m_port = 0;
    QList<PortalRequest> m_requests;
    qsizetype m_keptRequests = 0;
    /// Set by the first login: until then no session is bound, and frames are taken as they name one.
    bool m_bindsSessions = false;
};
