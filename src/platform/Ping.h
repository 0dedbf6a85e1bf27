#pragma once
#include "Clock.h"
#include "Lifetime.h"
#include "Routine.h"

#include <QString>
#include <chrono>
#include <memory>

class Scheduler;

/// How long a ping took, if it came back.
struct PingResult {
    enum class Method { Icmp, TcpConnect };
    bool ok = false;
    Seconds roundTrip{0};
    Method method = Method::TcpConnect;
};

/// Round trips to a host: an ICMP echo over an unprivileged datagram socket
/// where the system allows one, else the time a TCP connect to `port` takes.
/// The round trip is measured on a monotonic clock from send to answer, so it
/// is not rounded to frames; the time-out runs on the engine's real time.
/// Name resolution happens before the clock starts.
class Ping {
public:
    static constexpr Seconds timeout = std::chrono::seconds(2);

    explicit Ping(Scheduler& scheduler);

    /// Never delivered if `owner` ends first; a failed or timed-out ping is not ok.
    Completion<PingResult> ping(const Lifetime& owner, const QString& host, quint16 port);

    /// Whether this process may open an ICMP datagram socket.
    static bool icmpAllowed();

private:
    struct Probe;
    static Routine measure(std::shared_ptr<Probe> probe);

    Scheduler& m_scheduler;
};
