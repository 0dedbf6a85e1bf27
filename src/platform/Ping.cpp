/*
 * Measures the round trip to a host by an ICMP echo, or by the time of a TCP connect where no echo
 * socket can be opened. One routine resolves the name, starts one of the two and then looks at a
 * shared probe once a frame until it holds an answer or a failure, or the deadline passes. Lookup
 * and socket callbacks write into that probe, and the time is taken there, so the frame rate does
 * not round it.
 */
#include "Ping.h"

#include "Scheduler.h"

#include <QElapsedTimer>
#include <QHostAddress>
#include <QHostInfo>
#include <QLoggingCategory>
#include <QSocketNotifier>
#include <QTcpSocket>
#include <array>
#include <optional>

#ifdef Q_OS_LINUX
#include <cerrno>
#include <cstring>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>
#endif

Q_LOGGING_CATEGORY(lcPing, "halvex.ping")

namespace {
constexpr quint8 echoRequestV4 = 8, echoReplyV4 = 0, echoRequestV6 = 128, echoReplyV6 = 129;

#ifdef Q_OS_LINUX
int openIcmp(QAbstractSocket::NetworkLayerProtocol family)
{
    const bool v6 = family == QAbstractSocket::IPv6Protocol;
    // A datagram ICMP socket is the Linux way to send echoes without root; the system may still
    // refuse it, and the result is then negative. It is non-blocking so that a read cannot hold up
    // the thread.
    return ::socket(v6 ? AF_INET6 : AF_INET, SOCK_DGRAM | SOCK_NONBLOCK | SOCK_CLOEXEC,
                    v6 ? int(IPPROTO_ICMPV6) : int(IPPROTO_ICMP));
}
#endif

// The ones' complement sum of RFC 1071; the kernel fills in the identifier itself.
quint16 checksum(const std::array<quint8, 24>& packet)
{
    // The checksum bytes must still be zero here. An IPv4 request with sequence 1 has the words
    // 0x0800 and 0x0001, which add up to 0x0801 and give 0xf7fe.
    quint32 sum = 0;
    for (std::size_t i = 0; i < packet.size(); i += 2)
        sum += quint32(packet[i] << 8 | packet[i + 1]);
    // Carries above 16 bits are added back in: 0x1fffe becomes 0xffff.
    while (sum >> 16)
        sum = (sum & 0xffff) + (sum >> 16);
    return quint16(~sum);
}

const char* methodName(PingResult::Method method)
{
    return method == PingResult::Method::Icmp ? "ICMP echo" : "TCP connect";
}
}  // namespace

/// What one ping shares between its routine and the socket callbacks. Going
/// away with the routine (its owner ended) stops the lookup and closes the sockets.
struct Ping::Probe {
    const Clock* engineClock = nullptr;
    Completion<PingResult> done;
    QString host;
    quint16 port = 0;
    QObject context;  // callbacks end with the probe
    std::optional<QHostAddress> address;
    bool unresolved = false;
    int lookupId = -1;
    // Times the trip itself; the deadline runs on `engineClock`.
    QElapsedTimer clock;
    std::optional<Seconds> answer;
    bool failed = false;
    quint16 sequence = 0;
    int icmp = -1;
    std::unique_ptr<QSocketNotifier> notifier;
    std::unique_ptr<QTcpSocket> tcp;

    ~Probe()
    {
        if (lookupId >= 0)
            QHostInfo::abortHostLookup(lookupId);
        // The notifier goes before the descriptor is closed, since it must not watch a number the
        // system may hand out again.
        notifier.reset();
#ifdef Q_OS_LINUX
        if (icmp >= 0)
            ::close(icmp);
#endif
    }

    void resolve();
    bool sendEcho();
    void readEcho();
    void connectTcp();
};

void Ping::Probe::resolve()
{
    // A literal address is set at once, so the routine does not wait a frame for it.
    if (const QHostAddress literal(host); !literal.isNull()) {
        address = literal;
        return;
    }
    lookupId = QHostInfo::lookupHost(host, &context, [this](const QHostInfo& info) {
        // Marks the lookup as over, so the destructor does not try to abort it.
        lookupId = -1;
        const auto addresses = info.addresses();
        // The first IPv4 address wins even when IPv6 ones are listed before it; without any IPv4
        // the first address is taken.
        for (const QHostAddress& candidate : addresses)
            if (candidate.protocol() == QAbstractSocket::IPv4Protocol) {
                address = candidate;
                return;
            }
        if (addresses.isEmpty())
            unresolved = true;
        else
            address = addresses.first();
    });
}

