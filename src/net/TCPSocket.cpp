#include "TCPSocket.h"

#include "StreamSocket.h"

#include <QLoggingCategory>
#include <atomic>
#include <deque>
#include <mutex>
#include <system_error>
#include <thread>
#include <utility>

namespace {
Q_LOGGING_CATEGORY(lcSocket, "halvex.socket")

/// Guards the received chunks of every socket in the process.
std::mutex receiveLockObj;

QString setupError(const QString& failure) { return QStringLiteral("TCPSocket/ setupSocket error:") + failure; }
}  // namespace

/// What the main thread, the connecting thread and the reader share. Each
/// thread holds it, so a socket dropped while its connect still runs leaves
/// nothing dangling: the late connect finds the state closed and gives up.
struct TCPSocket::State {
    State(QString host, qint32 port) : address(std::move(host)), port(port) {}

    const QString address;
    const qint32 port;

    std::mutex lock;  // guards the stream, the reader and the error while they change
    StreamSocket theStream;
    std::thread m_thread;
    QString m_Error;
    ConnectCancel cancel;
    std::atomic<bool> connecting{false};
    std::atomic<bool> streamReady{false};
    std::atomic<bool> closed{false};
    std::atomic<bool> isConnected{false};
    /// The reader met the end of the stream or a socket error: the peer is gone.
    std::atomic<bool> ended{false};

    std::deque<QByteArray> m_receives;  // guarded by receiveLockObj

    void clearReceives()
    {
        const std::lock_guard guard(receiveLockObj);
        m_receives.clear();
    }
};

TCPSocket::TCPSocket(QString address, qint32 port)
    : tcpAddress(address), tcpPort(port), m_state(std::make_shared<State>(std::move(address), port))
{
}

TCPSocket::~TCPSocket() { Close(); }

Routine TCPSocket::Connect(std::function<void()> onConnected) { return connectSteps(m_state, std::move(onConnected)); }

Routine TCPSocket::connectSteps(std::shared_ptr<State> state, std::function<void()> onConnected)
{
    if (!state->connecting.exchange(true)) {
        try {
            std::thread(setupSocket, state).detach();
        } catch (const std::system_error& failure) {
            const std::lock_guard guard(state->lock);
            state->closed = true;
            state->m_Error = setupError(QString::fromUtf8(failure.what()));
        }
    }
    bool waitLogged = false;
    while (!state->streamReady || state->closed) {
        if (!std::exchange(waitLogged, true))
            qCDebug(lcSocket) << "the stream is not or can not read";
        co_await nextFrame();
    }
    qCDebug(lcSocket) << "sokect connected";
    state->isConnected = true;
    if (!onConnected) {
        qCDebug(lcSocket) << "actionOnConnected is null";
        co_return;
    }
    qCDebug(lcSocket) << "actionOnConnected fired";
    onConnected();
}

void TCPSocket::setupSocket(const std::shared_ptr<State>& state)
{
    qCDebug(lcSocket) << "setupSocket";
    {
        const std::lock_guard guard(state->lock);
        state->m_Error.clear();
        if (state->closed)
            return;
    }
    QString failure;
    StreamSocket stream = StreamSocket::connect(state->address, state->port, connectTimeOut, state->cancel, failure);
    if (stream.isOpen()
        && (!stream.setSendTimeout(sendTimeOut, failure) || !stream.setSendBufferSize(sendBufferSize, failure)))
        stream.close();

    const std::lock_guard guard(state->lock);
    if (stream.isOpen() && state->closed) {
        failure = QStringLiteral("the socket was closed while it connected");
        stream.close();
    }
    if (stream.isOpen()) {
        state->theStream = std::move(stream);
        try {
            state->m_thread = std::thread(Receive, state);
            state->streamReady = true;
            return;
        } catch (const std::system_error& error) {
            failure = QString::fromUtf8(error.what());
            state->theStream.close();
        }
    }
    state->closed = true;
    state->m_Error = setupError(failure);
    qCWarning(lcSocket).noquote() << "Socket error:" << failure;
}

void TCPSocket::Receive(const std::shared_ptr<State>& state)
{
    while (!state->closed) {
        // Read straight into the chunk that is queued: no copy on the way to the frames.
        QByteArray chunk(readBufferSize, Qt::Uninitialized);
        const qsizetype read = state->theStream.receive(chunk.data(), readBufferSize);
        if (read <= 0)
            break;
        chunk.truncate(read);
        const std::lock_guard guard(receiveLockObj);
        state->m_receives.push_back(std::move(chunk));
    }
    // A read that ends is a lost connection, once what came before it is taken.
    if (!state->closed)
        state->ended = true;
    qCWarning(lcSocket) << "plugin recv is ended....";
}

std::optional<QByteArray> TCPSocket::Recv()
{
    const std::lock_guard guard(receiveLockObj);
    auto& queue = m_state->m_receives;
    if (queue.empty())
        return std::nullopt;
    QByteArray chunk = std::move(queue.front());
    queue.pop_front();
    return chunk;
}

QList<QByteArray> TCPSocket::RecvBatch(qsizetype budget)
{
    const std::lock_guard guard(receiveLockObj);
    auto& queue = m_state->m_receives;
    QList<QByteArray> taken;
    for (qsizetype bytes = 0; !queue.empty() && bytes < budget; queue.pop_front()) {
        bytes += queue.front().size();
        taken.push_back(std::move(queue.front()));
    }
    return taken;
}

bool TCPSocket::isConnecting() const { return m_state->connecting && !m_state->streamReady && !m_state->closed; }

bool TCPSocket::hasReceived() const
{
    const std::lock_guard guard(receiveLockObj);
    return !m_state->m_receives.empty();
}

void TCPSocket::Send(const QByteArray& bytes)
{
    if (!m_state->isConnected) {
        qCWarning(lcSocket) << "TCPSocket/ Send: socket is not connected";
        return;
    }
    QString failure;
    if (m_state->theStream.sendAll(bytes, failure))
        return;
    qCWarning(lcSocket).noquote() << "Socket error:" << failure;
    Close();
}

void TCPSocket::Close()
{
    State& state = *m_state;
    state.isConnected = false;
    state.clearReceives();
    std::thread reader;
    {
        const std::lock_guard guard(state.lock);
        state.closed = true;
        state.cancel.cancel();
        // Wakes a read blocked on the reader thread; the descriptor is closed only once the reader is gone.
        state.theStream.shutdown();
        reader = std::move(state.m_thread);
    }
    if (reader.joinable())
        reader.join();
    {
        const std::lock_guard guard(state.lock);
        state.theStream.close();
    }
    // A chunk the reader queued just before it woke is not handed out after close.
    state.clearReceives();
}

QString TCPSocket::error() const
{
    const std::lock_guard guard(m_state->lock);
    return m_state->m_Error;
}

bool TCPSocket::hasEnded() const { return m_state->ended; }

bool TCPSocket::isConnected() const
{
    if (!m_state->isConnected)
        return false;
    if (!m_state->ended)
        return true;
    // The reader queued its last chunks before it ended: they are still handed out.
    const std::lock_guard guard(receiveLockObj);
    return !m_state->m_receives.empty();
}
