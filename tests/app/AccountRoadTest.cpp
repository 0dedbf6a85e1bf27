/*
 * Follows a player's account through the app's start, quick play, login, logout and restart. A
 * test launches the app itself, and a second `launch` stands for a restart that meets the settings
 * left by the first. The counts of authentication requests carry on across launches, which is how
 * the tests tell an automatic login from none. Where nothing should happen, they let the app idle
 * before checking.
 */
#include "AppFixture.h"
#include "LongConverter.h"
#include "SettingsStore.h"

namespace {
class AccountRoad : public AppFixture {};

}  // namespace

// The name form's avatars are made only once a name may be asked for, and go with the form once the
// player has an account: the login holds none of them.
TEST_F(AccountRoad, ANewDeviceNamesItselfPicksAnAvatarAndLandsOnTheMenuThenARestartLogsInByItself)
{
    launch();
    ASSERT_TRUE(settleShown(QStringLiteral("LoginCanvas")));
    // Looks for the item itself, not its visibility: a hidden avatar would fail too.
    EXPECT_EQ(find<QQuickItem>(QStringLiteral("avatar_1")), nullptr);
    playQuickAsNewDevice(QStringLiteral("Bầu Trời"), 6);
    EXPECT_TRUE(settle([&] { return !find<QQuickItem>(QStringLiteral("avatar_1")); }));
    EXPECT_EQ(text("me_name"), "Bầu Trời");
    EXPECT_EQ(find<Picture>(QStringLiteral("me_avatar"))->source(), AvatarView::avatarPicture(6));
    ASSERT_TRUE(settle([&] { return text("balance_amount") == LongConverter::ToFull(BookAccounts::startingGold); }));
    EXPECT_FALSE(shown(QStringLiteral("LoginCanvas")));
    EXPECT_EQ(authRequests(), 1);

    // The checks above hold on any machine; only the restart needs a stored password, so the skip
    // comes here and not at the start.
    if (!secretsOutliveTheApp())
        GTEST_SKIP() << "a restart keeps the password only with a secret service";
    launch();
    ASSERT_TRUE(settleShown(QStringLiteral("mainLobiesCanvas"))) << "the stored account logs in by itself";
    EXPECT_EQ(text("me_name"), "Bầu Trời");
    EXPECT_FALSE(shown(QStringLiteral("LoginCanvas")));
    // One request from the first launch and one from the automatic login.
    EXPECT_EQ(authRequests(), 2);
}

TEST_F(AccountRoad, AKnownDeviceLogsInWithItsAccountWithoutTheNameForm)
{
    launch();
    playQuickAsNewDevice(QStringLiteral("Minh Khôi"), 3);
    tap(QStringLiteral("logout"));
    ASSERT_TRUE(settle([&] { return message().TitleText == "Đăng xuất!?"; }));
    // Runs the action of the dialog's first button directly, which confirms the logout.
    message().Button1Action();
    ASSERT_TRUE(settleShown(QStringLiteral("LoginCanvas")));

    // The same button that asked a new device for a name must now lead straight to the menu, with
    // neither the form nor its avatars made.
    tap(QStringLiteral("quick_play"));
    ASSERT_TRUE(settleShown(QStringLiteral("mainLobiesCanvas")));
    EXPECT_FALSE(shown(QStringLiteral("aniPopupInputUserName")));
    EXPECT_EQ(find<QQuickItem>(QStringLiteral("avatar_1")), nullptr);
    EXPECT_EQ(text("me_name"), "Minh Khôi");
}

