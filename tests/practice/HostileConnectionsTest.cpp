#include "RawClient.h"
#include "Settle.h"

#include <QElapsedTimer>
#include <QFile>
#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

namespace {
constexpr quint8 keepAlive = 30, joinLobby = 10;

/// A bare socket of the system's, as a flood of attackers opens them: no buffer of ours holds what it sends.
class BareSocket {
public:
    explicit BareSocket(quint16 port)
    {
        m_fd = ::socket(AF_INET, SOCK_STREAM, 0);
        sockaddr_in address{};
        address.sin_family = AF_INET;
        address.sin_port = htons(port);
        address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        if (::connect(m_fd, reinterpret_cast<sockaddr*>(&address), sizeof address) != 0) {
            ::close(m_fd);
            m_fd = -1;
        }
    }
    ~BareSocket()
    {
        if (m_fd >= 0)
            ::close(m_fd);
    }
    BareSocket(const BareSocket&) = delete;
    BareSocket& operator=(const BareSocket&) = delete;

    bool open() const { return m_fd >= 0; }
    /// Writes what the system takes now of `bytes`, without waiting.
    void send(const QByteArray& bytes) const
    {
        if (m_fd >= 0)
            (void)::send(m_fd, bytes.constData(), static_cast<size_t>(bytes.size()), MSG_DONTWAIT | MSG_NOSIGNAL);
    }
    /// Whether the portal has closed its end: a read finds the end or a reset.
    bool closedByPeer() const
    {
        char byte = 0;
        const ssize_t got = ::recv(m_fd, &byte, 1, MSG_DONTWAIT | MSG_PEEK);
        return got == 0 || (got < 0 && errno != EAGAIN && errno != EWOULDBLOCK);
    }

private:
    int m_fd = -1;
};

/// The process's resident memory, in bytes.
qint64 resident()
{
    QFile statm(QStringLiteral("/proc/self/statm"));
    if (!statm.open(QIODevice::ReadOnly))
        return 0;
    return statm.readAll().split(' ').value(1).toLongLong() * sysconf(_SC_PAGESIZE);
}

/// A frame's header announcing `length` bytes of payload.
QByteArray header(quint32 length)
{
    QByteArray bytes = RawClient::request(keepAlive, 0, {}).left(16);
    qToBigEndian(length, bytes.data() + 12);
    return bytes;
}

class HostileConnectionsTest : public HostilePortalFixture {
protected:
    RawClient minh;

