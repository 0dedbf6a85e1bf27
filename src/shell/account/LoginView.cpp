#include "LoginView.h"

#include "CredentialStore.h"
#include "HttpRequest.h"
#include "LastLogin.h"
#include "RegisterView.h"
#include "TilteText.h"
#include "UIToast.h"
#include "ZODIR.h"

namespace {
QPointer<LoginView> s_live;
}

LoginView* LoginView::instance()
{
    LoginView* live = s_live.data();
    return live && live->life().alive() ? live : nullptr;
}

void LoginView::created()
{
    s_live = this;
    whileAlive(quickPlayButton->clicked, [this] { playQuick(); });
}

void LoginView::destroying()
{
    if (s_live == this)
        s_live = nullptr;
}

void LoginView::playQuick()
{
    getUserInfor([this] { actionLogin(); });
}

void LoginView::getUserInfor(Action callback)
{
    start(checkStoredAccount(std::move(callback)));
}

Routine LoginView::checkStoredAccount(Action callback)
{
    if (LastLogin* last = ZODIR::services().lastLogin) {
        Routine load = last->load();
        co_await load;
        if (!last->username().isEmpty() && !last->password().isEmpty()) {
            Login(last->username(), last->password());
            co_return;
        }
    }
    // A known device's password is read once the check answers. With no account kept the
    // secret service is not reached at start, so it is reached now, beside the check, and
    // that read does not wait for the first reach (a message bus can start with it).
    (void)ZODIR::readSecret(life(), HttpRequest::devicePasswordKey);
    // A device without an account is asked for a name once the check answers.
    registerView->makeAvatars();
    Routine check = HttpRequest::Instance().IAuthCheckDevice(std::move(callback));
    co_await check;
}

void LoginView::actionLogin()
{
    if (userInfor && !userInfor->data.username.isEmpty()) {
        registerView->letGoOfAvatars();
        start(loginWithDeviceAccount(userInfor->data.username));
        return;
    }
    askForName();
}

Routine LoginView::loginWithDeviceAccount(QString username)
{
    const Completion<CredentialReply> stored = ZODIR::readSecret(life(), HttpRequest::devicePasswordKey);
    const QString password = (co_await stored).secret.value_or(QString());
    if (password.isEmpty()) {
        // The store could not keep what the device check handed over: tell the player rather than stay silent.
        qCWarning(lcShell) << "the device's account has no password in the credential store";
        UIToast::Show(QString::fromUtf8(Popups::MainMenu::Model::TilteText::kDangNhapThatBai), UIToast::ToastType::Error,
                      2);
        co_return;
    }
    hide_UIAnimation();
    Login(username, password);
}

void LoginView::askForName()
{
    ZODIR::forgetAccount();
    if (popupUserInfor)
        popupUserInfor->setVisible(true);
    registerView->showPopupInputUserName([this] { registerView->registerQuick([this] { actionLogin(); }); });
}

void LoginView::Login(const QString& user, const QString& pass) { ZODIR::Login(user, pass); }

void LoginView::hide_UIAnimation()
{
    // Hidden through its animator, so that a refused login brings the screen back.
    if (uiAnimation)
        uiAnimation->Hide();
}
