#include "WarpRequest.h"

#include "GameBase.h"
#include "KivoMessagePack.h"
#include "LastLogin.h"
#include "SessionState.h"
#include "ShellState.h"
#include "WarpClient.h"
#include "records/RequestRecords.h"

#include <QLoggingCategory>

namespace {
Q_LOGGING_CATEGORY(lcWarpRequest, "halvex.requests")

/// The client that every builder sends through; none before the main scene makes it.
WarpClient* client(const char* builder)
{
    if (!WarpClient::wc)
        qCWarning(lcWarpRequest) << builder << "has no client to send through";
    return WarpClient::wc;
}

UserData& me()
{
    if (!ShellState::me)
        ShellState::me = std::make_shared<UserData>();
    return *ShellState::me;
}

void copyIfGiven(QString& field, const QString& source)
{
    if (!source.isEmpty())
        field = source;
}
}  // namespace

QByteArray WarpRequest::BuildParamsRequest(QByteArrayView json) { return KivoMessagePack::pack(json); }

QByteArray WarpRequest::BuildNonParamsRequest()
{
    qCDebug(lcWarpRequest).noquote() << "WarpRequest<BuildNonParamsRequest>message: {}";
    return KivoMessagePack::pack("{}");
}

void WarpRequest::Login(LoginType loginType, const Action& onFailure)
{
    Q_UNUSED(onFailure);
    qCWarning(lcWarpRequest).noquote() << "Login called: " + nameOf(loginType);
    if (loginType == LoginType::FACEBOOK && s_lastLogin)
        s_lastLogin->forgetAccount();
    std::optional<QByteArray> payload = BuildLogin(loginType);
    if (!payload)
        return;
    qCWarning(lcWarpRequest).noquote() << "Perform Login: " + nameOf(loginType);
    if (WarpClient* warp = client("Login"))
        // The key holds back a second login until the reply or the default time-out.
        warp->Send(WarpRequestTypeCode::AUTH, std::move(payload),
                   [] { qCWarning(lcWarpRequest) << "the login got no reply in time"; });
}

std::optional<QByteArray> WarpRequest::BuildLogin(LoginType loginType)
{
    SessionState::loginType = loginType;
    UserLogin login;
    login.loginType = static_cast<qint32>(loginType);
    UserData& player = me();
    if (loginType == LoginType::USER_PASS) {
        if (player.username.isEmpty() || player.password.isEmpty())
            TryGetLastLogin(loginType);
        login.username = player.username;
        login.password = player.password;
        if (login.username.isEmpty() || login.password.isEmpty())
            return std::nullopt;
    } else if (loginType == LoginType::FACEBOOK) {
        if (player.faceBookId.isEmpty() || player.facebookAccessToken.isEmpty())
            TryGetLastLogin(loginType);
        login.fbId = player.faceBookId;
        login.fbToken = player.facebookAccessToken;
        if (login.fbId.isEmpty() || login.fbToken.isEmpty())
            return std::nullopt;
    }
    login.apiKey = GameBase::api_key;
    copyIfGiven(login.client_version, GameBase::clientVersion);
    copyIfGiven(login.platform, GameBase::platform);
    copyIfGiven(login.os_version, GameBase::osVersion);
    copyIfGiven(login.model, GameBase::model);
    copyIfGiven(login.device_uuid, GameBase::device_uuid);
    copyIfGiven(login.provider_code, GameBase::providerCode);
    copyIfGiven(login.refcode, GameBase::refCode);
    login.sessionId = QString::number(WarpClient::wc ? WarpClient::wc->sessionId : 0);
    return KivoMessagePack::SerializeObjectLogin(login);
}

void WarpRequest::TryGetLastLogin(LoginType loginType)
{
    if (!s_lastLogin)
        return;
    UserData& player = me();
    if (loginType == LoginType::FACEBOOK) {
        if (player.faceBookId.isEmpty())
            player.faceBookId = s_lastLogin->faceBookId();
        if (player.facebookAccessToken.isEmpty())
            player.facebookAccessToken = s_lastLogin->accessToken();
    } else if (loginType == LoginType::USER_PASS) {
        if (player.username.isEmpty())
            player.username = s_lastLogin->username();
        if (player.password.isEmpty())
            player.password = s_lastLogin->password();
    }
}

void WarpRequest::Logout()
{
    if (WarpClient* warp = client("Logout"))
        warp->Send(WarpRequestTypeCode::SIGNOUT);
}

void WarpRequest::SendKeepAlive()
{
    qCDebug(lcWarpRequest) << "SendKeepAlive called";
    if (WarpClient* warp = client("SendKeepAlive"))
        warp->Send(WarpRequestTypeCode::SEND_KEEP_ALIVE);
}

void WarpRequest::SendMessageApiToken()
{
    // The token is a credential: packed without a log line.
    const sendMessageTokenCaptcha payload{.apiToken = GameBase::apiToken};
    if (WarpClient* warp = client("SendMessageApiToken"))
        warp->Send(WarpRequestTypeCode::REGISTER_CAPCHA, BuildParamsRequest(Json::write(payload)));
}

void WarpRequest::SendMessageUrlWebView()
{
    if (WarpClient* warp = client("SendMessageUrlWebView"))
        warp->Send(WarpRequestTypeCode::URL_WEBVIEW, std::nullopt,
                   [] { qCDebug(lcWarpRequest) << "Send URL_WEBVIEW complete! "; });
}

void WarpRequest::SendMessageLostPass()
{
    if (WarpClient* warp = client("SendMessageLostPass"))
        warp->Send(WarpRequestTypeCode::URL_LOSTPASS, std::nullopt,
                   [] { qCDebug(lcWarpRequest) << "Send URL_LOSTPASS complete! "; });
}