TEST_F(AccountRoad, ANameThatBreaksTheRuleIsExplainedAndNothingIsRegistered)
{
    launch();
    ASSERT_TRUE(settleShown(QStringLiteral("LoginCanvas")));
    tap(QStringLiteral("quick_play"));
    ASSERT_TRUE(settleShown(QStringLiteral("aniPopupInputUserName")));
    // The open form has made its avatars, up to number 32; the tests above check that they are
    // absent without it.
    EXPECT_NE(find<QQuickItem>(QStringLiteral("avatar_32")), nullptr);
    // The underscore is what breaks the rule.
    find<InputField>(QStringLiteral("display_name"))->setText(QStringLiteral("An_12345"));
    tap(QStringLiteral("name_confirm"));
    ASSERT_TRUE(settle([&] { return !message().ContentText.isEmpty(); }));
    EXPECT_EQ(message().TitleText, "Thông Báo");
    EXPECT_EQ(message().ContentText, "Tên hiển thị không được chứa ký tự đặc biệt");
    // Leaves time for a registration request to reach the portal, so that the count of 0 means
    // none was sent.
    idle(1s);
    EXPECT_EQ(site.web().count(QStringLiteral("/api/auth/register/quick")), 0);
    EXPECT_TRUE(shown(QStringLiteral("aniPopupInputUserName")));
}

TEST_F(AccountRoad, AWrongPasswordIsRefusedWithTheServersTextAndNothingStaysStored)
{
    launch();
    ASSERT_TRUE(settleShown(QStringLiteral("LoginCanvas")));
    tap(QStringLiteral("login_button"));
    ASSERT_TRUE(settleShown(QStringLiteral("popupLoginMain")));
    find<InputField>(QStringLiteral("account"))->setText(QStringLiteral("minhkhoi88"));
    find<InputField>(QStringLiteral("password"))->setText(QStringLiteral("sai-mat-khau"));
    tap(QStringLiteral("login_submit"));
    ASSERT_TRUE(settle([&] { return message().TitleText == "Đăng nhập thất bại"; }));
    EXPECT_EQ(message().ContentText, QString::fromUtf8(PortalSessions::wrongPassword));
    EXPECT_TRUE(shown(QStringLiteral("LoginCanvas")));
    EXPECT_FALSE(shown(QStringLiteral("mainLobiesCanvas")));
    // A refused pair is forgotten, so the next start does not try it again.
    EXPECT_EQ(app->settings().getString(QStringLiteral("username")), "");
    launch();
    ASSERT_TRUE(settleShown(QStringLiteral("LoginCanvas")));
    idle(2s);
    // Still the one refused attempt from the first launch: the restart has sent no second.
    EXPECT_EQ(authRequests(), 1);
}

TEST_F(AccountRoad, LogoutClearsEveryStoredSettingAndTheNextStartWaitsForThePlayer)
{
    launch();
    playQuickAsNewDevice(QStringLiteral("Bầu Trời"), 2);
    // A setting unrelated to the login, stored to show that logout clears more than the account's
    // own keys.
    app->settings().setInt(QStringLiteral("lastLobbyId"), 9);
    ZODIR::GoBack();
    ASSERT_TRUE(settle([&] { return message().TitleText == "Đăng xuất!?"; }));
    EXPECT_EQ(message().Button2Text, "Huỷ");
    message().Button1Action();
    ASSERT_TRUE(settleShown(QStringLiteral("LoginCanvas")));
    EXPECT_FALSE(shown(QStringLiteral("mainLobiesCanvas")));
    // Asks whether the key exists, since reading a value could not tell a cleared entry from an
    // empty one.
    for (const char* key : {"username", "autoLogin", "loginType", "lastLobbyId"})
        EXPECT_FALSE(app->settings().hasKey(QString::fromLatin1(key))) << key;
    // The one mark expected after the clearing; written before it, it would be wiped with the
    // rest.
    EXPECT_EQ(app->settings().getInt(QStringLiteral("logoutFromLobby")), 1);

    // Taken before the restart, so the check depends only on what the new launch adds.
    const int before = authRequests();
    launch();
    ASSERT_TRUE(settleShown(QStringLiteral("LoginCanvas")));
    idle(3s);
    EXPECT_EQ(authRequests(), before) << "no automatic login after a logout";
    EXPECT_FALSE(shown(QStringLiteral("mainLobiesCanvas")));
}
