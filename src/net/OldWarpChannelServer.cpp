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

// Telling the player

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
    const bool loggedIn = !WarpClient::wc || hasSession();
    showLostConnectionMessage(status, loggedIn);
    // The player logs in again by a tap, not the stored account by itself: else two apps of one account
    // would take the session from each other for ever.
    if (loggedIn && m_services.shell)
        m_services.shell->holdAutoLogin();
    // The session is over: the way home asks nothing in its name, and leaves the message up.
    if (WarpClient::wc)
        WarpClient::wc->sessionId = 0;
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
    if (m_machine.phase() != ConnectionMachine::Phase::Idle)
        socket_close();
    if (m_services.settings)
        m_services.settings->setInt(QStringLiteral("swichServerToTest"), toggle ? 1 : 0);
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
    if (m_machine.phase() == ConnectionMachine::Phase::Online)
        sendKeepAlive();
    isApplicationPaused = false;
}

void OldWarpChannel::OnApplicationQuit()
{
    WarpRequest::Logout();
    UILogView::Log(QStringLiteral("Application ending after ") + QString::number(now() - m_startedAt)
                   + QStringLiteral(" seconds"));
}
