/*
 * Runs the client's framing over real loopback sockets: requests must reach the portal byte for
 * byte, and replies must come out whole however the network cuts them. The fixture's routes write
 * each delivered frame into seen as text, and receive feeds the client chunk by chunk until enough
 * frames or bytes have come. A last test starts the practice portal as a separate process and
 * speaks to it without the fixture.
 */
#include "KivoMessagePack.h"
#include "Settle.h"
#include "LogCapture.h"
#include "ServerFrames.h"
#include "SocketFixture.h"

#include <QJsonObject>
#include <QProcess>
#include <QTemporaryDir>

namespace {
/// The client on a real socket to the portal, polled as the channel polls: every frame, every chunk within budget.
class TransportTest : public SocketFixture {
protected:
    SocketLink link;
    RecordedFeedback feedback;
    // Built from references to link and feedback, so it has to be declared after them.
    WarpClient client{scheduler, link, feedback};
    QStringList seen;
    qsizetype receivedBytes = 0;

    void SetUp() override
    {
        SocketFixture::SetUp();
        // Only codes 29 and 30 and notice 14 are recorded. The lambda copies code, as the loop
        // variable is gone by the time a reply arrives.
        for (const quint8 code : {29, 30})
            client.routeResponse(code, [this, code](int result, const QByteArray& payload) {
                seen << QStringLiteral("%1/%2 %3").arg(code).arg(result).arg(text(payload));
            });
        client.routeNotify(14, [this](const QByteArray& payload) { seen << "note " + text(payload); });
    }

    static QString text(const QByteArray& payload)
    {
        QString failure;
        // A payload that cannot be unpacked turns into a question mark, which then fails the
        // comparison with the expected text.
        return QString::fromUtf8(KivoMessagePack::unpackText(payload, failure).value_or("?"));
    }

    bool connectClient()
    {
        link.socket = openSocket();
        // Drops what the previous connection left in the receive buffer. Without it an unfinished
        // frame would be joined to the first bytes of the new stream.
        client.ResetReceiveState();
        return connect(*link.socket);
    }

    /// Polls until `count` frames were handed on and `bytes` bytes arrived in
    /// all, a chunk at a time, so the client sees the bytes cut as the network cut them.
    bool receive(qsizetype count, qsizetype bytes = 0)
    {
        return settle([&] {
            while (const auto chunk = link.socket->Recv()) {
                receivedBytes += chunk->size();
                client.ResponseData(chunk);
            }
            // seen is counted since the test last cleared it, but receivedBytes runs on through
            // the whole test, so callers pass a total and not the size of one part. With the
            // default of 0 only the frames matter.
            return seen.size() >= count && receivedBytes >= bytes;
        });
    }
};
}  // namespace

TEST_F(TransportTest, ARequestReachesThePortalByteExactAndItsAnswerIsHandedOn)
{
    portal.script(30, {.frames = {PortalFrame::response(30, 0, "{}")}});
    ASSERT_TRUE(connectClient());
    client.sessionId = 77;
    client.Send(WarpRequestTypeCode::SEND_KEEP_ALIVE);
    ASSERT_TRUE(receive(1));
    EXPECT_EQ(seen, QStringList{"30/0 {}"});
    ASSERT_EQ(portal.requests().size(), 1);
    const PortalRequest& request = portal.requests()[0];
    EXPECT_EQ(request.code, 30);
    EXPECT_EQ(request.sessionId, 77);
    EXPECT_EQ(request.requestId, 0);
    EXPECT_EQ(request.reserved, 0);
    EXPECT_EQ(request.payloadType, 3);
    EXPECT_EQ(request.json, QByteArray("{}"));
}

TEST_F(TransportTest, AReplySplitAtAnyOffsetOrCoalescedIsHandedOnOnceAFrameInOrder)
{
    const ScriptedReply reply{.frames = {PortalFrame::response(29, 0, R"({"room":1})"),
                                         PortalFrame::notification(14, R"({"state":2,"users":[7,8]})"),
                                         PortalFrame::response(29, 4, "{}")}};
    QByteArray stream;
    for (const PortalFrame& frame : reply.frames)
        stream += frame.bytes();
    const QStringList expected{R"(29/0 {"room":1})", R"(note {"state":2,"users":[7,8]})", "29/4 {}"};
    ASSERT_TRUE(connectClient());
    // Starts at 1 and stops short of the size, so both parts hold at least one byte and every
    // inner boundary is tried, in headers, in payloads and between frames.
    for (qsizetype cut = 1; cut < stream.size(); ++cut) {
        seen.clear();
        // The first part is in the client's hands before the rest is sent: a real chunk boundary.
        const qsizetype before = receivedBytes;
        portal.sendRaw(stream.left(cut));
        // Waits for bytes and not for frames, because a short first part may complete none.
        ASSERT_TRUE(receive(0, before + cut)) << "cut at " << cut;
        portal.sendRaw(stream.mid(cut));
        ASSERT_TRUE(receive(3)) << "cut at " << cut;
        step(3);  // and nothing more follows
        ASSERT_EQ(seen, expected) << "cut at " << cut;
    }

    // The portal's own delivery controls: a reply written a byte a write, and all frames in one write.
    ScriptedReply bytewise = reply;
    // One split at each inner offset makes every write a single byte.
    for (qsizetype at = 1; at < stream.size(); ++at)
        bytewise.splitAt << at;
    ScriptedReply coalesced = reply;
    coalesced.coalesce = true;
    for (const ScriptedReply& delivery : {bytewise, coalesced}) {
        seen.clear();
        portal.script(29, delivery);
        client.Send(WarpRequestTypeCode::GET_ROOM_INFO);
        ASSERT_TRUE(receive(3));
        step(3);
        EXPECT_EQ(seen, expected);
    }
    // Nothing may be left over after the last frame, or it would be read as the start of the next
    // one.
    EXPECT_EQ(client.frames().buffered(), 0);
}

