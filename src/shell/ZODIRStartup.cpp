#include "CachingPlayerPrefs.h"
#include "GameBase.h"
#include "HttpRequest.h"
#include "LoginUserValidator.h"
#include "OldWarpChannel.h"
#include "WarpClient.h"
#include "ZODIR.h"
#include "scenes/SceneManager.h"

namespace {
const QString mainScene = QStringLiteral("1_scene_main");
}

void ZODIR::subscribe()
{
    HttpRequest::OnGetAPITokenDone.subscribe(m_httpListeners, [this](WarpResponseResultCode status, const QString& token) {
        Http_OnGetAPITokenDone(status, token);
    });
    HttpRequest::OnRegisterDone.subscribe(m_httpListeners, [this](WarpResponseResultCode status,
                                                         const std::shared_ptr<UserData>& data, const QString& mess) {
        Http_OnRegisterDone(status, data, mess);
    });
    HttpRequest::OnGetVersionConfigureDone.subscribe(
        m_httpListeners, [this](WarpResponseResultCode status) { Http_OnGetVersionConfigureDone(status); });
    HttpRequest::OnForgotPasswordDone.subscribe(
        m_httpListeners, [this](WarpResponseResultCode status, const QString& data) { Http_OnForgotPasswordDone(status, data); });
    HttpRequest::OnCheckLocationDone.subscribe(
        m_httpListeners, [this](WarpResponseResultCode status, bool result) { Http_OnCheckLocationDone(status, result); });
    WarpClient* client = WarpClient::wc;
    if (!client) {
        qCWarning(lcShell) << "the shell was made before the game-server client: it hears none of its replies";
        return;
    }
    client->OnLoginDone.subscribe(life(), [this](WarpResponseResultCode code, std::shared_ptr<RootUserData> data,
                                                 const QString& desc) { Wc_OnLoginDone(code, std::move(data), desc); });
    client->OnLogoutDone.subscribe(life(), [this](WarpResponseResultCode code) { Wc_OnLogoutDone(code); });
    client->OnGetUserStatDone.subscribe(life(), [this](WarpResponseResultCode code, std::shared_ptr<RootStat> data) {
        Wc_OnGetUserStatDone(code, std::move(data));
    });
    client->OnUpdatedMoneyDone.subscribe(
        life(), [this](const std::shared_ptr<UpdatedMoneyData>& data) { Wc_OnUpdatedMoneyDone(data); });
    subscribeNotices();
}

// The chain: configuration, token, home, version configuration, automatic login, location

void ZODIR::CallbackHostRealtime()
{
    if (!HttpRequest::inforServerConfig)
        return;
    CachingPlayerPrefs::getInstance().Add(QStringLiteral("isGetNewConfigurationData"), QStringLiteral("Any"));
    getAPITokenToServer(HttpRequest::inforServerConfig->host2);
    videoad_unit_id = HttpRequest::inforServerConfig->videoad_unit_id;
}

void ZODIR::getAPITokenToServer(const QString& ip)
{
    if (OldWarpChannel* channel = OldWarpChannel::Channel)
        channel->ChangeInfoiServer(ip);
    qCWarning(lcShell).noquote() << "ip: " + ip;
    start(askForToken());
}

Routine ZODIR::askForToken()
{
    co_await wait(tokenDelay);
    HttpRequest::Instance().GetApiToken();
    qCInfo(lcShell) << "Start connect server!";
}

void ZODIR::Http_OnGetAPITokenDone(WarpResponseResultCode status, const QString& apiToken)
{
    Q_UNUSED(apiToken);  // a credential: it stays in GameBase and is never logged
    if (status != WarpResponseResultCode::SUCCESS)
        UIToast::ShowNotification(QStringLiteral("Yêu cầu token từ server không thành công"));
    if (LoginUserValidator* validator = LoginUserValidator::instance())
        validator->CheckLastLogin();
    else
        GotoHome(settings().noLastLogin());
}

void ZODIR::Http_OnGetVersionConfigureDone(WarpResponseResultCode status)
{
    Q_UNUSED(status);
    if (textVersion)
        textVersion->setText(GameBase::gameName.toUpper() + QStringLiteral(" - ") + GameBase::clientVersion
                             + QStringLiteral(" - ") + GameBase::providerCode);
    if (!GameBase::hotline.isEmpty()) {
        if (hotlineLabel)
            hotlineLabel->setText(GameBase::hotline);
        if (hotlineButton)
            hotlineButton->setVisible(true);
    }
    AutoLoginCheck();
    UIToast::Hide();
    start(HttpRequest::Instance().CheckLocation());
}

void ZODIR::Http_OnCheckLocationDone(WarpResponseResultCode status, bool result)
{
    Q_UNUSED(status);
    Q_UNUSED(result);
    // Review mode hides the first two of its objects, and never more.
    if (GameBase::underRev)
        for (qsizetype i = 0; i < std::min<qsizetype>(2, underRevList.size()); ++i)
            underRevList[i]->setVisible(false);
    if (GameBase::isLiteVersion)
        for (QQuickItem* item : liteList)
            item->setVisible(false);
}

// Leaving a game

void ZODIR::ActionOnUnLoadScene(bool goHome)
{
    if (WarpClient::wc && WarpClient::wc->sessionId != 0)
        for (const PanelMap::Entry& entry : listPopup.entries())
            if (panelShown(entry.second))
                entry.second->Hide();
    if (goHome)
        GotoHome(true);
    else
        BackFromLeaveRoomToLast();
}

void ZODIR::showLoadingCanvas(bool shown)
{
    if (LoadingCanvas)
        LoadingCanvas->setVisible(shown);
}

void ZODIR::reloadMainScene()
{
    SceneManager* scenes = services().scenes;
    if (!scenes)
        return;
    // The channel stays, and its configuration with it: the new shell takes the chain up from there.
    configurationWaiting = HttpRequest::inforServerConfig.has_value();
    scenes->loadScene(mainScene);
}
