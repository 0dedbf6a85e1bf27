/*
 * Takes the player from a typed, quick or stored login through the server's reply to the lobby,
 * and back to the login screen on logout or refusal. Each login fills the shared account object
 * first and then sends a request that is given only the login type, once the client has connected.
 * The reply either sets up the session or removes refused credentials and shows a message. A
 * successful registration joins the same path by logging in with the new account. An automatic
 * login is also watched, so that a request without a reply ends at the login screen.
 */
#include "AppUtils.h"
#include "Button1Text.h"
#include "GameBase.h"
#include "HttpRequest.h"
#include "LastLogin.h"
#include "OldWarpChannel.h"
#include "SettingsStore.h"
#include "TilteText.h"
#include "UIManager.h"
#include "WarpClient.h"
#include "ZODIR.h"
#include "RankingBoard.h"
#include "lobby/LobbyViewListView.h"
#include "menu/ManagerUIViewButton.h"
#include "requests/WarpRequest.h"

namespace {
using Popups::MainMenu::Model::Button1Text;
using Popups::MainMenu::Model::TilteText;
using Code = WarpResponseResultCode;

/// The login reply's refusal texts by result code; any other code reads as the last.
QString refusal(Code resultCode, const QString& desc)
{
    switch (resultCode) {
    case Code::AUTH_ERROR:
        // Only this case uses the server's own text, and only when there is one; the other codes
        // ignore it.
        return desc.isEmpty() ? QStringLiteral("Tài khoản hoặc mật khẩu không chính xác, vui lòng thử lại.") : desc;
    case Code::USER_IS_LOCK:
        return QStringLiteral("Tài khoản của bạn đang bị khóa. Vui lòng liên hệ số hotline để biết thêm chi tiết.");
    case Code::USER_LOGGED:
        return QStringLiteral("Tài khoản đang được đăng nhập ở thiết bị khác. Vui lòng liên hệ số hotline để biết thêm "
                              "chi tiết.");
    case Code::NOT_INTERNET_CONNECTION:
        return QStringLiteral("Kết nối thất bại, Vui lòng thử lại.");
    default:
        return QStringLiteral("Kết nối thất bại, vui lòng thử lại.");
    }
}

/// The registration reply's texts (the popup titled "Hmm...!"); none for a success.
QString registrationProblem(Code status, const UserData* data)
{
    // Filled with the username or the mobile number; when the reply carries no data, the quotes
    // stay empty.
    const QString quoted = QStringLiteral("\"%1\"");
    switch (status) {
    case Code::REG_USER_EXIST:
        return QStringLiteral("Tài khoản ") + quoted.arg(data ? data->username : QString())
               + QStringLiteral(" đã được đăng ký. Vui lòng đăng nhập với tài khoản này hoặc tạo tài khoản khác.");
    case Code::INVALID_MAX_USER_PER_DEVICE:
        return QStringLiteral("Thiết bị của bạn đã vượt quá số tài khoản đăng ký cho phép.");
    case Code::INVALID_USERNAME:
        return QStringLiteral("Tài khoản không được chứa ký tự đặc biệt. Vui lòng chọn tài khoản khác.");
    case Code::REG_MOBILE_REGISTERED:
        return QStringLiteral("Số điện thoại ") + quoted.arg(data ? data->mobile : QString())
               + QStringLiteral(" đã được đăng ký. Vui lòng sử dụng số điện thoại khác");
    default:
        return QStringLiteral("Đăng ký tài khoản thất bại. Tài khoản không hợp lệ.\nVui lòng liên hệ với hỗ trợ để biết "
                              "thêm thông tin.\nMÃ LỖI: %1")
            .arg(static_cast<qint32>(status));
    }
}

// The action is handed to the client to run after connecting, so code following a call here cannot
// assume that the request has been sent. Without a client the action is dropped and only the log
// tells of it.
void connectThen(std::function<void()> login)
{
    if (WarpClient* client = WarpClient::wc)
        client->ConnectedToServer(false, std::move(login));
    else
        qCWarning(lcShell) << "there is no game-server client to log in through";
}

// Creates the account object on first use. The reference lasts only as long as that object: both
// Login and a successful reply replace it, so do not keep the reference across a wait.
UserData& player()
{
    if (!ZODIR::me)
        ZODIR::me = std::make_shared<UserData>();
    return *ZODIR::me;
}
}  // namespace

