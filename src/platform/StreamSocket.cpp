/*
 * Opens a TCP connection and moves bytes over it with blocking calls. connect() resolves the host
 * and tries its addresses in turn; each attempt runs non-blocking so that one poll can watch the
 * socket, the time-out and the cancel pipe together. The winning descriptor is switched back to
 * blocking mode, which receive() and the send time-out rely on. The socket object owns that
 * descriptor, with -1 meaning none.
 */
#include "StreamSocket.h"

#include <cerrno>
#include <fcntl.h>
#include <netdb.h>
#include <netinet/in.h>
#include <netinet/tcp.h>
#include <poll.h>
#include <sys/socket.h>
#include <system_error>
#include <unistd.h>
#include <utility>

namespace {
QString systemError(int code)
{
    return QString::fromStdString(std::system_category().message(code));
}

// Changes only the O_NONBLOCK bit and keeps the other status flags. On false, errno holds the
// reason.
bool setBlocking(int fd, bool blocking)
{
    const int flags = ::fcntl(fd, F_GETFL);
    if (flags < 0)
        return false;
    return ::fcntl(fd, F_SETFL, blocking ? flags & ~O_NONBLOCK : flags | O_NONBLOCK) == 0;
}

/// Waits for a non-blocking connect to finish, the time-out to pass or the cancel to fire.
int awaitConnect(int fd, std::chrono::milliseconds timeout, const ConnectCancel& cancel)
{
    // poll skips a negative descriptor, so if the cancel pipe could not be made, the wait still
    // works but only the connect or the time-out can end it.
    pollfd waits[2] = {{fd, POLLOUT, 0}, {cancel.waitHandle(), POLLIN, 0}};
    int ready = 0;
    do {
        ready = ::poll(waits, 2, static_cast<int>(timeout.count()));
    } while (ready < 0 && errno == EINTR);
    if (ready < 0)
        return errno;
    if (ready == 0)
        return ETIMEDOUT;
    // Checked before the socket, so a cancel wins even when the connect finished in the same
    // moment.
    if (waits[1].revents)
        return ECANCELED;
    // Writable only means that the connect has ended; SO_ERROR tells how, with 0 for success.
    int failure = 0;
    socklen_t length = sizeof failure;
    if (::getsockopt(fd, SOL_SOCKET, SO_ERROR, &failure, &length) != 0)
        return errno;
    return failure;
}

/// One address: a connected blocking descriptor, or -1 with `failure` set.
int connectTo(const addrinfo& address, std::chrono::milliseconds timeout, const ConnectCancel& cancel, int& failure)
{
    const int fd = ::socket(address.ai_family, address.ai_socktype | SOCK_NONBLOCK | SOCK_CLOEXEC, address.ai_protocol);
    if (fd < 0) {
        failure = errno;
        return -1;
    }
    // A non-blocking connect normally returns EINPROGRESS and is then awaited; any other error is
    // final for this address.
    failure = ::connect(fd, address.ai_addr, address.ai_addrlen) == 0 ? 0 : errno;
    if (failure == EINPROGRESS)
        failure = awaitConnect(fd, timeout, cancel);
    if (failure == 0 && !setBlocking(fd, true))
        failure = errno;
    // `failure` already holds the error code here, so close() cannot overwrite it through errno.
    if (failure != 0) {
        ::close(fd);
        return -1;
    }
    // Requests are written whole; holding small ones back for an acknowledgement only adds lag.
    const int on = 1;
    ::setsockopt(fd, IPPROTO_TCP, TCP_NODELAY, &on, sizeof on);
    return fd;
}
}  // namespace

ConnectCancel::ConnectCancel()
{
    if (::pipe(m_pipe) == 0)
        for (const int fd : m_pipe)
            ::fcntl(fd, F_SETFD, FD_CLOEXEC);
}

ConnectCancel::~ConnectCancel()
{
    for (const int fd : m_pipe)
        if (fd >= 0)
            ::close(fd);
}

// The byte is never read back, so one ConnectCancel serves a single cancellation and cannot be
// re-armed.
void ConnectCancel::cancel()
{
    // One byte, written once, keeps the read end readable for every later wait.
    if (m_pipe[1] >= 0 && !m_fired.exchange(true)) {
        const char byte = 1;
        [[maybe_unused]] const auto written = ::write(m_pipe[1], &byte, 1);
    }
}

StreamSocket::~StreamSocket() { close(); }

