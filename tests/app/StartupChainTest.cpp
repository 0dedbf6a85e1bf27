/*
 * Checks the order in which a start runs: token, version, then either an automatic login or the
 * login screen. The portal or the game server is told to withhold or fail one reply, and the tests
 * watch which screen appears and how many login requests go out. Tests about automatic login first
 * play once to leave an account stored, then launch again as the restart. Since that first play
 * also logs in, they compare counts with an earlier reading or allow for it.
 */
#include "AppFixture.h"
#include "LastLogin.h"
#include "SettingsStore.h"

#include <cctype>
#include <string>

namespace {
class StartupChain : public AppFixture {};

}  // namespace

TEST_F(StartupChain, WithNothingStoredTheChainEndsOnTheLoginScreenWithTheVersionAndTheHotline)
{
    launch();
    ASSERT_TRUE(settleShown(QStringLiteral("LoginCanvas")));
    ASSERT_TRUE(settle([&] { return !text("version").isEmpty(); }));
    EXPECT_EQ(text("version"), "HALVEX - " + GameBase::clientVersion + " - PZ");
    EXPECT_TRUE(find(QStringLiteral("hotline"))->isVisible());
    EXPECT_EQ(find<Label>(QStringLiteral("hotline_number"))->text(), GameBase::hotline);
    // A pause before counting, so that a login started late by mistake would still be caught.
    idle(1s);
    EXPECT_EQ(authRequests(), 0);
    EXPECT_TRUE(find(QStringLiteral("quick_play"))->isVisible()) << "the portal's version is out of review";
}

TEST_F(StartupChain, AWithheldTokenHoldsTheChainAndARefusedOneStillReachesTheLoginScreen)
{
    site.web().setBehaviour(QStringLiteral("/api/initialize"), PracticeWebPortal::Behaviour::Withhold);
    launch();
    idle(3s);
    EXPECT_FALSE(shown(QStringLiteral("LoginCanvas")));
    // The version is asked for only after the token's reply, so a held token leaves this count at
    // zero.
    EXPECT_EQ(site.web().count(QStringLiteral("/api/version_cfg")), 0);
    // Set before the release, so a further token request would be answered and not held again.
    site.web().setBehaviour(QStringLiteral("/api/initialize"), PracticeWebPortal::Behaviour::Answer);
    site.web().releaseWithheld();
    ASSERT_TRUE(settleShown(QStringLiteral("LoginCanvas")));

    site.web().setBehaviour(QStringLiteral("/api/initialize"), PracticeWebPortal::Behaviour::Fail500);
    launch();
    ASSERT_TRUE(settle([&] {
        // The instance is tested first, as the toast may not exist yet while the app is starting.
        return UIToast::instance() && UIToast::instance()->message->text() == "Yêu cầu token từ server không thành công";
    }));
    ASSERT_TRUE(settleShown(QStringLiteral("LoginCanvas")));
}

TEST_F(StartupChain, AWithheldVersionReplyHoldsTheAutomaticLoginUntilItArrives)
{
    launch();
    playQuickAsNewDevice(QStringLiteral("Bầu Trời"), 1);
    if (!secretsOutliveTheApp())
        GTEST_SKIP() << "a restart keeps the password only with a secret service";
    site.web().setBehaviour(QStringLiteral("/api/version_cfg"), PracticeWebPortal::Behaviour::Withhold);
    // Read after the first play's login, so the restart is measured by the difference alone.
    const int before = authRequests();
    launch();
    idle(3s);
    EXPECT_FALSE(shown(QStringLiteral("LoginCanvas"))) << "an account is stored: the login screen stays away";
    EXPECT_EQ(authRequests(), before);
    site.web().setBehaviour(QStringLiteral("/api/version_cfg"), PracticeWebPortal::Behaviour::Answer);
    site.web().releaseWithheld();
    ASSERT_TRUE(settleShown(QStringLiteral("mainLobiesCanvas")));
    // Exactly one more: the late version reply starts the login once.
    EXPECT_EQ(authRequests(), before + 1);
}

TEST_F(StartupChain, AnAutomaticLoginThatGetsNoReplyBringsTheLoginScreen)
{
    launch();
    playQuickAsNewDevice(QStringLiteral("Bầu Trời"), 1);
    if (!secretsOutliveTheApp())
        GTEST_SKIP() << "a restart keeps the password only with a secret service";
    site.game().game().script(authCode, {.withhold = true});
    launch();
    // One request from the quick play and one from the restart. Reaching two shows that the
    // automatic login is out and now waits for its withheld reply.
    ASSERT_TRUE(settle([&] { return authRequests() == 2; }));
    EXPECT_FALSE(shown(QStringLiteral("LoginCanvas")));
    // This wait lasts until the app's own login time-out has run out, hence settleWithheld and not
    // settle.
    ASSERT_TRUE(settleWithheld([&] { return shown(QStringLiteral("LoginCanvas")); }))
        << "once the login's time-out has run out";
    EXPECT_FALSE(shown(QStringLiteral("mainLobiesCanvas")));
}