Completion<CredentialReply> ZODIR::readSecret(const Lifetime& owner, const QString& key)
{
    if (CredentialStore* credentials = services().credentials)
        return credentials->read(owner, key);
    // Without a store, an already completed, empty reply is returned, so a caller that waits for
    // it still continues.
    Completion<CredentialReply> none;
    none.set({});
    return none;
}

// Logging in

void ZODIR::Login(const QString& username, const QString& password)
{
    // A new object rather than an update, so nothing of an earlier account is carried into this
    // login.
    me = std::make_shared<UserData>();
    me->username = username;
    me->password = password;
    // The pair is stored before the server has judged it; forgetRefusedPair takes it out again on
    // an authentication error.
    if (LastLogin* last = services().lastLogin) {
        // Only the account pair changes; a stored social pair stays as it was.
        UserData stored;
        stored.username = username;
        stored.password = password;
        stored.faceBookId = last->faceBookId();
        stored.facebookAccessToken = last->accessToken();
        last->remember(stored);
    }
    UIToast::ShowLoading(QString(), 0);
    connectThen([] { WarpRequest::Login(LoginType::USER_PASS); });
}

void ZODIR::QuickLogin()
{
    // An empty account: this way in has no credentials, and what is stored for other logins is
    // left untouched.
    me = std::make_shared<UserData>();
    UIToast::ShowLoading(QString(), 0);
    connectThen([] { WarpRequest::Login(LoginType::QUICK_LOGIN); });
}

void ZODIR::forgetAccount()
{
    if (LastLogin* last = services().lastLogin)
        last->forgetAccount();
}

void ZODIR::forgetRefusedPair()
{
    LastLogin* last = services().lastLogin;
    if (!last)
        return;
    // Only the pair that was refused is dropped. A refused Facebook login keeps the stored
    // username and password, and any other type leaves the social pair to forgetAccount's
    // handling.
    if (loginType != LoginType::FACEBOOK) {
        last->forgetAccount();
        return;
    }
    UserData kept;
    kept.username = last->username();
    kept.password = last->password();
    last->remember(kept);
}

void ZODIR::AutoLoginCheck()
{
    // Stopped before anything else, since a watch left from an earlier attempt could still send
    // the player to the login screen during this one.
    m_autoLoginWatch.stop();
    if (!settings().autoLoginOn()) {
        GotoHome(true);
        return;
    }
    start(autoLogin());
}

Routine ZODIR::autoLogin()
{
    LastLogin* last = services().lastLogin;
    if (last) {
        // The stored credentials are read further down, so loading has to finish first.
        Routine load = last->load();
        co_await load;
    }
    loginType = settings().storedLoginType();
    // Taken after the wait above, because the account object may be replaced while this routine is
    // suspended.
    UserData& self = player();
    switch (loginType) {
    case LoginType::USER_PASS:
        self.username = last ? last->username() : QString();
        self.password = last ? last->password() : QString();
        // Half a pair is as good as none: with a username but an empty password, no request is
        // sent and the login screen opens.
        if (self.username.isEmpty() || self.password.isEmpty()) {
            GotoHome(true);
            co_return;
        }
        connectThen([] { WarpRequest::Login(LoginType::USER_PASS); });
        break;
    case LoginType::FACEBOOK:
        self.faceBookId = last ? last->faceBookId() : QString();
        self.facebookAccessToken = last ? last->accessToken() : QString();
        if (self.faceBookId.isEmpty() || self.facebookAccessToken.isEmpty()) {
            GotoHome(true);
            co_return;
        }
        UIToast::ShowLoading(QString(), 0);
        connectThen([] { WarpRequest::Login(LoginType::FACEBOOK); });
        break;
    // Types without stored credentials to replay, QUICK_LOGIN among them, end at the login screen.
    default:
        GotoHome(true);
        co_return;
    }
    // Started only when a login was really asked for; the early exits above leave nothing to
    // watch. The handle is kept so that the next AutoLoginCheck can stop it.
    m_autoLoginWatch = start(watchAutoLogin());
}

Routine ZODIR::watchAutoLogin()
{
    // Replies are counted over the whole run, so only a change matters: with 3 replies before, a
    // count of 4 means this login was answered, whether accepted or refused.
    const int repliesBefore = m_loginReplies;
    const QString key = nameOf(WarpRequestTypeCode::AUTH);
    auto answered = [this, repliesBefore] { return m_loginReplies != repliesBefore; };
    auto pending = [key] { return WarpClient::wc && WarpClient::wc->timeOuts().IsWorking(key); };
    auto sentOrAnswered = [&] { return answered() || pending(); };
    // The request goes out only after connecting, so at first it is not pending. Without this
    // first wait, the second one would take "not pending" for "ran out" and end at once.
    co_await waitUntil(sentOrAnswered);
    auto over = [&] { return answered() || !pending(); };
    co_await waitUntil(over);
    if (answered())
        co_return;
    // The request ran out unanswered: the player gets the login screen rather than an empty one.
    qCWarning(lcShell) << "the automatic login got no reply in time";
    GotoHome(true);
}