// The source is left at -1, so its destructor does not close the descriptor that has moved here.
StreamSocket::StreamSocket(StreamSocket&& other) noexcept : m_fd(std::exchange(other.m_fd, -1)) {}

StreamSocket& StreamSocket::operator=(StreamSocket&& other) noexcept
{
    if (this != &other) {
        // The connection held so far is closed first, or its descriptor would leak.
        close();
        m_fd = std::exchange(other.m_fd, -1);
    }
    return *this;
}

StreamSocket StreamSocket::connect(const QString& host, int port, std::chrono::milliseconds timeout,
                                   const ConnectCancel& cancel, QString& error)
{
    if (port < 1 || port > 65535) {
        error = QStringLiteral("port %1 is outside 1 to 65535").arg(port);
        return {};
    }
    addrinfo hints{};
    hints.ai_family = AF_UNSPEC;
    hints.ai_socktype = SOCK_STREAM;
    addrinfo* found = nullptr;
    const QByteArray service = QByteArray::number(port);
    if (const int status = ::getaddrinfo(host.toUtf8().constData(), service.constData(), &hints, &found); status != 0) {
        error = QStringLiteral("%1: %2").arg(host, QString::fromUtf8(::gai_strerror(status)));
        return {};
    }
    // Each attempt overwrites this, so the error reported is that of the last address tried.
    int failure = EHOSTUNREACH;
    int fd = -1;
    // Every address gets the full time-out: three silent addresses at 2 seconds each can take 6
    // seconds. A cancel ends the whole loop, not just the current attempt.
    for (const addrinfo* address = found; address && fd < 0 && failure != ECANCELED; address = address->ai_next)
        fd = connectTo(*address, timeout, cancel, failure);
    ::freeaddrinfo(found);
    if (fd < 0) {
        error = systemError(failure);
        return {};
    }
    return StreamSocket(fd);
}

bool StreamSocket::setSendTimeout(std::chrono::milliseconds timeout, QString& error)
{
    timeval limit{};
    // Splits milliseconds into seconds and microseconds: 1500 gives 1 s and 500 * 1000 = 500000
    // us. A total of zero means no time-out to the system.
    limit.tv_sec = static_cast<time_t>(timeout.count() / 1000);
    limit.tv_usec = static_cast<suseconds_t>(timeout.count() % 1000 * 1000);
    if (::setsockopt(m_fd, SOL_SOCKET, SO_SNDTIMEO, &limit, sizeof limit) == 0)
        return true;
    error = systemError(errno);
    return false;
}

bool StreamSocket::setSendBufferSize(int bytes, QString& error)
{
    if (::setsockopt(m_fd, SOL_SOCKET, SO_SNDBUF, &bytes, sizeof bytes) == 0)
        return true;
    error = systemError(errno);
    return false;
}

// A signal restarts the read. `capacity` must be above zero, since a zero-length read also returns
// 0 and would look like the end of the stream.
qsizetype StreamSocket::receive(char* buffer, qsizetype capacity)
{
    ssize_t read = 0;
    do {
        read = ::recv(m_fd, buffer, static_cast<size_t>(capacity), 0);
    } while (read < 0 && errno == EINTR);
    return read;
}

// A write may take only part of the bytes: if 4 of 10 go out, the next pass sends the remaining 6.
// On failure an earlier part may already have been sent, so the caller cannot simply send the same
// bytes again on this connection.
bool StreamSocket::sendAll(QByteArrayView bytes, QString& error)
{
    const char* next = bytes.data();
    qsizetype left = bytes.size();
    while (left > 0) {
        // No SIGPIPE: a peer that went away is an error to report, not a reason to end the process.
        const ssize_t sent = ::send(m_fd, next, static_cast<size_t>(left), MSG_NOSIGNAL);
        if (sent < 0 && errno == EINTR)
            continue;
        if (sent < 0) {
            // On a blocking socket, EAGAIN means that the send time-out ran out.
            error = errno == EAGAIN || errno == EWOULDBLOCK ? QStringLiteral("the send timed out") : systemError(errno);
            return false;
        }
        next += sent;
        left -= sent;
    }
    return true;
}

void StreamSocket::shutdown()
{
    if (m_fd >= 0)
        ::shutdown(m_fd, SHUT_RDWR);
}

void StreamSocket::close()
{
    // The member becomes -1 as the descriptor is closed, so a second close(), or the destructor
    // after it, does nothing.
    if (m_fd >= 0)
        ::close(std::exchange(m_fd, -1));
}