TEST_F(TransportTest, AnImpossibleLengthIsDroppedAndAStaleHalfFrameNeverPrefixesTheNextConnection)
{
    LogCapture log;
    portal.script(30, {.frames = {PortalFrame::response(30, 0, "{}")}});
    ASSERT_TRUE(connectClient());
    // 64 bytes follow a length field that announces 4294967295. The client has to give the frame
    // up at its header, as that many bytes will never come.
    portal.sendRaw(serverResponse(29, 0, QByteArray(64, 'x'), 0xFFFFFFFFu));
    ASSERT_TRUE(settle([&] {
        client.ResponseData(link.socket->RecvBatch());
        return log.count("announces 4294967295 payload bytes") == 1;
    }));
    EXPECT_EQ(client.frames().buffered(), 0) << "never waited for, never allocated";

    // The connection ends with half a frame received.
    portal.sendRaw(serverResponse(29, 0, "never finished").left(6));
    ASSERT_TRUE(settle([&] {
        client.ResponseData(link.socket->RecvBatch());
        return client.frames().buffered() == 6;
    }));
    portal.closeConnections();
    link.socket->Close();

    // The six buffered bytes must be gone now; kept, they would shift the keep-alive reply and it
    // would not be recognised.
    ASSERT_TRUE(connectClient());
    client.Send(WarpRequestTypeCode::SEND_KEEP_ALIVE);
    ASSERT_TRUE(receive(1));
    EXPECT_EQ(seen, QStringList{"30/0 {}"});
}

TEST(PracticePortalProgram, StartsOnItsOwnAndAnswersAScriptedFrame)
{
    QTemporaryDir data;
    QProcess portal;
    portal.start(QStringLiteral(HALVEX_PRACTICE), {QStringLiteral("--data-dir"), data.path()});
    ASSERT_TRUE(portal.waitForStarted(5000));
    QByteArray banner;
    // Output may come in pieces, so it is gathered until a whole line is there. The port is what
    // follows the last colon, and text that is no number converts to 0, which the assertion below
    // catches.
    ASSERT_TRUE(waitForEvents([&] {
        banner += portal.readAllStandardOutput();
        return banner.contains('\n');
    }, 5000)) << portal.readAllStandardError().toStdString();
    const quint16 port = banner.trimmed().split(':').last().toUShort();
    ASSERT_GT(port, 0) << banner.toStdString();

    Clock clock;
    Scheduler scheduler(clock);
    Lifetime owner;
    TCPSocket socket("127.0.0.1", port);
    scheduler.start(owner, socket.Connect());
    QByteArray received;
    // kind, code, result, two spare bytes, length, "{}" packed
    const QByteArray keepAliveReply = QByteArray::fromHex("011e00" "0000" "00000003" "a27b7d");
    ASSERT_TRUE(waitForEvents([&] {
        // No fixture drives the clock here, so each pass advances it by one frame and updates the
        // scheduler; the connect routine would not move otherwise.
        clock.beginFrame(16ms);
        scheduler.update();
        return socket.isConnected();
    }, 5000));
    socket.Send(WarpFrames::request(WarpMessageTypeCode::REQUEST, 30, 0, 0, 0, WarpContentTypeCode::MESSAGE_PACK,
                                    KivoMessagePack::pack("{}")));
    ASSERT_TRUE(waitForEvents([&] {
        while (const auto chunk = socket.Recv())
            received += *chunk;
        return received.size() >= keepAliveReply.size();
    }, 5000));
    EXPECT_EQ(received.toHex(), keepAliveReply.toHex());
    socket.Close();
    // The process is ended and waited for here, before its QProcess object and the data folder it
    // uses are destroyed.
    portal.kill();
    portal.waitForFinished(5000);
}