    void SetUp() override
    {
        HostilePortalFixture::SetUp();
        player(minh, "minh", 100'000);
    }
    /// The honest player's keep-alive is still answered.
    bool served() { return minh.ask(keepAlive, "{}") == 0; }
    /// Lets the portal take in what the bare sockets sent, until `done` holds.
    template <typename Done>
    bool settle(Done done)
    {
        return waitForEvents(done, 15000);
    }
};
}  // namespace

TEST_F(HostileConnectionsTest, AFrameNamingAnotherSessionMovesNothingAndBothKeepTheirNotices)
{
    RawClient lan, stranger;
    player(lan, "lan", 50'000);
    ASSERT_TRUE(stranger.connectTo(portal.game().port()));
    ASSERT_EQ(minh.ask(joinLobby, R"({"lobbyId":7})"), 0);
    ASSERT_EQ(lan.ask(joinLobby, R"({"lobbyId":9})"), 0);

    // Lan names Minh's session, and so does a connection that never logged in: neither is heard.
    for (RawClient* forger : {&lan, &stranger}) {
        forger->send(joinLobby, R"({"lobbyId":26})", minh.session);
        forger->send(keepAlive, "{}", minh.session);
    }
    EXPECT_FALSE(lan.await(false, joinLobby, 500));
    EXPECT_FALSE(lan.take(false, keepAlive));
    EXPECT_FALSE(stranger.take(false, keepAlive));
    EXPECT_EQ(portal.places().watched(minh.session), 7) << "Minh still watches his own lobby";
    EXPECT_EQ(portal.places().watched(lan.session), 9);

    // Each session's notices still reach its own connection alone.
    ASSERT_TRUE(portal.lobby().notify(53, R"({"message":"cho Minh"})", minh.session));
    ASSERT_TRUE(portal.lobby().notify(53, R"({"message":"cho Lan"})", lan.session));
    const std::optional<RawClient::Frame> toMinh = minh.await(true, 53), toLan = lan.await(true, 53);
    ASSERT_TRUE(toMinh && toLan);
    EXPECT_EQ(toMinh->body.value("message"), "cho Minh");
    EXPECT_EQ(toLan->body.value("message"), "cho Lan");
    EXPECT_FALSE(minh.take(true, 53) || lan.take(true, 53) || stranger.take(true, 53));
    EXPECT_TRUE(served());
    EXPECT_EQ(lan.ask(keepAlive, "{}"), 0);

    // A new login on the same connection takes the session it opens; the old one is no longer its own.
    const qint32 before = minh.session;
    ASSERT_TRUE(minh.logIn("minh", "Hoa-Sen 42#"));
    minh.send(keepAlive, "{}", before);
    EXPECT_FALSE(minh.await(false, keepAlive, 500));
    EXPECT_TRUE(served());
}

TEST_F(HostileConnectionsTest, FloodsOfLargeFramesLeaveTheMemoryWhereItWasAndThePlayerServed)
{
    // Frames of a MiB, refused at their header, and frames just within the limit left half-sent; each
    // connection closes once it has sent what it would.
    const QByteArray mebibyte = header(1024 * 1024) + QByteArray(1024 * 1024, 'x');
    const QByteArray halfOfTheLargest =
        header(RequestReader::payloadLimit) + QByteArray(RequestReader::payloadLimit / 2, 'x');
    const auto round = [&](const QByteArray& bytes) {
        for (int batch = 0; batch < 10; ++batch) {
            std::vector<std::unique_ptr<BareSocket>> flood;
            for (int i = 0; i < 20; ++i) {
                flood.push_back(std::make_unique<BareSocket>(portal.game().port()));
                flood.back()->send(bytes);
            }
            // The portal reads them while they are open, then they go.
            settle([&] { return portal.game().connectionCount() >= 1 + 20 || flood.front()->closedByPeer(); });
            QTest::qWait(20);
        }
        return settle([&] { return portal.game().connectionCount() == 1; });
    };
    for (const QByteArray& bytes : {mebibyte, halfOfTheLargest}) {
        ASSERT_TRUE(round(bytes));  // the first round finds the portal's pools and caches their size
        const qint64 start = resident();
        for (int i = 0; i < 3; ++i)
            ASSERT_TRUE(round(bytes));
        EXPECT_LT(resident() - start, 8 * 1024 * 1024) << "after frames of " << bytes.size() << " bytes";
        EXPECT_TRUE(served());
    }
    EXPECT_TRUE(portal.game().requests().isEmpty()) << "no request is kept unless a test asks";
    portal.game().keepRequests(2);
    for (int i = 0; i < 3; ++i)
        ASSERT_TRUE(served());
    EXPECT_EQ(portal.game().requests().size(), 2);
}

TEST_F(HostileConnectionsTest, AHalfSentFrameIsClosedAndAThousandConnectionsFindTheDoorShut)
{
    // The limit shortened from its seconds, so the test waits less for it.
    portal.game().setPartialFrameLimit(std::chrono::milliseconds(300));
    BareSocket half(portal.game().port());
    ASSERT_TRUE(half.open());
    QElapsedTimer waited;
    waited.start();
    half.send(header(100) + "{\"half");
    ASSERT_TRUE(settle([&] { return half.closedByPeer(); })) << "a frame left half-sent closes its connection";
    EXPECT_GE(waited.elapsed(), 250) << "at the limit, not before";
    EXPECT_TRUE(served());

    const qint64 start = resident();
    std::vector<std::unique_ptr<BareSocket>> crowd;
    const auto closed = [&] {
        return std::count_if(crowd.begin(), crowd.end(), [](const auto& s) { return s->closedByPeer(); });
    };
    for (int i = 0; i < 1000; ++i) {
        crowd.push_back(std::make_unique<BareSocket>(portal.game().port()));
        // The portal takes each batch from the system's queue before the next comes: each is
        // either let in or closed.
        if (i % 25 == 24) {
            ASSERT_TRUE(settle([&] { return portal.game().connectionCount() - 1 + closed() == qsizetype(crowd.size()); }))
                << "the batch ending at " << i;
        }
    }
    ASSERT_TRUE(settle([&] { return closed() == 1000 - (GameServer::connectionLimit - 1); }))
        << "those beyond the limit are closed at once";
    EXPECT_EQ(portal.game().connectionCount(), GameServer::connectionLimit);
    EXPECT_TRUE(served()) << "the player already in is served as before";
    crowd.clear();
    ASSERT_TRUE(settle([&] { return portal.game().connectionCount() == 1; }));
    EXPECT_LT(resident() - start, 8 * 1024 * 1024) << "what the connections held went with them";
    RawClient late;
    ASSERT_TRUE(late.connectTo(portal.game().port()));
    EXPECT_EQ(late.ask(keepAlive, "{}"), 0) << "once they have gone, a new connection is taken again";
}
