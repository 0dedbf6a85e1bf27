/*
 * Drives WarpClient over a recording link: what SendRequest writes is compared byte for byte, and
 * ResponseData is fed hand-built byte streams. Received bytes go from a buffer to the handler
 * registered for their code, and the buffer outlives a call, so a frame may arrive in pieces until
 * ResetReceiveState drops it. Session id and connection state are set directly on the client
 * instead of through a login.
 */
#include "KivoMessagePack.h"
#include "LogCapture.h"
#include "NetFixture.h"
#include "ServerFrames.h"
#include "WarpClient.h"

namespace {
class WarpClientFramesTest : public ClockFixture {
protected:
    RecordingLink link;
    RecordedFeedback feedback;
    WarpClient client{scheduler, link, feedback};
};
}  // namespace

TEST_F(WarpClientFramesTest, ARequestFrameIsByteExact)
{
    client.sessionId = 258;
    client.SendRequest(29, std::nullopt);
    // The code 0x1E0 does not fit its one-byte field and goes out as e0. The request id 7 is
    // passed before the session -2, but the frame holds the session first: fffffffe, then
    // 00000007.
    client.SendRequest(WarpMessageTypeCode::REQUEST, 0x1E0, 7, -2, 9, WarpContentTypeCode::JSON, "abc");
    ASSERT_EQ(link.frames.size(), 2);
    // kind, code, session id, request id, reserved, payload type, length, and "{}" packed
    EXPECT_EQ(link.frames[0].toHex(), "001d0000010200000000000300000003a27b7d");
    EXPECT_EQ(link.frames[1].toHex(), "00e0fffffffe00000007090200000003616263");
}

TEST_F(WarpClientFramesTest, WithoutAConnectedSocketNothingIsWrittenAndTheStateIsLeftToTheChannel)
{
    LogCapture log;
    link.socket = false;
    client.sessionId = 5;
    client.SendRequest(30, std::nullopt);
    EXPECT_EQ(client.currentState, WarpConnectionState::DISCONNECTED) << "no socket at all: dropped without a word";
    EXPECT_EQ(log.count("halvex.requests"), 0);

    link.socket = true;
    link.connected = false;
    client.sessionId = 0;
    client.currentState = WarpConnectionState::CONNECTED;
    client.SendRequest(30, std::nullopt);
    EXPECT_EQ(client.currentState, WarpConnectionState::CONNECTED) << "before a login nothing is recovered";
    EXPECT_EQ(log.count("Socket write failed with error:  CONNECTED"), 1) << log.all().toStdString();
    client.sessionId = 5;
    client.SendRequest(30, std::nullopt);
    EXPECT_EQ(client.currentState, WarpConnectionState::CONNECTED) << "the channel, not a write, says the link is lost";
    EXPECT_TRUE(link.frames.isEmpty());
}

TEST_F(WarpClientFramesTest, ReceivedFramesGoToTheRouteOfTheirCodeInArrivalOrder)
{
    QStringList seen;
    client.routeResponse(29, [&](int result, const QByteArray& payload) {
        seen << QStringLiteral("response %1 %2").arg(result).arg(QString::fromUtf8(payload));
    });
    client.routeNotify(14, [&](const QByteArray& payload) { seen << "notification " + QString::fromUtf8(payload); });
    // One chunk holds two routed frames, the unrouted code 77 between them, and the first 4 bytes
    // of a fourth frame. The unrouted frame is skipped whole, and the 4 bytes wait through the
    // empty delivery until mid(4) completes them.
    client.ResponseData(serverResponse(29, 200, "a") + serverResponse(77, 0, "unrouted") + serverNotification(14, "b")
                        + serverResponse(29, 0, "c").left(4));
    client.ResponseData(std::nullopt);
    EXPECT_EQ(seen, (QStringList{"response 200 a", "notification b"}));
    client.ResponseData(serverResponse(29, 0, "c").mid(4));
    EXPECT_EQ(seen.size(), 3);
    EXPECT_EQ(seen.last(), "response 0 c");

    client.ResponseData(serverResponse(29, 0, "stale").left(6));
    client.ResetReceiveState();  // a new socket: the old stream's half frame must not prefix the new one
    client.ResponseData(serverNotification(14, "fresh"));
    EXPECT_EQ(seen.last(), "notification fresh");
}
