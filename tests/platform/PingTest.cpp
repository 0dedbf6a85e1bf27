/*
 * Pings a listener in this same process over loopback and checks the method, the round trip and
 * the log line. Whether ICMP is allowed depends on the machine, so the expectation is asked of
 * Ping first and one test covers both cases.
 */
#include "LogCapture.h"
#include "NetworkFixture.h"
#include "Ping.h"

#include <QTcpServer>

using Method = PingResult::Method;

TEST_F(NetworkFixture, PingUsesIcmpWhereAllowedAndOtherwiseATcpConnectAndSaysWhich)
{
    LogCapture log;
    QTcpServer server;
    ASSERT_TRUE(server.listen(QHostAddress::LocalHost));
    const Method expected = Ping::icmpAllowed() ? Method::Icmp : Method::TcpConnect;
    Lifetime owner;
    Ping ping(engine->scheduler());

    auto reached = ping.ping(owner, "127.0.0.1", server.serverPort());
    ASSERT_TRUE(settle(reached));
    EXPECT_TRUE(reached.value().ok);
    EXPECT_EQ(reached.value().method, expected);
    EXPECT_GT(reached.value().roundTrip.count(), 0.0);
    EXPECT_LT(reached.value().roundTrip, Ping::timeout);
    EXPECT_GT(log.count(expected == Method::Icmp ? "ICMP echo" : "TCP connect"), 0) << log.all().toStdString();

    auto byName = ping.ping(owner, "localhost", server.serverPort());
    ASSERT_TRUE(settle(byName));
    EXPECT_TRUE(byName.value().ok);

    // Skipped under ICMP: an echo has no port, so closing the listener would not make it fail.
    if (expected == Method::TcpConnect) {
        // Nothing listens there any more: refused at once, not ok, and no round trip.
        const quint16 closed = server.serverPort();
        // The port is read before this call because a closed server reports port 0.
        server.close();
        auto refused = ping.ping(owner, "127.0.0.1", closed);
        ASSERT_TRUE(settle(refused));
        EXPECT_FALSE(refused.value().ok);
        EXPECT_EQ(refused.value().roundTrip.count(), 0.0);
    }
}

TEST_F(NetworkFixture, APingWhoseOwnerEndedIsNeverDelivered)
{
    QTcpServer server;
    ASSERT_TRUE(server.listen(QHostAddress::LocalHost));
    Ping ping(engine->scheduler());
    auto owner = std::make_unique<Lifetime>();
    auto dropped = ping.ping(*owner, "127.0.0.1", server.serverPort());
    // The owner goes before any frame has run, so the result cannot have arrived earlier. The idle
    // time after it gives a late answer the chance to show up.
    owner.reset();
    idle(300);
    EXPECT_FALSE(dropped.isReady());
}
