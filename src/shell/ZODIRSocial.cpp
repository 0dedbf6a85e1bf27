#include "LastLogin.h"
#include "PopupManager.h"
#include "PopupMessenger.h"
#include "PushMessaging.h"
#include "SocialLogin.h"
#include "UILogView.h"
#include "UIToast.h"
#include "WarpClient.h"
#include "ZODIR.h"
#include "Engine.h"
#include "requests/WarpRequest.h"

// Push messages and the social-network login: the two platform services that
// only the shell uses.

namespace {
/// How one asynchronous step of the push service ended, as the engine log says it.
bool logCompletion(const PushTaskResult& result, const QString& operation)
{
    switch (result.status) {
    case PushTaskResult::Status::Cancelled:
        qCInfo(lcShell).noquote() << operation + QStringLiteral(" canceled.");
        return false;
    case PushTaskResult::Status::Failed:
        qCWarning(lcShell).noquote() << operation + QStringLiteral(" encounted an error.");
        for (const QString& error : result.errors)
            qCWarning(lcShell).noquote() << error;
        return false;
    case PushTaskResult::Status::Completed:
        qCInfo(lcShell).noquote() << operation + QStringLiteral(" completed");
        return true;
    }
    return false;
}
}  // namespace

bool ZODIR::logPushCompletion(const PushTaskResult& result, const QString& operation)
{
    return logCompletion(result, operation);
}

// Push messages

void ZODIR::SetUpPushMessaging()
{
    if (std::exchange(pushSetUpStarted, true))
        return;
    if (PushMessaging* push = services().push)
        // The set-up outlives the scene that began it: it runs once an app start.
        engine().scheduler().start(engine().life(), setUpPush(push, &engine()));
}

Routine ZODIR::setUpPush(PushMessaging* push, Engine* engine)
{
    Completion<PushMessaging::Availability> checked = push->checkDependencies();
    const PushMessaging::Availability availability = co_await checked;
    if (availability != PushMessaging::Availability::Available) {
        qCCritical(lcShell) << "push messaging is not available:" << static_cast<int>(availability);
        co_return;
    }
    push->messageReceived.subscribe(engine->life(), [](const PushMessage& message) { OnMessageReceived(message); });
    push->tokenReceived.subscribe(engine->life(), [](const QString&) {
        // The token itself is sent nowhere and never logged.
        qCInfo(lcShell) << "a push registration token arrived";
    });
    Completion<PushTaskResult> subscribed = push->subscribe(topic);
    logCompletion(co_await subscribed, QStringLiteral("SubscribeAsync"));
    Completion<PushTaskResult> permitted = push->requestPermission();
    logCompletion(co_await permitted, QStringLiteral("RequestPermissionAsync"));
    pushMessagingReady = true;
    Completion<QString> token = push->registrationToken();
    co_await token;
    // The token registers itself at every later start; it is switched on once, not flipped each time.
    if (!push->registersTokenAtStart()) {
        push->setRegistersTokenAtStart(true);
        qCInfo(lcShell) << "the push token now registers at start:" << push->registersTokenAtStart();
    }
}

void ZODIR::OnMessageReceived(const PushMessage& message)
{
    qCInfo(lcShell) << "a push message arrived from a sender of" << message.from.size() << "characters";
    if (!message.notification)
        return;
    const PushNotification& notification = *message.notification;
    if (!notification.channelId.isEmpty())
        qCInfo(lcShell) << "its channel has an id of" << notification.channelId.size() << "characters";
    ShowMessage({.TitleText = QStringLiteral("Notification"),
                 .ContentText = notification.title + QLatin1Char('\n') + notification.body});
}

// The social-network login

void ZODIR::LoginWithFB() { LoginWithFB(defaultFacebookLoginDone); }

void ZODIR::LoginWithFB(Action onFacebookLoginDone)
{
    actionOnFacebookLoginDone = std::move(onFacebookLoginDone);
    SocialLogin* social = services().social;
    ZODIR* shell = instance();
    if (!social || !shell) {
        qCWarning(lcShell) << "there is no social-network login on this device";
        return;
    }
    shell->start(shell->loginWithFB(social));
}

Routine ZODIR::loginWithFB(SocialLogin* social)
{
    if (social->isInitialized()) {
        UILogView::Log(QStringLiteral("The social-network login is ready"));
    } else {
        UILogView::Log(QStringLiteral("The social-network login starts"));
        if (!m_socialHidden) {
            m_socialHidden = true;
            // While the service covers the game, the game stands still.
            social->gameHidden.subscribe(engine().life(), [clock = &engine().clock()](bool hidden) {
                clock->setTimeScale(hidden ? 0 : 1);
            });
        }
        Completion<bool> initialised = social->initialize();
        if (!co_await initialised) {
            UILogView::Log(QStringLiteral("The social-network login failed to start"), true);
            co_return;
        }
    }
    UIToast::ShowLoading(QString(), 0);
    Completion<SocialLoginResult> asked = social->logIn(life(), {QStringLiteral("public_profile"), QStringLiteral("email")});
    const SocialLoginResult result = co_await asked;
    if (!result.loggedIn()) {
        UIToast::Hide();
        if (!result.error.isEmpty())
            UILogView::Log(result.error, true);
        else
            UILogView::Log(QStringLiteral("Social login: User cancelled login"), true);
        co_return;
    }
    UILogView::Log(result.token->permissions.join(QLatin1Char(',')) + QStringLiteral(", user ") + result.token->userId);
    if (!me)
        me = std::make_shared<UserData>();
    me->faceBookId = result.token->userId;
    me->facebookAccessToken = result.token->token;
    if (actionOnFacebookLoginDone)
        actionOnFacebookLoginDone();
}

void ZODIR::defaultFacebookLoginDone()
{
    if (!me)
        return;
    if (LastLogin* last = services().lastLogin) {
        // Only the social pair stays: a new connection logs in with the account pair first when one is stored.
        UserData social;
        social.faceBookId = me->faceBookId;
        social.facebookAccessToken = me->facebookAccessToken;
        last->remember(social);
    }
    UIToast::ShowLoading(QString(), 0);
    if (WarpClient* client = WarpClient::wc)
        client->ConnectedToServer(false, [] { WarpRequest::Login(LoginType::FACEBOOK); });
}
