#include "OldWarpChannel.h"

#include "ConnectionShell.h"
#include "LastLogin.h"
#include "PopupManager.h"
#include "PopupMessenger.h"
#include "HttpTransport.h"
#include "RemoteConfiguration.h"
#include "Scheduler.h"
#include "SessionState.h"
#include "SettingsStore.h"
#include "ShellState.h"
#include "UILogView.h"
#include "UIToast.h"
#include "WarpClient.h"
#include "requests/WarpRequest.h"

#include <QLoggingCategory>

namespace {
Q_LOGGING_CATEGORY(lcChannel, "halvex.channel")

using Popups::MainMenu::PopupMessenger;

/// The message popup of a lost connection: after a login, the connection or
/// the account elsewhere; before one, the network.
void showLostConnectionMessage(int status, bool loggedIn)
{
    Popups::PopupManager* popups = Popups::PopupManager::instance();
    auto* popup = popups ? qobject_cast<PopupMessenger*>(popups->GetPopupByName(Enums::Popup::Messenger)) : nullptr;
    if (!popup) {
        qCWarning(lcChannel) << "no message popup to tell the player of the lost connection";
        return;
    }
    if (loggedIn)
        popup->Setup({.TitleText = QStringLiteral("Cảnh Báo"),
                      .ContentText = QStringLiteral("\nMất kết nối máy chủ hoặc tài khoản đăng nhập ở nơi khác.\n"
                                                    "Vui lòng kiểm tra lại kết nối hoặc tài khoản! - Status: ")
                                     + QString::number(status)});
    else
        popup->Setup({.TitleText = QStringLiteral("Kết nối máy chủ thất bại!"),
                      .ContentText = QStringLiteral("\nCó vẻ như như không có tín hiệu Internet!?\n"
                                                    "Vui lòng kiểm tra kết nối 3G hoặc WIFI và thử lại")});
    popups->Display(popup);
}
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
    stopRecovery();
    m_routines.end();
    m_life.end();
    closeSocket();
    isConnected = false;
}

const Clock& OldWarpChannel::clock() const { return m_scheduler.clock(); }

double OldWarpChannel::now() const { return clock().unscaledTime(); }

WarpConnectionState OldWarpChannel::state() const
{
    return WarpClient::wc ? WarpClient::wc->currentState : WarpConnectionState::DISCONNECTED;
}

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

// The connection

void OldWarpChannel::socket_connect(Action onConnected)
{
    if (onConnected)
        actionOnConnected = std::move(onConnected);
    if (state() != WarpConnectionState::CONNECTING || isConnected) {
        // Asked while connected: the caller's step runs at once.
        if (isSocketConnected() && actionOnConnected)
            actionOnConnected();
        return;
    }
    if (!client_socket) {
        connectCoroutine.stop();
        const InforServerConfig* config = m_services.configuration && m_services.configuration->inforServerConfig()
                                              ? &*m_services.configuration->inforServerConfig()
                                              : nullptr;
        if (!config) {
            // Nowhere to connect to yet: the player hears of it as of any failed connect.
            UILogView::Log(QStringLiteral("no server configuration has arrived: nothing to connect to"), true);
            serverCloseSocket();
            return;
        }
        warp_host = config->host;
        client_socket = std::make_unique<TCPSocket>(warp_host, warp_port);
        connectCoroutine = m_scheduler.start(m_routines, client_socket->Connect([this] { executeLogin(); }));
        return;
    }
    if (!client_socket->isConnected()) {
        // A server that hangs up as soon as it accepts fails the connect like one that refuses.
        const QString error = client_socket->hasEnded() ? QStringLiteral("the server closed the connection")
                                                        : client_socket->error();
        if (!error.isEmpty()) {
            UILogView::Log(error, true);
            serverCloseSocket();
        }
        return;
    }
    isConnected = true;
    setState(WarpConnectionState::CONNECTED);
    if (actionOnConnected)
        actionOnConnected();
}

void OldWarpChannel::socket_send(const QByteArray& frame)
{
    if (client_socket && isConnected)
        client_socket->Send(frame);
}

bool OldWarpChannel::isSocketConnected() const { return client_socket && client_socket->isConnected(); }