// False means that no echo socket could be had, and the caller then connects by TCP. A send that
// fails returns true with `failed` set, so that ping ends without a second try.
bool Ping::Probe::sendEcho()
{
#ifdef Q_OS_LINUX
    const bool v6 = address->protocol() == QAbstractSocket::IPv6Protocol;
    icmp = openIcmp(address->protocol());
    if (icmp < 0) {
        // Saved at once, as logging may change errno.
        const int why = errno;
        static bool told = false;
        if (!told)
            qCInfo(lcPing).noquote() << "ICMP echo is not allowed here:" << std::strerror(why);
        told = true;
        return false;
    }
    // Shared by all pings of the process and wraps from 65535 to 0.
    static quint16 lastSequence = 0;
    sequence = ++lastSequence;
    std::array<quint8, 24> packet{};
    packet[0] = v6 ? echoRequestV6 : echoRequestV4;
    packet[6] = quint8(sequence >> 8);
    packet[7] = quint8(sequence);
    // The ICMPv6 checksum also covers the IP addresses, so it is left to the kernel.
    if (!v6) {
        const quint16 sum = checksum(packet);
        packet[2] = quint8(sum >> 8);
        packet[3] = quint8(sum);
    }
    sockaddr_storage target{};
    socklen_t length = 0;
    if (v6) {
        auto* in6 = reinterpret_cast<sockaddr_in6*>(&target);
        in6->sin6_family = AF_INET6;
        const Q_IPV6ADDR raw = address->toIPv6Address();
        std::memcpy(&in6->sin6_addr, raw.c, sizeof raw.c);
        length = sizeof *in6;
    } else {
        auto* in4 = reinterpret_cast<sockaddr_in*>(&target);
        in4->sin_family = AF_INET;
        // toIPv4Address() gives host byte order, the socket address needs network order.
        in4->sin_addr.s_addr = htonl(address->toIPv4Address());
        length = sizeof *in4;
    }
    notifier = std::make_unique<QSocketNotifier>(icmp, QSocketNotifier::Read);
    QObject::connect(notifier.get(), &QSocketNotifier::activated, &context, [this] { readEcho(); });
    clock.start();
    if (::sendto(icmp, packet.data(), packet.size(), 0, reinterpret_cast<sockaddr*>(&target), length) < 0) {
        qCWarning(lcPing) << "ICMP echo to" << host << "not sent:" << std::strerror(errno);
        failed = true;
    }
    return true;
#else
    return false;
#endif
}

void Ping::Probe::readEcho()
{
#ifdef Q_OS_LINUX
    std::array<quint8, 512> reply{};
    ssize_t got = 0;
    // Reads until the socket is empty, skipping messages that do not match. At least 8 bytes are
    // needed because the sequence ends at index 7; bytes 1 and 2 there mean 258.
    while ((got = ::recv(icmp, reply.data(), reply.size(), MSG_DONTWAIT)) >= 8) {
        const quint8 expected = address->protocol() == QAbstractSocket::IPv6Protocol ? echoReplyV6 : echoReplyV4;
        if (reply[0] == expected && quint16(reply[6] << 8 | reply[7]) == sequence && !answer) {
            answer = std::chrono::nanoseconds(clock.nsecsElapsed());
            return;
        }
    }
#endif
}

void Ping::Probe::connectTcp()
{
    tcp = std::make_unique<QTcpSocket>();
    QObject::connect(tcp.get(), &QTcpSocket::connected, &context, [this] {
        // Taken before the socket is dropped; the connection carries no data.
        answer = std::chrono::nanoseconds(clock.nsecsElapsed());
        tcp->abort();
    });
    // A refused connection counts as a failure, although the host did respond. An error after the
    // answer changes nothing.
    QObject::connect(tcp.get(), &QTcpSocket::errorOccurred, &context, [this] {
        if (!answer)
            failed = true;
    });
    clock.start();
    tcp->connectToHost(*address, port);
}

Ping::Ping(Scheduler& scheduler) : m_scheduler(scheduler) {}

bool Ping::icmpAllowed()
{
#ifdef Q_OS_LINUX
    // Finds out by trying: the socket is opened and closed without sending anything.
    const int fd = openIcmp(QAbstractSocket::IPv4Protocol);
    if (fd < 0)
        return false;
    ::close(fd);
    return true;
#else
    return false;
#endif
}

Completion<PingResult> Ping::ping(const Lifetime& owner, const QString& host, quint16 port)
{
    auto probe = std::make_shared<Probe>();
    probe->engineClock = &m_scheduler.clock();
    probe->host = host;
    probe->port = port;
    m_scheduler.start(owner, measure(probe));
    // The local pointer keeps the probe alive here even if the routine has already ended.
    return probe->done;
}

Routine Ping::measure(std::shared_ptr<Probe> probe)
{
    const Clock& clock = *probe->engineClock;
    // One deadline covers lookup and measurement, so a slow lookup leaves less time for the
    // answer.
    const double deadline = clock.realTime() + timeout.count();
    const auto waiting = [&] { return !probe->answer && !probe->failed && clock.realTime() < deadline; };

    probe->resolve();
    while (!probe->address && !probe->unresolved && clock.realTime() < deadline)
        co_await nextFrame();
    PingResult result;
    if (!probe->address) {
        qCInfo(lcPing) << "ping" << probe->host << "failed: the name did not resolve";
        probe->done.set(result);
        co_return;
    }
    result.method = probe->sendEcho() ? PingResult::Method::Icmp : PingResult::Method::TcpConnect;
    if (result.method == PingResult::Method::TcpConnect)
        probe->connectTcp();
    static std::optional<PingResult::Method> announced;
    // Logged when the method differs from the last ping's, not for each ping.
    if (announced != result.method)
        qCInfo(lcPing) << "pings are measured by" << methodName(result.method);
    announced = result.method;
    while (waiting())
        co_await nextFrame();
    result.ok = probe->answer.has_value();
    // A failed ping reports zero, so `ok` must be read before the time.
    result.roundTrip = probe->answer.value_or(Seconds(0));
    if (result.ok)
        qCDebug(lcPing) << "ping" << probe->host << "by" << methodName(result.method) << ":"
                        << result.roundTrip.count() * 1000 << "ms";
    else
        qCInfo(lcPing) << "ping" << probe->host << "by" << methodName(result.method) << "failed"
                       << (probe->failed ? "" : "(timed out)");
    probe->done.set(result);
}
