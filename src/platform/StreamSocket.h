#pragma once
#include <QByteArrayView>
#include <QString>
#include <atomic>
#include <chrono>

/// Wakes a connect that waits on another thread. Safe to fire from any thread,
/// any number of times; a connect that starts after it fired gives up at once.
class ConnectCancel {
public:
    ConnectCancel();
    ~ConnectCancel();
    ConnectCancel(const ConnectCancel&) = delete;
    ConnectCancel& operator=(const ConnectCancel&) = delete;

    void cancel();
    int waitHandle() const { return m_pipe[0]; }

private:
    int m_pipe[2] = {-1, -1};
    std::atomic<bool> m_fired{false};
};

/// One TCP connection over the system's stream sockets, for a client that reads
/// on a thread of its own: a connect bounded by a time-out of its own, a blocking
/// receive, writes bounded by a send time-out, and a shutdown that wakes a
/// receive blocked on another thread. Error texts are the system's own.
class StreamSocket {
public:
    StreamSocket() = default;
    ~StreamSocket();
    StreamSocket(StreamSocket&& other) noexcept;
    StreamSocket& operator=(StreamSocket&& other) noexcept;
    StreamSocket(const StreamSocket&) = delete;
    StreamSocket& operator=(const StreamSocket&) = delete;

    /// Resolves `host` (blocking) and connects to the first of its addresses
    /// that answers within `timeout`. On failure the socket is not open and
    /// `error` says why.
    static StreamSocket connect(const QString& host, int port, std::chrono::milliseconds timeout,
                                const ConnectCancel& cancel, QString& error);

    bool isOpen() const { return m_fd >= 0; }

    bool setSendTimeout(std::chrono::milliseconds timeout, QString& error);
    bool setSendBufferSize(int bytes, QString& error);

    /// Blocks until bytes arrive: their count, 0 at the end of the stream, -1 on an error.
    qsizetype receive(char* buffer, qsizetype capacity);
    /// Writes every byte. Each write waits at most the send time-out; false, with
    /// `error`, when one fails or times out.
    bool sendAll(QByteArrayView bytes, QString& error);

    /// Ends both directions. A receive blocked on another thread returns at once;
    /// the descriptor stays open until close(), so it cannot be reused under that receive.
    void shutdown();
    void close();

private:
    explicit StreamSocket(int fd) : m_fd(fd) {}
    int m_fd = -1;
};