TEST_F(StartupChain, ALoginAnsweredTooLateForTheAppIsFollowedByAnotherThatTheAppLivesThrough)
{
    launch();
    playQuickAsNewDevice(QStringLiteral("Bầu Trời"), 1);
    if (!secretsOutliveTheApp())
        GTEST_SKIP() << "a restart keeps the password only with a secret service";
    // The portal opens the first session of the restart, but its answer never reaches the app in time:
    // the app gives up, logs in again on the same connection, and that login ends the first session.
    GameServer& server = site.game().game();
    // Keeps the server's real handler before it is replaced, so the wrapper below can still carry
    // out logins.
    const GameServer::Handler login = server.handler(authCode);
    int logins = 0;
    server.handle(authCode, [&](const PortalRequest& request) {
        // The real login runs even when its reply is held back, so the server does open a session
        // the app never hears of. The counter goes up before the comparison: the first login gives
        // 1 and is withheld, the second gives 2 and is answered.
        ScriptedReply reply = login(request);
        reply.withhold = ++logins == 1;
        return reply;
    });
    launch();
    ASSERT_TRUE(settle([&] { return logins >= 1; }));
    ASSERT_TRUE(settleWithheld([&] { return logins >= 2; })) << "the app logs in again once the first login ran out";
    ASSERT_TRUE(settleShown(QStringLiteral("mainLobiesCanvas"))) << "the second login's answer is taken";
    EXPECT_EQ(text("me_name"), "Bầu Trời");
    // Time for the end of the first session to do harm: it must neither close the shared
    // connection nor cause a third login.
    idle(5s);
    EXPECT_TRUE(shown(QStringLiteral("mainLobiesCanvas"))) << "the connection the second login came on stays";
    EXPECT_EQ(logins, 2);
}

namespace {
/// One start with something stored: whether it logs in by itself.
struct StoredStart {
    const char* what;
    qint64 autoLogin;  // -1: not stored
    LoginType loginType;
    // False removes the stored password but leaves the name in the settings.
    bool password;
    bool logsIn;
};

/// The case's own words, not the bytes of the struct, where a test's parameter is printed.
void PrintTo(const StoredStart& start, std::ostream* out) { *out << start.what; }

class AutomaticLogin : public AppFixture, public ::testing::WithParamInterface<StoredStart> {};
}  // namespace

TEST_P(AutomaticLogin, FollowsTheStoredSwitchTypeAndPair)
{
    const StoredStart& start = GetParam();
    launch();
    playQuickAsNewDevice(QStringLiteral("Bầu Trời"), 1);
    // Copied while the session is still there, since the app is stopped before the name is written
    // back.
    const QString account = ZODIR::me->username;
    if (!secretsOutliveTheApp())
        GTEST_SKIP() << "a restart keeps the password only with a secret service";
    // The app is down before its files are changed, so it cannot write its own values over the
    // case's.
    stop();
    {
        // What a previous start left, written as the app writes it.
        SettingsStore settings(clientDir.filePath(QStringLiteral("settings.json")));
        CredentialStore credentials(clientDir.path());
        LastLogin last(settings, credentials);
        if (!start.password)
            last.forgetAccount();
        // Written after forgetAccount, so the name is present in each case even if that call
        // removes it too.
        settings.setString(QStringLiteral("username"), account);
        // An absent key is a case of its own and differs from a stored 0: absent still logs in, 0
        // does not.
        if (start.autoLogin < 0)
            settings.deleteKey(QStringLiteral("autoLogin"));
        else
            settings.setInt(QStringLiteral("autoLogin"), start.autoLogin);
        settings.setInt(QStringLiteral("loginType"), static_cast<qint64>(start.loginType));
        // Lets anything the stores have queued run while they still exist.
        QCoreApplication::processEvents();
    }
    const int before = authRequests();
    launch();
    if (start.logsIn) {
        ASSERT_TRUE(settleShown(QStringLiteral("mainLobiesCanvas"))) << start.what;
        EXPECT_EQ(authRequests(), before + 1);
    } else {
        ASSERT_TRUE(settleShown(QStringLiteral("LoginCanvas"))) << start.what;
        // The login screen alone does not prove that no login was sent, so the count is read after
        // a pause.
        idle(2s);
        EXPECT_EQ(authRequests(), before) << start.what;
    }
}

// The first case logs in, and each of the others changes one field of it: an absent switch still
// logs in, while a switch at 0, a missing password or another login type leads to the login
// screen.
INSTANTIATE_TEST_SUITE_P(
    Stored, AutomaticLogin,
    ::testing::Values(StoredStart{"account pair, switch on", 1, LoginType::USER_PASS, true, true},
                      StoredStart{"account pair, switch absent reads as on", -1, LoginType::USER_PASS, true, true},
                      StoredStart{"switch off", 0, LoginType::USER_PASS, true, false},
                      StoredStart{"a name without its password", 1, LoginType::USER_PASS, false, false},
                      StoredStart{"a social login without its pair", 1, LoginType::FACEBOOK, true, false},
                      StoredStart{"a type with no stored pair of its own", 1, LoginType::QUICK_LOGIN, true, false}),
    [](const ::testing::TestParamInfo<StoredStart>& info) {
        // GoogleTest accepts only letters, digits and underscores in these names and needs them
        // unique, so everything else is dropped: "switch off" becomes "switchoff".
        std::string name;
        for (const char* c = info.param.what; *c; ++c)
            if (std::isalnum(static_cast<unsigned char>(*c)))
                name += *c;
        return name;
    });
