#include "OldWarpChannel.h"

#include "ConnectionShell.h"
#include "LastLogin.h"
#include "RemoteConfiguration.h"
#include "Scheduler.h"
#include "SessionState.h"
#include "UILogView.h"
#include "WarpClient.h"
#include "requests/WarpRequest.h"

#include <QLoggingCategory>

Q_LOGGING_CATEGORY(lcChannel, "halvex.channel")

namespace {
using On = ConnectionMachine::Event;
using M = ConnectionMachine;
}  // namespace

OldWarpChannel::OldWarpChannel(Scheduler& scheduler, Services services)
    : m_scheduler(scheduler), m_services(std::move(services))
{
    qCDebug(lcChannel) << "the connection channel is made";
    // One channel at a time: an older one stops all it does.
    if (Channel && Channel != this)
        Channel->retire();
    Channel = this;
    m_startedAt = now();
    m_scheduler.start(m_life, receivePoll());
    m_scheduler.start(m_life, everyFrame());
}

OldWarpChannel::~OldWarpChannel()
{
    retire();
    if (Channel == this)
        Channel = nullptr;
}

void OldWarpChannel::retire()
{
    m_recoveryLife.end();
    m_routines.end();
    m_life.end();
    closeSocket();
}

const Clock& OldWarpChannel::clock() const { return m_scheduler.clock(); }

double OldWarpChannel::now() const { return clock().realTime(); }

void OldWarpChannel::setState(WarpConnectionState state) const
{
    if (WarpClient::wc)
        WarpClient::wc->currentState = state;
}

bool OldWarpChannel::hasSession() const { return WarpClient::wc && WarpClient::wc->sessionId != 0; }

void OldWarpChannel::start()
{
    qCDebug(lcChannel) << "the connection channel starts";
    isLoggedAfterResume = false;
    // Read now, so the login that follows a connection goes out in the frame the socket connects.
    if (m_services.lastLogin)
        m_scheduler.start(m_routines, m_services.lastLogin->load());
    ConnectServer();
}

// The machine

void OldWarpChannel::handle(On event)
{
    const M::Phase from = m_machine.phase();
    const unsigned effects = m_machine.handle(event, now());
    if (m_machine.phase() != from)
        qCInfo(lcChannel).noquote() << M::nameOf(event) + ": " + M::nameOf(from) + " -> " + M::nameOf(m_machine.phase());
    setState(m_machine.state());
    apply(event, effects);
}

void OldWarpChannel::apply(On event, unsigned effects)
{
    ConnectionShell* shell = m_services.shell;
    if (effects & (M::EndRecovery | M::ArmRetry | M::Attempt))
        m_recoveryLife.renew();
    if (effects & M::DropSocket)
        closeSocket();
    if (effects & M::FailPending)
        failPending();
    if (effects & M::Report)
        onLostConnection(event == On::SessionEnded ? 3 : 0);
    // Nothing stored to log in with: no recovery, the app starts over.
    if ((effects & M::ShowCover) && !beginRecovery())
        return;
    if ((effects & M::ShowCover) && shell)
        shell->LoadingCanvas(true);
    if ((effects & M::HideCover) && shell)
        shell->LoadingCanvas(false);
    if (effects & M::ArmRetry)
        m_scheduler.start(m_recoveryLife, retryAfter(m_machine.pause()));
    if (effects & M::Attempt)
        m_scheduler.start(m_recoveryLife, attempt());
    if (effects & M::OpenSocket)
        openSocket();
    if (effects & M::LogIn)
        socketUp();
    if (effects & M::EndRecovery)
        SessionState::requestTypeLast = WarpRequestTypeCode::CURRENT_DAILY_LOGIN;
    // Back in play: the table asks where its match stands.
    if (event == On::LoggedIn && (effects & M::EndRecovery) && WarpClient::wc)
        WarpClient::wc->OnReconnected.raise(0);
}

void OldWarpChannel::failPending()
{
    // The channel's own requests are its business: a later login must not be taken for a repeat.
    if (WarpClient* client = WarpClient::wc)
        client->failPending({nameOf(WarpRequestTypeCode::AUTH)});
}

// The connection

void OldWarpChannel::socket_connect(Action onConnected)
{
    if (onConnected)
        actionOnConnected = std::move(onConnected);
    if (m_machine.phase() == M::Phase::Idle) {
        handle(On::Connect);
        return;
    }
    // Asked while connected: the caller's step runs at once; while connecting it runs once the socket is up.
    if (m_socketUp && isSocketConnected() && m_machine.writable())
        runConnected();
}

void OldWarpChannel::openSocket()
{
    connectCoroutine.stop();
    const InforServerConfig* config = m_services.configuration && m_services.configuration->inforServerConfig()
                                          ? &*m_services.configuration->inforServerConfig()
                                          : nullptr;
    if (!config) {
        // Nowhere to connect to yet: the player hears of it as of any failed connect.
        UILogView::Log(QStringLiteral("no server configuration has arrived: nothing to connect to"), true);
        handle(On::ConnectFailed);
        return;
    }
    warp_host = config->host;
    // What the last socket left half-read belongs to no frame of the new one.
    if (WarpClient::wc)
        WarpClient::wc->ResetReceiveState();
    client_socket = std::make_unique<TCPSocket>(warp_host, warp_port);
    connectCoroutine = m_scheduler.start(m_routines, client_socket->Connect());
}

