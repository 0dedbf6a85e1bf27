/*
 * Drives the whole app against a portal and game server within the test, and compares what the
 * player sees with what the servers recorded. One fixture registers a player with a phone and
 * covers password recovery, phone verification and event entry; the other covers login and account
 * linking through the social network's panel. Server work is asynchronous, so a test acts, waits
 * with `settle` for a visible or recorded result, and only then checks the rest. Each fixture
 * launches the app in `SetUp`, so a test's changes to the site or the stored login come after
 * launch.
 */
#include "AppFixture.h"
#include "LastLogin.h"

#include <QTest>
#include "requests/WarpRequest.h"
#include "PopupRecoverPassword.h"
#include "PopupVerifyPhone.h"
#include "AccuracyPhone.h"

#include <QQmlComponent>

namespace {

/// A registered player with a phone, on the whole app against the portal.
class AccountMore : public AppFixture {
protected:
    // Registers the account before the launch, so that every test can log in with "matkhau-cu". A
    // failed assertion here keeps the test body from running.
    void SetUp() override
    {
        AppFixture::SetUp();
        ASSERT_EQ(site.web().accounts().registerAccount(QStringLiteral("minhkhoi88"), QStringLiteral("matkhau-cu"),
                                                        QStringLiteral("0912345678"), {}),
                  PortalAccounts::Registration::Made);
        launch();
        ASSERT_TRUE(settleShown(QStringLiteral("LoginCanvas")));
    }
    // Logs in by a direct call, without the login form. An assertion that fails here leaves only
    // this helper, not the calling test.
    void logIn(const QString& password)
    {
        ZODIR::Login(QStringLiteral("minhkhoi88"), password);
        ASSERT_TRUE(settleShown(QStringLiteral("mainLobiesCanvas")));
    }
    // The field must already exist, as the result of `find` is used unchecked. Setting the text
    // replaces what was there.
    void type(const char* field, const QString& text) { find<InputField>(QString::fromLatin1(field))->setText(text); }
    // Empty while the bubble is missing or hidden, so the text of a toast that has gone cannot
    // satisfy a later wait.
    QString toast() const
    {
        const auto* bubble = find<QQuickItem>(QStringLiteral("toast"));
        return bubble && bubble->isVisible() ? text("toast_message") : QString();
    }
};

// Tries a wrong code before the right one, to show that a refusal leaves the old password in force
// and that success replaces it rather than adding a second valid one.
TEST_F(AccountMore, AForgottenPasswordIsSetAnewByTheCodeSentToThePhone)
{
    tap(QStringLiteral("login_button"));
    ASSERT_TRUE(settleShown(QStringLiteral("popupLoginMain")));
    tap(QStringLiteral("forgot_password"));
    ASSERT_TRUE(settleShown(QStringLiteral("recover_window")));
    type("recover_account", QStringLiteral("minhkhoi88"));
    tap(QStringLiteral("recover_send_code"));
    auto* recovery = app->window().contentItem()->findChild<Assets::PopUp::PopupRecoverPassword::PopupRecoverPassword*>();
    // The code can be read only once the window has moved on to step 1, because the request for it
    // runs asynchronously.
    ASSERT_TRUE(settle([&] { return recovery->step() == 1; }));
    const QString code = site.web().lastCode(QStringLiteral("minhkhoi88"));
    ASSERT_FALSE(code.isEmpty());

    // Guarantees a code that differs from the one sent: "000000" normally, but "111111" if the
    // real code happens to be "000000".
    type("recover_code", code == QLatin1String("000000") ? QStringLiteral("111111") : QStringLiteral("000000"));
    type("recover_password", QStringLiteral("matkhau-moi"));
    type("recover_repeat", QStringLiteral("matkhau-moi"));
    tap(QStringLiteral("recover_confirm"));
    ASSERT_TRUE(settle([&] { return text("recover_note_2") == QStringLiteral("Sai mã xác thực"); }));
    EXPECT_TRUE(site.web().accounts().checkPassword(QStringLiteral("minhkhoi88"), QStringLiteral("matkhau-cu")));

    // Only the code is typed again; the two password fields are expected to keep their text from
    // the refused try.
    type("recover_code", code);
    tap(QStringLiteral("recover_confirm"));
    ASSERT_TRUE(settle([&] { return toast() == QStringLiteral("Mật khẩu đã đưược thay đổi, vui lòng đăng nhập lại"); }));
    EXPECT_TRUE(site.web().accounts().checkPassword(QStringLiteral("minhkhoi88"), QStringLiteral("matkhau-moi")));
    EXPECT_FALSE(site.web().accounts().checkPassword(QStringLiteral("minhkhoi88"), QStringLiteral("matkhau-cu")));
    logIn(QStringLiteral("matkhau-moi"));
}

TEST_F(AccountMore, AVerifiedPhoneEarnsFiveHundredThatTheLedgerBooks)
{
    logIn(QStringLiteral("matkhau-cu"));
    tap(QStringLiteral("me_button"));
    ASSERT_TRUE(settleShown(QStringLiteral("profile_window")));
    ASSERT_TRUE(settle([&] { return text("profile_phone") == QLatin1String("0912345678"); }));
    tap(QStringLiteral("profile_verify"));
    ASSERT_TRUE(settleShown(QStringLiteral("verify_window")));
    auto* verify = app->window().contentItem()->findChild<PopupVerifyPhone*>();
    ASSERT_EQ(verify->step(), 1) << "a player with a number starts at the code";

    // Fixes the next code before the resend asks for it. The wait for `lastCode` below then proves
    // that "135790" has replaced any earlier code, so "999999" is certainly wrong and "135790"
    // certainly right.
    site.web().codes().fixNext(QStringLiteral("135790"));
    tap(QStringLiteral("verify_resend"));
    ASSERT_TRUE(settle([&] { return site.web().lastCode(QStringLiteral("minhkhoi88")) == QLatin1String("135790"); }));
    type("verify_code", QStringLiteral("999999"));
    tap(QStringLiteral("verify_submit"));
    ASSERT_TRUE(settle([&] { return toast() == QStringLiteral("Mã OTP không đúng, vui lòng thử lại"); }));
    // The refused code must pay nothing: the balance is still the starting 100'000.
    EXPECT_EQ(app->wallet().balance(), 100'000);

    type("verify_code", QStringLiteral("135790"));
    tap(QStringLiteral("verify_submit"));
    // 100'000 at the start plus the 500 reward. The client's wallet is waited for first; the
    // account's gold and the sum of its ledger entries must then agree with it, so a reward paid
    // without a ledger entry would fail here.
    ASSERT_TRUE(settle([&] { return app->wallet().balance() == 100'500; }));
    const auto account = site.game().accounts().find(QStringLiteral("minhkhoi88"));
    ASSERT_TRUE(account);
    EXPECT_EQ(account->gold, 100'500);
    EXPECT_EQ(site.game().accounts().ledgerTotal(account->id), 100'500);
    EXPECT_EQ(site.profiles().verifiedMobile(account->id), "0912345678");
    ASSERT_TRUE(settle([&] { return toast() == QStringLiteral("Xác thực số điện thoại thành công!"); }));
    EXPECT_EQ(ZODIR::me->mobile, "0912345678");
    EXPECT_FALSE(find<QQuickItem>(QStringLiteral("profile_verify"))->isVisible()) << "a checked phone is checked once";
}

// The phone is verified directly in the server's profiles and before the login, since the test is
// about what the login itself tells the client. Verified after `logIn`, it would come too late for
// these checks.
TEST_F(AccountMore, APhoneCheckedBeforeIsKnownFromTheLogin)
{
    const auto account = site.game().accounts().find(QStringLiteral("minhkhoi88"));
    ASSERT_TRUE(account);
    ASSERT_EQ(site.profiles().verify(account->id, QStringLiteral("0912345678")), PlayerProfiles::Verification::Verified);
    logIn(QStringLiteral("matkhau-cu"));
    EXPECT_TRUE(ZODIR::isVerified) << "the login says so before any record is asked for";
    EXPECT_EQ(ZODIR::me->verified, 1);
}

TEST_F(AccountMore, AnEventEntrantGivesHisPhoneThenTheCodeSentToIt)
{
    logIn(QStringLiteral("matkhau-cu"));
    QQmlComponent component(&app->qml());
    // Builds a small form at run time. The ids wire the inputs and buttons to `AccuracyPhone`,
    // while the object names are what `find` and `type` look up.
    component.setData(R"(import QtQuick
import Halvex.Engine
import Halvex.Shell
Item {
    InputField { id: phone; objectName: "event_phone" }
    InputField { id: code; objectName: "event_code" }
    Button { id: getCode; objectName: "event_get_code" }
    Button { id: submit; objectName: "event_submit" }
    AccuracyPhone { inputFieldPhone: phone; inputFieldOTP: code; btGetOTP: getCode; btSubmit: submit }
})", QUrl());
    // Owns the form until the test ends. `setParentItem` below sets only the visual parent and
    // does not take ownership. If creation fails the pointer is null, and the assertion prints the
    // component's errors.
    std::unique_ptr<QQuickItem> form(qobject_cast<QQuickItem*>(component.create()));
    ASSERT_TRUE(form) << component.errorString().toStdString();
    form->setParentItem(app->window().contentItem());
    auto* check = form->findChild<AccuracyPhone*>();
    ASSERT_TRUE(settle([&] { return !find<QQuickItem>(QStringLiteral("event_submit"))->isVisible(); }))
        << "the code waits until the server lets the player in";

    // Called with the phone field still empty, to get the refusal before the valid request.
    check->GetOTP();
    ASSERT_TRUE(settle([&] { return toast() == QStringLiteral("Số điện thoại không được để trống!"); }));
    type("event_phone", QStringLiteral("0912345678"));
    check->GetOTP();
    // An accepted request swaps the buttons: submit appears and the one that asks for a code goes.
    // The `tran_id` must be filled by then.
    ASSERT_TRUE(settle([&] { return find<QQuickItem>(QStringLiteral("event_submit"))->isVisible(); }));
    EXPECT_FALSE(find<QQuickItem>(QStringLiteral("event_get_code"))->isVisible());
    EXPECT_FALSE(check->tran_id.isEmpty());

    // Submitted once without a code, which only brings up the reminder; the entry is recorded
    // after the second call, with the code sent.
    check->Submit();
    ASSERT_TRUE(settle([&] { return toast() == QStringLiteral("Hãy điền thông tin OTP mà bạn đã nhận!"); }));
    type("event_code", site.web().lastCode(QStringLiteral("minhkhoi88")));
    check->Submit();
    ASSERT_TRUE(settle([&] { return site.phones().eventEntry(QStringLiteral("minhkhoi88")) == "0912345678"; }));
}

}  // namespace

namespace {

/// Logging in through the social network, whose token page the portal serves.
class SocialLoginRoad : public AppFixture {
protected:
    // Registers no account, unlike `AccountMore`: a test that needs one makes it itself.
    void SetUp() override
    {
        AppFixture::SetUp();
        launch();
        app->window().show();  // the network's panel takes real presses
        ASSERT_TRUE(settleShown(QStringLiteral("LoginCanvas")));
    }
    /// A press and release on the network's panel, which is no widget of the app.
    void press(const char* name)
    {
        auto* target = find<QQuickItem>(QString::fromLatin1(name));
        ASSERT_TRUE(target) << name;
        // The condition is never true, so `settle` runs for its whole limit instead of returning
        // early.
        settle([] { return false; }, 100);  // lets the panel lay itself out
        // Mouse events take window coordinates, so the item's own centre is mapped to the scene:
        // for an 80x40 item, that is its local point (40, 20).
        const QPoint centre = target->mapToScene(QPointF(target->width() / 2, target->height() / 2)).toPoint();
        QTest::mouseClick(&app->window(), Qt::LeftButton, {}, centre);
    }
    bool panelShown() const
    {
        const auto* panel = find<QQuickItem>(QStringLiteral("service_panel"));
        return panel && panel->isVisible();
    }
    // Waits for the panel before touching its field, then enters the id and confirms with a real
    // click.
    void answerPanel(const QString& userId)
    {
        ASSERT_TRUE(settle([&] { return panelShown(); }));
        find<QQuickItem>(QStringLiteral("service_field"))->setProperty("text", userId);
        press("service_confirm");
    }
    LastLogin& lastLogin() { return *ZODIR::services().lastLogin; }
};

TEST_F(SocialLoginRoad, ACancelledLoginStoresNothing)
{
    tap(QStringLiteral("social_login"));
    ASSERT_TRUE(settle([&] { return panelShown(); }));
    press("service_cancel");
    ASSERT_TRUE(settle([&] { return !panelShown(); }));
    // Something that must not happen cannot be waited for, so the app runs on for a second to give
    // a stray login time to show itself.
    idle(1s);
    EXPECT_EQ(lastLogin().faceBookId(), QString());
    EXPECT_EQ(authRequests(), 0);
    EXPECT_EQ(app->engine().clock().timeScale(), 1.0) << "the game runs again once the panel has gone";
}

TEST_F(SocialLoginRoad, AFirstLoginMakesAnAccountAndAStoredAccountPairNoLongerWins)
{
    // A player who once logged in with an account pair now logs in by the social network.
    UserData stored;
    stored.username = QStringLiteral("someoneelse");
    stored.password = QStringLiteral("matkhau-cu");
    // Stored before the tap, so that the social login finds an older account pair it has to
    // displace.
    lastLogin().remember(stored);
    tap(QStringLiteral("social_login"));
    answerPanel(QStringLiteral("100200300"));
    ASSERT_TRUE(settleShown(QStringLiteral("mainLobiesCanvas")));
    EXPECT_EQ(app->wallet().balance(), 100'000);
    EXPECT_EQ(lastLogin().username(), QString()) << "the account pair went before the connection";
    EXPECT_EQ(lastLogin().password(), QString());
    EXPECT_EQ(lastLogin().faceBookId(), "100200300");
    // The server names the new account after the network id: "100200300" gives "mxh100200300".
    const auto account = site.game().accounts().find(QStringLiteral("mxh100200300"));
    ASSERT_TRUE(account);
    EXPECT_EQ(site.game().accounts().ledgerTotal(account->id), 100'000);
}

TEST_F(SocialLoginRoad, TheProfileLinksAnAccountToAnIdNoOtherAccountHolds)
{
    auto& accounts = site.web().accounts();
    ASSERT_EQ(accounts.registerAccount(QStringLiteral("minhkhoi88"), QStringLiteral("matkhau-cu"), {}, {}),
              PortalAccounts::Registration::Made);
    ASSERT_EQ(accounts.registerAccount(QStringLiteral("lanhuong99"), QStringLiteral("matkhau-cu"), {}, {}),
              PortalAccounts::Registration::Made);
    const auto other = site.profiles().byName(QStringLiteral("lanhuong99"));
    const auto own = site.profiles().byName(QStringLiteral("minhkhoi88"));
    ASSERT_TRUE(other && own);
    // Gives the id to the other account first, so the player's own attempt to link it below must
    // be refused.
    ASSERT_TRUE(site.profiles().linkSocial(QStringLiteral("555000111"), other->userId));

    ZODIR::Login(QStringLiteral("minhkhoi88"), QStringLiteral("matkhau-cu"));
    ASSERT_TRUE(settleShown(QStringLiteral("mainLobiesCanvas")));
    tap(QStringLiteral("me_button"));
    ASSERT_TRUE(settleShown(QStringLiteral("profile_window")));
    tap(QStringLiteral("profile_link"));
    answerPanel(QStringLiteral("555000111"));
    // After the refusal both sides are checked: the client does not count itself as linked, and
    // the id still belongs to its first owner.
    ASSERT_TRUE(settle([&] { return message().ContentText.startsWith(QStringLiteral("Tài khoản facebook này")); }));
    EXPECT_FALSE(ZODIR::me->link_fb);
    EXPECT_EQ(site.profiles().socialOwner(QStringLiteral("555000111")), other->userId);

    tap(QStringLiteral("profile_link"));
    answerPanel(QStringLiteral("100200300"));
    // Compares the whole text, which differs from the refusal's opening, so the earlier message
    // cannot end this wait.
    ASSERT_TRUE(settle([&] {
        return message().ContentText
               == QStringLiteral("Đăng nhập tài khoản facebook thành công. Phần thưởng đã được gửi tới hòm thư của bạn.");
    }));
    EXPECT_TRUE(ZODIR::me->link_fb);
    EXPECT_EQ(site.profiles().socialOwner(QStringLiteral("100200300")), own->userId);
}

TEST_F(SocialLoginRoad, ATokenTheNetworkNeverIssuedIsRefused)
{
    // The stored pair names an id whose token the network's page never gave.
    UserData forged;
    forged.faceBookId = QStringLiteral("100200300");
    forged.facebookAccessToken = QStringLiteral("made-up-token");
    lastLogin().remember(forged);
    // Sends the stored pair straight to the server, without the panel. The single authentication
    // request counted below shows that the refusal came from the server, and no account may be
    // left behind.
    app->client().ConnectedToServer(false, [] { WarpRequest::Login(LoginType::FACEBOOK); });
    ASSERT_TRUE(settle([&] { return !message().ContentText.isEmpty(); }));
    EXPECT_EQ(authRequests(), 1);
    EXPECT_EQ(message().ContentText, "Phiên đăng nhập mạng xã hội không hợp lệ");
    EXPECT_FALSE(site.game().accounts().find(QStringLiteral("mxh100200300")));
}

}  // namespace
