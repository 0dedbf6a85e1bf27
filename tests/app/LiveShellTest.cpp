/*
 * Checks how the running menu follows money notices and direct calls into the shell, and when a
 * device check brings up the login screen. Notices are given as command lines to a PracticeControl
 * on the portal's game, then travel to the client over its connection, so the tests wait for the
 * label to change. The last test needs no client and looks only at the replies to bad commands.
 */
#include "AppFixture.h"
#include "LobbyShell.h"
#include "LoginUserValidator.h"
#include "LongConverter.h"
#include "PracticeControl.h"

#include <QJsonDocument>
#include <QJsonObject>

namespace {
class LiveShell : public AppFixture {
protected:
    /// The server's money notice, pushed to every connection through the portal's command port.
    void pushMoney(qint64 total, qint64 change, int type, bool popup)
    {
        // For a top-up of 25000 the command carries total 125000, change 25000 and type 2. The
        // compact form keeps the JSON on one line behind the command word and the code.
        const QJsonObject money{{QStringLiteral("total"), total},
                                {QStringLiteral("change"), change},
                                {QStringLiteral("type"), type},
                                {QStringLiteral("chipType"), 1},
                                {QStringLiteral("isShowPopup"), popup}};
        const QString json = QString::fromUtf8(QJsonDocument(money).toJson(QJsonDocument::Compact));
        ASSERT_EQ(control.perform(QStringLiteral("notify 8 ") + json), "ok");
    }

    // The site belongs to the base class, so it is built before this member and outlives it.
    PracticeControl control{site.game()};
};
}  // namespace

TEST_F(LiveShell, AMoneyNoticeMovesTheMenuBalanceAndExplainsItselfWhenAsked)
{
    launch();
    playQuickAsNewDevice(QStringLiteral("Bầu Trời"), 3);
    // The starting balance must be on screen first, so that the next change can only come from the
    // notice.
    ASSERT_TRUE(settle([&] { return text("balance_amount") == LongConverter::ToFull(BookAccounts::startingGold); }));

    // The literals below rest on a starting gold of 100000: adding 25000 shows as 125.000, and
    // taking off 5000 then shows as 120.000.
    const qint64 topped = BookAccounts::startingGold + 25000;
    pushMoney(topped, 25000, 2, true);
    ASSERT_TRUE(settle([&] { return text("balance_amount") == "125.000"; }));
    EXPECT_EQ(ZODIR::me->gold, topped);
    EXPECT_EQ(message().ContentText, "Tài khoản vừa nạp thành công 25.000 Xu từ giao dịch thẻ cào.");

    // A quiet change moves the balance only.
    tap(QStringLiteral("message_button_1"));
    // A hidden popup reads as an empty title. The first message has to be gone, or it would be
    // mistaken for one raised by the quiet change.
    ASSERT_TRUE(settle([&] { return message().TitleText.isEmpty(); }));
    pushMoney(topped - 5000, -5000, 3, false);
    ASSERT_TRUE(settle([&] { return text("balance_amount") == "120.000"; }));
    // Gives a popup that comes later than the balance time to appear before its absence is
    // checked.
    idle(1s);
    EXPECT_TRUE(message().TitleText.isEmpty());
}

TEST_F(LiveShell, TheConnectionFindsTheLiveShellBehindItsPort)
{
    launch();
    playQuickAsNewDevice(QStringLiteral("Bầu Trời"), 3);
    ASSERT_TRUE(LobbyShell::instance);
    EXPECT_FALSE(LobbyShell::instance->isLoginWindowShown());
    // Set on the shell directly, with no notice from the portal; the label must follow all the
    // same.
    LobbyShell::instance->fillOwnMoney(42000);
    ASSERT_TRUE(settle([&] { return text("balance_amount") == "42.000"; }));

    ZODIR::instance()->LoginPopup();
    ASSERT_TRUE(settleShown(QStringLiteral("popupLoginMain")));
    EXPECT_TRUE(LobbyShell::instance->isLoginWindowShown());
}

TEST_F(LiveShell, TheDeviceCheckShowsTheLoginScreenOnlyToADeviceWithoutAnAccount)
{
    launch();
    ASSERT_TRUE(settleShown(QStringLiteral("LoginCanvas")));
    auto* login = find<UIAnimation>(QStringLiteral("LoginCanvas"));
    // Hidden by hand first, so that its return can only be the work of the device check.
    login->Hide();
    ASSERT_TRUE(settle([&] { return login->state() == UIAnimation::State::IsHide; }));
    int sent = 0;
    LoginUserValidator::instance()->checkUserNameInfor([&] { ++sent; });
    EXPECT_EQ(sent, 1) << "the callback runs when the question goes, not when it is answered";
    ASSERT_TRUE(settleShown(QStringLiteral("LoginCanvas"))) << "an unknown device is shown the login screen";

    playQuickAsNewDevice(QStringLiteral("Bầu Trời"), 3);
    LoginUserValidator::instance()->checkUserNameInfor({});
    ASSERT_TRUE(settle([&] { return !shown(QStringLiteral("mainMenuCanvas")); })) << "home, whatever the answer";
    // The menu goes whatever the answer is, so its going does not prove that the answer came. Two
    // more seconds leave room for a login screen to show.
    idle(2s);
    EXPECT_FALSE(shown(QStringLiteral("LoginCanvas"))) << "a device with an account is not asked to log in";
}

TEST_F(LiveShell, ThePortalsCommandPortRefusesWhatItCannotSay)
{
    // Unknown words, missing or unfit arguments, a JSON array and JSON cut short must each be
    // answered with a failure.
    for (const char* line : {"notify 300 {}", "notify 8 [1,2]", "notify 8 {\"total\":", "money", "money ann lots",
                             "money ann 5 loud", "money ann 5 100", "shout 8 {}", "drop everyone", "refuse 107",
                             "refuse 300 2", "withhold", "withhold 107 2"})
        EXPECT_TRUE(control.perform(QString::fromLatin1(line)).startsWith("fail: ")) << line;
    EXPECT_EQ(control.perform(QStringLiteral("money nobody 5")), "fail: no account nobody");
    // The star stands for the connected players, and this test launches no client.
    EXPECT_EQ(control.perform(QStringLiteral("money * 5")), "fail: no player is connected");
}