// The login reply

void ZODIR::Wc_OnLoginDone(WarpResponseResultCode resultCode, std::shared_ptr<RootUserData> data, const QString& desc)
{
    // Counted before any branch, so that a refusal also ends the automatic login's watch and does
    // not pass for a timeout.
    ++m_loginReplies;
    if (resultCode == Code::SUCCESS && data) {
        loginSucceeded(*data);
        return;
    }
    // Only wrong credentials are forgotten. A locked account or a lost connection keeps them, so a
    // later start can try them again.
    if (resultCode == Code::AUTH_ERROR) {
        forgetRefusedPair();
        GotoHome(true);
    }
    // A success code without data arrives here too and gets the general connection text.
    loginFailed(resultCode, desc);
}

void ZODIR::loginFailed(WarpResponseResultCode resultCode, const QString& desc)
{
    UIToast::Hide();
    ShowMessage({.TitleText = QString::fromUtf8(TilteText::kDangNhapThatBai),
                 .ContentText = refusal(resultCode, desc),
                 .Button1Text = QString::fromUtf8(Button1Text::kDongY),
                 .Button1Action = [] {
                     // Decided when the button is pressed, not when the message is built, so it
                     // follows the state of that moment.
                     if (OldWarpChannel::isUpdate) {
                         // This version may not play: the store's page opens, then the app ends.
                         connectThen([] {
                             if (HttpRequest::data)
                                 OpenLink(HttpRequest::data->data.android);
                             UIManager::ApplicationQuit();
                         });
                     } else if (listNavigation.isEmpty()) {
                         // Reached only with no screen on the navigation list; a player who failed
                         // to log in again over an open screen stays there.
                         GotoHome(true);
                     }
                 }});
}

void ZODIR::loginSucceeded(const RootUserData& data)
{
    // The board loaded itself at the first login; each later one brings it up to date.
    if (RankingBoard* board = bangTrumVand; board && firstLoginDone)
        board->reloadBangTrumVand();
    firstLoginDone = true;
    settings().set(ShellSettings::logoutFromLobby, 0);
    if (mainRoomsCanvas && mainRoomsCanvas->state() == UIAnimation::State::IsShow) {
        // A new session is in no lobby, so its room list would answer nothing: the player is
        // brought back to the lobby list, as the back key would, rather than left on an empty screen.
        currentLobby.reset();
        if (listNavigation.last() == mainRoomsCanvas) {
            backToLobies();
        } else {
            // Another screen is on top, so the navigation list must keep its last entry;
            // backToLobies would remove the wrong one.
            mainRoomsCanvas->Hide();
            mainRoomsCanvas->setVisible(false);
            if (mainLobiesCanvas)
                mainLobiesCanvas->Show();
        }
    }
    // With a table on screen the lobby check is not started.
    if (!inGameCanvas || inGameCanvas->state() == UIAnimation::State::IsHide)
        invoke(QStringLiteral("CheckStatusAndActiveLobby"), lobbyCheckPause, [this] { CheckStatusAndActiveLobby(); });
    // Replaced before FillData below, which would otherwise show the previous account.
    me = std::make_shared<UserData>(data.desc);
    me->verified = data.verified;
    sign = data.sign;
    GameBase::sign = data.sign;
    GameBase::displayHaHaHaHa = data.displayHiHiAndroid;
    GameBase::displayMOMO = data.displayMOMO;
    isVerified = me->verified;
    GameBase::isVerifiedAvatar = data.verified;
    GameBase::adsDes = data.adsDes;
    if (ManagerUIViewButton* buttons = ManagerUIViewButton::instance())
        buttons->linkFanFacebook = data.fbFanpage;
    if (meView)
        meView->FillData(me);
    settings().set(ShellSettings::autoLogin, 1);
    // autoLogin switches on this value at the next start.
    settings().set(ShellSettings::loginType, static_cast<qint64>(loginType));
    // The account window has done its part once a login succeeds, even while it still slides in.
    if (popupLoginMain && popupLoginMain->shownOrShowing())
        popupLoginMain->Hide();
    WarpClient* client = WarpClient::wc;
    // Read before the new id is written. gotoHome sets the id to 0, so a login from there opens
    // the lobbies, while one made over a running session, say with id 57, leaves the navigation as
    // it is.
    const bool firstLogin = !client || client->sessionId == 0;
    if (client)
        client->sessionId = data.sessionid;
    // The mail button counts this account's unread mail from the start.
    if (client)
        WarpRequest::GetMessages();
    // The login calendar's day and streak rewards, which the rewards screen reads.
    if (client)
        WarpRequest::GetPromotionConfigure();
    // Whether the agency button shows, for this account.
    if (client)
        CheckShowIconAgent();
    if (firstLogin) {
        // Its tiles are made while the lobby waits for its list.
        if (LobbyViewListView* lobbies = LobbyViewListView::Instance())
            lobbies->prepareTiles();
        // Placed ahead of the screen so the last lobby is listed without waiting for the
        // statistics reply, which rebuilds the list and calls this again.
        LoadLastLobby();
        GoToLobies();
    }
    UIToast::Hide();
}

