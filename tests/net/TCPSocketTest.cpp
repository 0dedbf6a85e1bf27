/*
 * Tests the client's TCP socket against a portal on loopback: how bytes arrive in chunks, and what
 * the socket reports before connecting, after a refused connect, after its own close and after the
 * server's. Connect is a routine that the fixture's scheduler has to drive, while received bytes
 * wait in the socket until Recv takes them. Several tests count log lines as well, to prove that
 * an event is reported once or not at all.
 */
#include "KivoMessagePack.h"
#include "LogCapture.h"
#include "SocketFixture.h"

#include <QElapsedTimer>
#include <QTcpServer>

namespace {
class TCPSocketTest : public SocketFixture {};

// Listening without a port number makes the system choose a free one, which is read before the
// server's destructor closes it.
quint16 closedPort()
{
    QTcpServer server;
    server.listen(QHostAddress::LocalHost);
    return server.serverPort();  // nothing listens there once the server is gone
}
}  // namespace

TEST_F(TCPSocketTest, AReplyLongerThanOneReadArrivesAsChunksInOrder)
{
    // The 5000 letters make the reply larger than several read buffers, so it cannot arrive as one
    // chunk.
    const QByteArray json = R"({"text":")" + QByteArray(5000, 'z') + R"("})";
    const PortalFrame reply = PortalFrame::response(5, 0, json);
    portal.script(5, {.frames = {reply}});
    int connected = 0;
    const auto socket = openSocket();
    ASSERT_TRUE(connect(*socket, [&] { ++connected; }));
    EXPECT_EQ(connected, 1);

    socket->Send(requestFrame(5, KivoMessagePack::pack("{}")));
    ASSERT_TRUE(settle([&] { return socket->hasReceived(); })) << "the first chunk waits to be taken";
    QList<QByteArray> chunks;
    QByteArray received;
    ASSERT_TRUE(settle([&] {
        // Recv gives nothing when no chunk is waiting, which ends the inner loop; settle then lets
        // more arrive and tries again until the whole frame is there.
        while (const auto chunk = socket->Recv()) {
            chunks << *chunk;
            received += *chunk;
        }
        return received.size() >= reply.bytes().size();
    }));
    EXPECT_EQ(received, reply.bytes());
    EXPECT_FALSE(socket->hasReceived()) << "once all are taken";
    EXPECT_GE(chunks.size(), 5);
    for (const QByteArray& chunk : chunks)
        EXPECT_LE(chunk.size(), TCPSocket::readBufferSize);
    ASSERT_EQ(portal.requests().size(), 1);
    EXPECT_EQ(portal.requests()[0].json, QByteArray("{}"));
}

TEST_F(TCPSocketTest, BeforeItConnectsASocketRefusesToSendAndHasNothingToGive)
{
    LogCapture log;
    TCPSocket socket("127.0.0.1", portal.port());
    EXPECT_FALSE(socket.Recv());
    EXPECT_TRUE(socket.RecvBatch().isEmpty());
    EXPECT_FALSE(socket.hasReceived());
    socket.Send("lost");
    socket.Close();
    socket.Close();
    // Of all these calls only Send may log. Reading early and closing twice without a connection
    // stay silent.
    EXPECT_EQ(log.count("halvex.socket"), 1) << log.all().toStdString();
    EXPECT_EQ(log.count("TCPSocket/ Send: socket is not connected"), 1);
    EXPECT_FALSE(socket.isConnected());
    EXPECT_TRUE(socket.error().isEmpty());
}

TEST_F(TCPSocketTest, ARefusedConnectSetsTheErrorTextAndNeverCallsBack)
{
    int connected = 0;
    TCPSocket socket("127.0.0.1", closedPort());
    const RoutineHandle routine = scheduler.start(owner, socket.Connect([&] { ++connected; }));
    ASSERT_TRUE(settle([&] { return !socket.error().isEmpty(); }));
    EXPECT_TRUE(socket.error().startsWith("TCPSocket/ setupSocket error:")) << socket.error().toStdString();
    step(5);
    // The routine does not end by itself on a failure, so whoever started it has to watch error()
    // and stop it.
    EXPECT_TRUE(routine.running()) << "a failed connect waits for its owner to stop it";
    EXPECT_EQ(connected, 0);
    EXPECT_FALSE(socket.isConnected());

    LogCapture log;
    socket.Close();
    socket.Close();
    EXPECT_EQ(log.count("halvex.socket"), 0) << log.all().toStdString();
}

TEST_F(TCPSocketTest, CloseWakesABlockedReaderAtOnceAndLeavesNothingToTake)
{
    const auto socket = openSocket();
    ASSERT_TRUE(connect(*socket));
    portal.sendRaw("queued, and then blocked on the next read");
    (void)settle([] { return false; }, 200);
    QElapsedTimer timer;
    timer.start();
    socket->Close();
    EXPECT_LT(timer.elapsed(), 1000);
    EXPECT_FALSE(socket->isConnected());
    // The queued bytes were never taken, and Close discards them.
    EXPECT_FALSE(socket->Recv());

    // Closed while the connect is still on its way: it never becomes connected.
    int connected = 0;
    const auto late = openSocket();
    scheduler.start(owner, late->Connect([&] { ++connected; }));
    // Called straight after the start, so the connect has had no time to be reported; the wait
    // below would show a late callback.
    late->Close();
    (void)settle([] { return false; }, 300);
    EXPECT_EQ(connected, 0);
    EXPECT_FALSE(late->isConnected());
}

TEST_F(TCPSocketTest, WhenTheServerHangsUpTheSocketIsLostOnceWhatCameBeforeIsTaken)
{
    LogCapture log;
    const PortalFrame reply = PortalFrame::response(5, 0, "{}");
    portal.script(5, {.frames = {reply}});
    const auto socket = openSocket();
    ASSERT_TRUE(connect(*socket));
    socket->Send(requestFrame(5, KivoMessagePack::pack("{}")));
    ASSERT_TRUE(settle([&] { return portal.requests().size() == 1; }));
    portal.closeConnections();
    // The log line tells that the reader has met the end of the stream. Checking earlier could
    // find the socket connected merely because the hang-up had not been noticed.
    ASSERT_TRUE(settle([&] { return log.count("plugin recv is ended....") == 1; }));
    EXPECT_TRUE(socket->isConnected()) << "the reply before the hang-up waits to be taken";
    QByteArray received;
    // Taking the last chunk is what turns isConnected to false, so a caller that polls while
    // connected still gets the whole reply.
    while (const auto chunk = socket->Recv())
        received += *chunk;
    EXPECT_EQ(received, reply.bytes());
    EXPECT_FALSE(socket->isConnected()) << "no write is needed to notice";
    EXPECT_TRUE(socket->error().isEmpty()) << "a hang-up sets no connect error";
}
