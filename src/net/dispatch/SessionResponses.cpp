#include "OldWarpChannel.h"
#include "ResponseFamilies.h"
#include "ResponseRows.h"

using Code = WarpRequestTypeCode;

namespace ResponseFamilies {
using namespace ResponseRows;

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

/// The keep-alive reply: an expired session (or one the account's login
/// elsewhere took over) ends the game; the channel's machine takes it up.
Handler keepAlive(WarpClient& client)
{
    return [&client](WarpRequestTypeCode code, int resultCode, const QByteArray&) {
        qCDebug(lcResponses) << "SEND_KEEP_ALIVE Done";
        client.StopTimeOut(code);
        if (resultOf(resultCode) == WarpResponseResultCode::INVALID_SESSION)
            if (OldWarpChannel* channel = OldWarpChannel::Channel)
                channel->sessionEnded();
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
}  // namespace ResponseFamilies

void ResponseFamilies::addSession(ResponseDispatcher& dispatcher)
{
    WarpClient& c = dispatcher.client();
    dispatcher.route(Code::AUTH, login(c));
    dispatcher.route(Code::SEND_KEEP_ALIVE, keepAlive(c));
    dispatcher.route(Code::REGISTER_CAPCHA, captcha(c));
    dispatcher.route(Code::URL_WEBVIEW, webPages(c));
    dispatcher.route(Code::URL_LOSTPASS, lostPasswordPage(c));
}