void OldWarpChannel::closeSocket()
{
    connectCoroutine.stop();
    if (client_socket) {
        client_socket->Close();
        client_socket.reset();
    }
}

void OldWarpChannel::socket_close()
{
    closeSocket();
    isConnected = false;
    setState(WarpConnectionState::DISCONNECTED);
}

void OldWarpChannel::socket_disconnect()
{
    closeSocket();
    isConnected = false;
    // The frame step reconnects from here.
    setState(WarpConnectionState::CONNECTING);
}

void OldWarpChannel::DisConnectServer()
{
    qCInfo(lcChannel) << "----> disConnect";
    socket_disconnect();
}

void OldWarpChannel::StopAllCoroutines()
{
    stopRecovery();
    m_routines.renew();
}

// Polling and the frame step

Routine OldWarpChannel::receivePoll()
{
    co_await waitUnscaled(firstPoll);
    for (;;) {
        poll();
        co_await waitUnscaled(recieveDelay);
    }
}

void OldWarpChannel::poll()
{
    if (!isConnected)
        return;
    if (!isApplicationPaused)
        recieveLastTimeForeground = now();
    if (!client_socket) {
        if (state() != WarpConnectionState::RECOVERING)
            serverCloseSocket();
        return;
    }
    const QString error = client_socket->error();
    if (!error.isEmpty() && error != err) {
        err = error;
        qCWarning(lcChannel).noquote() << "Error: " + error;
        UILogView::Log(QStringLiteral("Error: ") + error, true);
        UILogView::Log(QStringLiteral("client socket not null but have error then close socket"), true);
        serverCloseSocket();
        return;
    }
    // Every chunk that waits, within the budget: a reply lands within a frame.
    const QList<QByteArray> received = client_socket->RecvBatch();
    if (WarpClient::wc)
        WarpClient::wc->ResponseData(received);
    if (client_socket && client_socket->isConnected())
        return;
    // The server hung up, or the socket closed itself on a failed write (a half-open link).
    if (state() == WarpConnectionState::DISCONNECTED)
        return;
    qCInfo(lcChannel) << "DISCONNECT FROM IN GAME";
    socket_close();
    startRecovery();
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
    const WarpConnectionState current = state();
    if (!isConnected && current == WarpConnectionState::CONNECTING)
        socket_connect();
    if (now() - tcpLastSendTime <= ACK_TIME.count())
        return;
    if (current != WarpConnectionState::CONNECTING && current != WarpConnectionState::CONNECTED
        && current != WarpConnectionState::RECOVERING)
        return;
    tcpLastSendTime = now();
    if (current == WarpConnectionState::RECOVERING) {
        qCInfo(lcChannel) << "Mất kết nối tới máy chủ, đang thử lại ..";
        return;
    }
    qCDebug(lcChannel) << "SendKeepAlive ..";
    WarpRequest::SendKeepAlive();
}

// Telling the player

void OldWarpChannel::serverCloseSocket()
{
    qCWarning(lcChannel) << " **************** SERVER CLOSED SOCKET *****************";
    reportLostConnection(0);
}

void OldWarpChannel::reportLostConnection(int status)
{
    // A recovery whose connect failed ends here, with the report instead of its loading screen.
    if (m_recovering) {
        stopRecovery();
        if (m_services.shell)
            m_services.shell->LoadingCanvas(false);
    }
    setState(WarpConnectionState::DISCONNECTED);
    isConnected = false;
    onLostConnection(status);
    socket_close();
}

void OldWarpChannel::onLostConnection(int status)
{
    QString toast;
    switch (status) {
    case 2:
        toast = QStringLiteral("Quá thời gian kết nối. vui lòng đăng nhập lại");
        break;
    case 3:
        toast = QStringLiteral("Phiên làm việc hết hạn, vui lòng đăng nhập lại");
        break;
    case 4:
        toast = QStringLiteral("Có lỗi xảy ra, vui lòng đăng nhập lại");
        break;
    default:
        toast = QStringLiteral("Kết nối với máy chủ thất bại! Vui lòng kiểm tra lại kết nối Internet");
    }
    socket_disconnect();
    setState(WarpConnectionState::DISCONNECTED);
    showLostConnectionMessage(status, !WarpClient::wc || hasSession());
    if (m_services.shell)
        m_services.shell->UnLoadGameScene(true);
    UIToast::Show(toast, UIToast::ToastType::Warning, 1);
}

