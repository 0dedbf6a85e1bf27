#pragma once
#include "PortalFrames.h"

#include <QHash>
#include <QList>
#include <QObject>
#include <QTcpServer>
#include <map>

class QTcpSocket;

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
};

/// The portal's game server: the client's frames over real TCP, on loopback
/// only. It reads request frames, records them, and answers by the script of
/// each request code; a code without a script gets no answer. Runs on the
/// thread that creates it.
class GameServer : public QObject {
    Q_OBJECT

public:
    explicit GameServer(QObject* parent = nullptr);
    ~GameServer() override;

    /// Listens on 127.0.0.1; port 0 takes a free one.
    bool listen(quint16 port = 0);
    quint16 port() const { return m_server.serverPort(); }

    void script(quint8 requestCode, ScriptedReply reply) { m_scripts[requestCode] = std::move(reply); }
    /// Sends frames to every connection now, with the same delivery controls.
    void push(const ScriptedReply& delivery);
    /// Sends bytes exactly as given to every connection, each split offset ending a write.
    void sendRaw(const QByteArray& bytes, const QList<qsizetype>& splitAt = {});
    void closeConnections();

    int connectionCount() const { return static_cast<int>(m_readers.size()); }
    /// Every request received, oldest first.
    const QList<PortalRequest>& requests() const { return m_requests; }

signals:
    void requestReceived(const PortalRequest& request);

private:
    QList<QTcpSocket*> sockets() const;
    void accept();
    void read(QTcpSocket* socket);
    void answer(QTcpSocket* socket, const PortalRequest& request);
    void deliver(QTcpSocket* socket, const ScriptedReply& reply);
    static void write(QTcpSocket* socket, const QByteArray& bytes, QList<qsizetype> boundaries);

    QTcpServer m_server;
    std::map<QTcpSocket*, RequestReader> m_readers;
    QHash<quint8, ScriptedReply> m_scripts;
    QList<PortalRequest> m_requests;
};