// Logging out

void ZODIR::LogoutShow()
{
    ShowMessage({.TitleText = QString::fromUtf8(TilteText::kDangXuat),
                 .ContentText = QStringLiteral("Bạn có chắc chắn muốn đăng xuất khỏi tài khoản hiện tại hay không?"),
                 .Button1Text = QString::fromUtf8(Button1Text::kDongY),
                 .Button1Action =
                     [] {
                         // Nothing is torn down yet; that waits for Wc_OnLogoutDone.
                         UIToast::ShowLoading(QStringLiteral("Đang tiến hành đang xuất..."), 0);
                         WarpRequest::Logout();
                     },
                 .Button2Text = QStringLiteral("Huỷ")});
}

void ZODIR::Wc_OnLogoutDone(WarpResponseResultCode resultCode)
{
    // The local session ends whatever the server answered, so a failed logout also leads to the
    // login screen.
    Q_UNUSED(resultCode);
    if (LobbyViewListView* lobbies = LobbyViewListView::Instance())
        lobbies->isFirstAuth = true;
    AppUtils::LockScreenMain(false);
    if (mainMenuCanvas)
        mainMenuCanvas->setVisible(false);
    if (OldWarpChannel* channel = OldWarpChannel::Channel) {
        channel->StopAllCoroutines();
        channel->socket_close();
    }
    isTheFirst = true;
    if (LastLogin* last = services().lastLogin)
        last->forget();
    settings().clearForLogout();
    if (LoginCanvas) {
        // gotoHome shows this canvas only from its hidden state, so one already up has to be made
        // visible and usable here.
        LoginCanvas->setOpacity(1);
        LoginCanvas->setEnabled(true);
    }
    GotoHome(true);
}

// Registration, recovery and one-time codes

void ZODIR::Regiter(const QString& username, const QString& password, const QString& mobile, const QString& email,
                    const QString& referralCode, qint32 captcha)
{
    start(HttpRequest::Instance().Register(username, password, mobile, email, referralCode, captcha));
}

void ZODIR::Http_OnRegisterDone(WarpResponseResultCode status, const std::shared_ptr<UserData>& data,
                                const QString& mess)
{
    Q_UNUSED(mess);
    UIToast::Hide();
    // An account still to be verified is let through as well, and its login reply decides what
    // follows.
    if ((status == Code::SUCCESS || status == Code::USER_NOT_VERIFY) && data) {
        // The new account is stored like any other, so that the next start logs in with it.
        Login(data->username, data->password);
        return;
    }
    ShowMessage({.TitleText = QString::fromUtf8(TilteText::kHmmm), .ContentText = registrationProblem(status, data.get())});
}

void ZODIR::RequestOTP(const QString& mobile)
{
    // An empty number falls back to the current account's; with no account either, it is sent
    // empty.
    const QString number = mobile.isEmpty() && me ? me->mobile : mobile;
    start(HttpRequest::Instance().RequestOTP(me ? me->username : QString(), number));
}

void ZODIR::Http_OnForgotPasswordDone(WarpResponseResultCode status, const QString& data)
{
    // The reply's text alone decides what is shown: the server's words, or a notice to come back
    // later when it is empty.
    Q_UNUSED(status);
    ShowMessage({.TitleText = QString::fromUtf8(TilteText::kQuenMatKhau),
                 .ContentText = data.isEmpty() ? QStringLiteral("Hệ thống đang được nâng cấp, vui lòng quay lại sau") : data});
}
