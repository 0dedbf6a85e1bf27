#pragma once
#include "Routine.h"

#include <QByteArray>
#include <QList>
#include <QString>
#include <chrono>
#include <functional>
#include <memory>
#include <optional>

/// The client's TCP connection to one host and port. It connects on a thread
/// of its own, so a slow connect never holds up a frame; a background reader
/// queues whatever arrives as chunks of at most 1024 bytes, exactly as each
/// read returned them; the main thread takes them without waiting and writes
/// synchronously. It knows nothing of frames. A read that ends (the peer hung
/// up, or the socket failed) leaves the socket disconnected once the chunks
/// before it are taken. A socket is never reconnected: once closed, its owner
/// makes a new one.
class TCPSocket {
public:
    static constexpr qsizetype readBufferSize = 1024;
    static constexpr std::chrono::milliseconds sendTimeOut{5000};
    static constexpr int sendBufferSize = 1024;
    /// How long a connect may take before it counts as failed.
    static constexpr std::chrono::milliseconds connectTimeOut{10000};
    /// What one receive poll takes at most, so a burst lands within a frame
    /// without one poll swallowing an unbounded queue.
    static constexpr qsizetype pollBudget = 256 * 1024;

    TCPSocket(QString address, qint32 port);
    ~TCPSocket();
    TCPSocket(const TCPSocket&) = delete;
    TCPSocket& operator=(const TCPSocket&) = delete;

    const QString tcpAddress;
    const qint32 tcpPort;

    /// The connect, one step a frame: its first step starts the connecting
    /// thread; it ends once the stream is up, calling `onConnected` if given.
    /// A failed or closed connect waits until its owner stops it.
    Routine Connect(std::function<void()> onConnected = {});
    /// Writes all bytes on the calling thread, each write bounded by the send
    /// time-out. A failure closes the socket.
    void Send(const QByteArray& bytes);
    /// The oldest received chunk, or none; never waits on the network.
    std::optional<QByteArray> Recv();
    /// The received chunks in order, as they were read, until `budget` bytes
    /// are taken; empty when nothing waits.
    QList<QByteArray> RecvBatch(qsizetype budget = pollBudget);
    /// Whether a received chunk waits to be taken.
    bool hasReceived() const;
    /// Ends the connection and waits for the reader; safe to repeat, and on a socket that never connected.
    void Close();

    /// The last connect error, empty when none.
    QString error() const;
    /// Connected, and neither closed nor hung up on with nothing left to take.
    bool isConnected() const;
    /// The reader met the end of the stream or a socket error.
    bool hasEnded() const;
    /// The connecting thread has started and not yet connected or failed.
    bool isConnecting() const;

private:
    struct State;
    static Routine connectSteps(std::shared_ptr<State> state, std::function<void()> onConnected);
    static void setupSocket(const std::shared_ptr<State>& state);
    static void Receive(const std::shared_ptr<State>& state);

    std::shared_ptr<State> m_state;
};