void OldWarpChannel::socketUp()
{
    if (m_machine.recovering()) {
        executeLogin();
        return;
    }
    // The stored credentials log in; without them the connect's own step runs.
    LastLogin* last = m_services.lastLogin;
    if (last && last->isLoaded() && !last->hasAccount()) {
        runConnected();
        return;
    }
    executeLogin();
}

void OldWarpChannel::runConnected()
{
    if (actionOnConnected)
        actionOnConnected();
}

void OldWarpChannel::socket_send(const QByteArray& frame)
{
    // Nothing goes to a socket that is closed or not yet up.
    if (client_socket && m_socketUp && m_machine.writable() && client_socket->isConnected())
        client_socket->Send(frame);
}

bool OldWarpChannel::isSocketConnected() const { return client_socket && client_socket->isConnected(); }

void OldWarpChannel::closeSocket()
{
    m_socketUp = false;
    m_keepAliveDue = false;
    connectCoroutine.stop();
    if (client_socket) {
        client_socket->Close();
        client_socket.reset();
    }
}

void OldWarpChannel::socket_close()
{
    handle(On::Close);
    closeSocket();
    setState(WarpConnectionState::DISCONNECTED);
}

void OldWarpChannel::socket_disconnect()
{
    // Dropped by hand: a logged-in player is recovered as after a hang-up; before a login it connects anew.
    if (m_machine.phase() == M::Phase::Online) {
        handle(On::HungUp);
        return;
    }
    handle(On::Close);
    handle(On::Connect);
}

void OldWarpChannel::DisConnectServer()
{
    qCInfo(lcChannel) << "----> disConnect";
    socket_disconnect();
}

void OldWarpChannel::StopAllCoroutines()
{
    m_recoveryLife.renew();
    m_routines.renew();
}

void OldWarpChannel::loginAnswered(bool succeeded)
{
    if (succeeded)
        isLoggedAfterResume = true;
    handle(succeeded ? On::LoggedIn : On::LoginRefused);
}

void OldWarpChannel::sessionEnded() { handle(On::SessionEnded); }

// Polling and the frame step

Routine OldWarpChannel::receivePoll()
{
    co_await waitReal(firstPoll);
    for (;;) {
        poll();
        co_await waitReal(recieveDelay);
    }
}

void OldWarpChannel::poll()
{
    if (!client_socket || !m_socketUp || !m_machine.writable())
        return;
    if (!isApplicationPaused)
        recieveLastTimeForeground = now();
    // Every chunk that waits, within the budget: a reply lands within a frame.
    const QList<QByteArray> received = client_socket->RecvBatch();
    if (!received.isEmpty())
        heardFromServer();
    if (WarpClient::wc)
        WarpClient::wc->ResponseData(received);
    // What arrived may have moved the machine on, or closed the socket.
    if (!client_socket || !m_socketUp || !m_machine.writable() || client_socket->isConnected())
        return;
    // The server hung up or reset, a read failed, or a write did and closed the socket.
    qCInfo(lcChannel) << "DISCONNECT FROM IN GAME";
    handle(On::HungUp);
}

Routine OldWarpChannel::everyFrame()
{
    for (;;) {
        update();
        co_await nextFrame();
    }
}

void OldWarpChannel::update()
{
    if (client_socket && !m_socketUp) {
        if (client_socket->isConnected()) {
            // The socket came up: the login follows in this frame.
            m_socketUp = true;
            handle(On::SocketUp);
        } else {
            // A connect that failed, or a socket the server closed as soon as it took it.
            const QString error = client_socket->hasEnded() ? QStringLiteral("the server closed the connection")
                                                            : client_socket->error();
            if (!error.isEmpty()) {
                UILogView::Log(error, true);
                handle(On::ConnectFailed);
            }
        }
    }
    if (m_keepAliveDue && now() - m_keepAliveSentAt >= keepAliveTimeOut.count()
        && m_keepAliveSentWall.elapsed() >= keepAliveTimeOut.count() * 1000) {
        // A link that is silently gone answers nothing.
        m_keepAliveDue = false;
        handle(On::KeepAliveLate);
    }
    if (now() - tcpLastSendTime <= ACK_TIME.count())
        return;
    tcpLastSendTime = now();
    if (m_machine.recovering()) {
        qCInfo(lcChannel) << "Mất kết nối tới máy chủ, đang thử lại ..";
        return;
    }
    if (m_machine.phase() == M::Phase::Connected || m_machine.phase() == M::Phase::Online)
        sendKeepAlive();
}

void OldWarpChannel::sendKeepAlive()
{
    qCDebug(lcChannel) << "SendKeepAlive ..";
    if (!m_keepAliveDue) {
        m_keepAliveDue = true;
        m_keepAliveSentAt = now();
        m_keepAliveSentWall.start();
    }
    WarpRequest::SendKeepAlive();
}