// The server

void OldWarpChannel::ConnectServer()
{
    if (!m_services.configuration) {
        qCWarning(lcChannel) << "no remote configuration is wired: the channel has no server";
        return;
    }
    ConnectionShell* shell = m_services.shell;
    auto finish = [shell] {
        if (shell)
            shell->CallbackHostRealtime();
    };
    m_scheduler.start(m_routines, m_services.configuration->GetServerConfig(std::move(finish)));
}

void OldWarpChannel::ChangeInfoiServer(const QString& address)
{
    if (!m_services.configuration || !m_services.configuration->inforServerConfig())
        return;
    const InforServerConfig& config = *m_services.configuration->inforServerConfig();
    ip = address;
    httpRequestServer = QStringLiteral("https://%1:%2/api/").arg(address, config.portWeb);
    prod_server = address;
    warp_host = address;
    httpRequest = httpRequestServer;
    // The server names its game port; the standard one stands while it names none that is usable.
    bool isNumber = false;
    const int port = config.portTcp.toInt(&isNumber);
    prod_port = isNumber && port > 0 && port <= 65535 ? port : defaultGamePort;
    if (!m_onTestServer)
        warp_port = prod_port;
}

void OldWarpChannel::GetListEvent()
{
    if (m_services.configuration)
        m_scheduler.start(m_routines, m_services.configuration->IGetJsonBanner());
}

void OldWarpChannel::SwichServerToTest(bool toggle)
{
    m_onTestServer = toggle;
    if (toggle) {
        // Plain HTTP: the transport refuses to send a secret on it except to loopback.
        httpRequest = QStringLiteral("http://") + warp_host + QStringLiteral(":8686/api/");
        warp_port = testServerPort;
    } else {
        warp_host = prod_server;
        httpRequest = httpRequestServer;
        warp_port = prod_port;
    }
    if (isConnected)
        socket_close();
    if (m_services.settings)
        m_services.settings->setInt(QStringLiteral("swichServerToTest"), toggle ? 1 : 0);
}

// Logging in from the stored credentials

void OldWarpChannel::executeLogin()
{
    LastLogin* last = m_services.lastLogin;
    if (!last)
        return;
    if (last->isLoaded()) {
        loginFromStore();
        return;
    }
    // The protected store answers later; one read at a time.
    if (!m_pendingLogin.running())
        m_pendingLogin = m_scheduler.start(m_routines, loadThenLogin());
}

Routine OldWarpChannel::loadThenLogin()
{
    co_await m_services.lastLogin->load();
    const bool wasConnected = state() == WarpConnectionState::CONNECTED;
    loginFromStore();
    // The login waited for the store, not for the connection, which stays as it was.
    if (wasConnected && isConnected && isSocketConnected())
        setState(WarpConnectionState::CONNECTED);
}

void OldWarpChannel::loginFromStore()
{
    WarpClient* client = WarpClient::wc;
    const LastLogin& last = *m_services.lastLogin;
    if (!client)
        return;
    if (!ShellState::me)
        ShellState::me = std::make_shared<UserData>();
    UserData& me = *ShellState::me;
    me.username = last.username();
    me.password = last.password();
    if (!me.username.isEmpty() && !me.password.isEmpty()) {
        client->ConnectedToServer(true, [] { WarpRequest::Login(LoginType::USER_PASS); });
        return;
    }
    me.faceBookId = last.faceBookId();
    me.facebookAccessToken = last.accessToken();
    if (!me.faceBookId.isEmpty() && !me.facebookAccessToken.isEmpty())
        client->ConnectedToServer(false, [] { WarpRequest::Login(LoginType::FACEBOOK); });
}

// Recovery

void OldWarpChannel::startRecovery()
{
    if (m_recovering)
        return;
    m_recovering = true;
    m_scheduler.start(m_recoveryLife, recover());
}

