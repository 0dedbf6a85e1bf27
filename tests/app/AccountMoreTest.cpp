#include "AppFixture.h"
#include "PopupRecoverPassword.h"
#include "PopupVerifyPhone.h"

namespace {

/// A registered player with a phone, on the whole app against the portal.
class AccountMore : public AppFixture {
protected:
    void SetUp() override
    {
        AppFixture::SetUp();
        ASSERT_EQ(site.web().accounts().registerAccount(QStringLiteral("minhkhoi88"), QStringLiteral("matkhau-cu"),
                                                        QStringLiteral("0912345678"), {}),
                  PortalAccounts::Registration::Made);
        launch();
        ASSERT_TRUE(settleShown(QStringLiteral("LoginCanvas")));
    }
    void logIn(const QString& password)
    {
        ZODIR::Login(QStringLiteral("minhkhoi88"), password);
        ASSERT_TRUE(settleShown(QStringLiteral("mainLobiesCanvas")));
    }
    void type(const char* field, const QString& text) { find<InputField>(QString::fromLatin1(field))->setText(text); }
    QString toast() const
    {
        const auto* bubble = find<QQuickItem>(QStringLiteral("toast"));
        return bubble && bubble->isVisible() ? text("toast_message") : QString();
    }
};

TEST_F(AccountMore, AForgottenPasswordIsSetAnewByTheCodeSentToThePhone)
{
    tap(QStringLiteral("login_button"));
    ASSERT_TRUE(settleShown(QStringLiteral("popupLoginMain")));
    tap(QStringLiteral("forgot_password"));
    ASSERT_TRUE(settleShown(QStringLiteral("recover_window")));
    type("recover_account", QStringLiteral("minhkhoi88"));
    tap(QStringLiteral("recover_send_code"));
    auto* recovery = app->window().contentItem()->findChild<Assets::PopUp::PopupRecoverPassword::PopupRecoverPassword*>();
    ASSERT_TRUE(settle([&] { return recovery->step() == 1; }));
    const QString code = site.web().lastCode(QStringLiteral("minhkhoi88"));
    ASSERT_FALSE(code.isEmpty());

    type("recover_code", code == QLatin1String("000000") ? QStringLiteral("111111") : QStringLiteral("000000"));
    type("recover_password", QStringLiteral("matkhau-moi"));
    type("recover_repeat", QStringLiteral("matkhau-moi"));
    tap(QStringLiteral("recover_confirm"));
    ASSERT_TRUE(settle([&] { return text("recover_note_2") == QStringLiteral("Sai mã xác thực"); }));
    EXPECT_TRUE(site.web().accounts().checkPassword(QStringLiteral("minhkhoi88"), QStringLiteral("matkhau-cu")));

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

    site.web().codes().fixNext(QStringLiteral("135790"));
    tap(QStringLiteral("verify_resend"));
    ASSERT_TRUE(settle([&] { return site.web().lastCode(QStringLiteral("minhkhoi88")) == QLatin1String("135790"); }));
    type("verify_code", QStringLiteral("999999"));
    tap(QStringLiteral("verify_submit"));
    ASSERT_TRUE(settle([&] { return toast() == QStringLiteral("Mã OTP không đúng, vui lòng thử lại"); }));
    EXPECT_EQ(app->wallet().balance(), 100'000);

    type("verify_code", QStringLiteral("135790"));
    tap(QStringLiteral("verify_submit"));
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

}  // namespace
