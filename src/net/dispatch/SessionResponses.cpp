#include "OldWarpChannel.h"
#include "ResponseFamilies.h"
#include "ResponseRows.h"
#include "UILogView.h"

using namespace ResponseRows;
using Code = WarpRequestTypeCode;

namespace {
/// The login reply: the player's record, or the server's reason for refusing.
/// The shell keeps what it needs of it; nothing of it is logged.
Handler login(WarpClient& client)
{
    return [&client](WarpRequestTypeCode code, int resultCode, const QByteArray& payLoad) {
        client.StopTimeOut(code);
        qCDebug(lcResponses).noquote() << "--------------------->resultCode: " + QString::number(resultCode);
        if (resultOf(resultCode) == WarpResponseResultCode::AUTH_ERROR) {
            const Reply<RootUserDataError> refusal = decode<RootUserDataError>(client, payLoad);
            client.OnLoginDone.raise(WarpResponseResultCode::AUTH_ERROR, nullptr, refusal ? refusal->desc : QString());
            return;
        }
        if (!client.OnLoginDone.hasSubscribers()) {
            qCDebug(lcResponses) << "--------------------->OnLoginDone is null ";
            return;
        }
        client.OnLoginDone.raise(resultOf(resultCode), decode<RootUserData>(client, payLoad), QString());
    };
}

/// The keep-alive reply proves the connection: it ends a recovery that the
/// connection itself started, and an expired session ends the game.
Handler keepAlive(WarpClient& client)
{
    return [&client](WarpRequestTypeCode code, int resultCode, const QByteArray&) {
        OldWarpChannel* channel = OldWarpChannel::Channel;
        if (channel) {
            channel->countPendingKeepAlives = 0;
            channel->countPendingRecovery = 0;
        }
        if (client.currentState == WarpConnectionState::RECOVERING) {
            client.ResetReceiveState();
            client.currentState = WarpConnectionState::CONNECTED;
            UILogView::Log(QStringLiteral("RECOVERING: Done!"));
            if (channel && channel->actionOnConnected)
                channel->actionOnConnected();
            client.OnReconnected.raise(resultCode);
        }
        qCDebug(lcResponses) << "SEND_KEEP_ALIVE Done";
        client.StopTimeOut(code);
        if (resultOf(resultCode) == WarpResponseResultCode::INVALID_SESSION && channel)
            channel->onLostConnection(3);
    };
}

Handler captcha(WarpClient& client)
{
    return [&client](WarpRequestTypeCode, int, const QByteArray& payLoad) {
        if (client.OnLoadCaptcha.hasSubscribers())
            client.OnLoadCaptcha.raise(decode<RootCaptcha>(client, payLoad));
    };
}

/// The web pages' addresses go to whoever keeps them; the request's own key
/// runs out by itself, which paces its re-sends.
Handler webPages(WarpClient& client)
{
    return [&client](WarpRequestTypeCode, int, const QByteArray& payLoad) {
        client.resetWebViewResends();
        if (client.OnLoadWebView.hasSubscribers())
            client.OnLoadWebView.raise(decode<UrlWebView>(client, payLoad), {});
    };
}

Handler lostPasswordPage(WarpClient& client)
{
    return [&client](WarpRequestTypeCode, int, const QByteArray& payLoad) {
        if (client.OnLoadWebViewLostPass.hasSubscribers())
            client.OnLoadWebViewLostPass.raise(decode<UrlWebViewLostPass>(client, payLoad));
    };
}
}  // namespace

void ResponseFamilies::addSession(ResponseDispatcher& dispatcher)
{
    WarpClient& c = dispatcher.client();
    dispatcher.route(Code::AUTH, login(c));
    dispatcher.route(Code::SEND_KEEP_ALIVE, keepAlive(c));
    dispatcher.route(Code::REGISTER_CAPCHA, captcha(c));
    dispatcher.route(Code::URL_WEBVIEW, webPages(c));
    dispatcher.route(Code::URL_LOSTPASS, lostPasswordPage(c));
}