void OldWarpChannel::stopRecovery()
{
    m_recovering = false;
    m_recoveryLife.renew();
}

Routine OldWarpChannel::recover()
{
    ConnectionShell* shell = m_services.shell;
    if (!m_services.lastLogin || !m_services.lastLogin->hasAccount()) {
        m_recovering = false;
        if (shell)
            shell->reloadMainScene();
        co_return;
    }
    if (shell)
        shell->LoadingCanvas(true);
    SessionState::turnDataTemp.reset();
    // Only a login made by this recovery ends it.
    isLoggedAfterResume = false;
    SessionState::requestTypeLast = WarpRequestTypeCode::CURRENT_DAILY_LOGIN;
    co_await checkNetwork();
    qCInfo(lcChannel) << "ConnectReplace called";
    executeLogin();
    co_await waitForLogin();
    m_recovering = false;
}

Routine OldWarpChannel::checkNetwork()
{
    Seconds pause = firstNetworkRetry;
    for (;;) {
        qCInfo(lcChannel) << "Check Internet called";
        if (!m_services.http || m_services.reachabilityUrl.isEmpty()) {
            qCWarning(lcChannel) << "no reachability page is set: the network is taken as up";
            co_return;
        }
        const Lifetime fetch;  // the request ends with this attempt
        const Completion<HttpReply> reply = m_services.http->get(fetch, m_services.reachabilityUrl);
        const double deadline = now() + networkCheckTimeOut.count();
        auto answeredOrLate = [this, &reply, deadline] { return reply.isReady() || now() >= deadline; };
        co_await waitUntil(answeredOrLate);
        if (reply.isReady() && reply.value().ok())
            co_return;
        const QString failure = !reply.isReady()    ? QStringLiteral("no answer within %1 s").arg(networkCheckTimeOut.count())
                                : reply.value().error.isEmpty() ? QStringLiteral("status %1").arg(reply.value().status)
                                                                : reply.value().error;
        qCInfo(lcChannel).noquote() << "No Internet?: " + failure;
        co_await waitUnscaled(pause);
        pause = std::min(pause * 2, longestNetworkRetry);
    }
}

Routine OldWarpChannel::waitForLogin()
{
    const double deadline = now() + recoveryLoginTimeOut.count();
    for (;;) {
        co_await nextFrame();
        if (isLoggedAfterResume) {
            endRecovery(true);
            co_return;
        }
        // A login reply that was no success: back to the login screen, not into the game.
        if (SessionState::requestTypeLast == WarpRequestTypeCode::AUTH) {
            endRecovery(false);
            co_return;
        }
        if (now() >= deadline) {
            qCWarning(lcChannel) << "the recovery's login did not complete in time";
            SessionState::requestTypeLast = WarpRequestTypeCode::CURRENT_DAILY_LOGIN;
            reportLostConnection(2);
            co_return;
        }
        // Sends the login again once its key has timed out; while it is pending this changes nothing.
        if (isSocketConnected())
            executeLogin();
    }
}

void OldWarpChannel::endRecovery(bool loggedIn)
{
    m_recovering = false;
    SessionState::requestTypeLast = WarpRequestTypeCode::CURRENT_DAILY_LOGIN;
    if (m_services.shell)
        m_services.shell->LoadingCanvas(false);
    if (loggedIn)
        setState(WarpConnectionState::CONNECTED);
    else
        socket_close();
}

// The app's life

void OldWarpChannel::OnApplicationPause(bool paused)
{
    if (paused) {
        isLoggedAfterResume = false;
        isApplicationPaused = true;
        return;
    }
    if (recieveLastTimeForeground + minutesToStopSocketCount * 60.0 < now()) {
        qCInfo(lcChannel) << "UnLoadGameScene called:";
        if (m_services.shell)
            m_services.shell->UnLoadGameScene(true);
    }
    WarpRequest::SendKeepAlive();
    isApplicationPaused = false;
}

void OldWarpChannel::OnApplicationQuit()
{
    WarpRequest::Logout();
    UILogView::Log(QStringLiteral("Application ending after ") + QString::number(now() - m_startedAt)
                   + QStringLiteral(" seconds"));
}
