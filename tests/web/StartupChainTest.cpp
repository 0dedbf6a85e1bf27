#include "WebFixture.h"

namespace {
class StartupChainTest : public WebFixture {};
}  // namespace

TEST_F(StartupChainTest, ConfigurationTokenAndVersionLeadToTheAutomaticLoginCheck)
{
    double tokenAskedAt = -1;
    channel.ConnectServer();
    ASSERT_TRUE(settle([&] {
        if (tokenAskedAt < 0 && portal.count(QStringLiteral("/api/initialize")) > 0)
            tokenAskedAt = engine->clock().time();
        return shell.autoLoginChecked && shell.locationStatus.has_value();
    }));

    ASSERT_TRUE(HttpRequest::inforServerConfig);
    EXPECT_EQ(HttpRequest::inforServerConfig->host2, "127.0.0.1");
    EXPECT_EQ(channel.base, QStringLiteral("https://127.0.0.1:%1/api/").arg(portal.port()));
    EXPECT_EQ(HttpRequest::url_initialize, channel.base + "initialize");
    EXPECT_EQ(ShellState::urlpm, portal.apiBase().toString() + "payment");
    EXPECT_EQ(ShellState::videoad_unit_id, "practice-rewarded-video");
    EXPECT_EQ(HttpRequest::Instance().timewait, 0);
    EXPECT_GE(tokenAskedAt - shell.configuredAt, 0.1 - 1e-9);

    EXPECT_EQ(shell.tokenStatus, WarpResponseResultCode::SUCCESS);
    EXPECT_TRUE(portal.isToken(GameBase::apiToken));
    EXPECT_EQ(shell.versionStatus, WarpResponseResultCode::SUCCESS);
    EXPECT_EQ(GameBase::hotline, "1900 6868");
    EXPECT_FALSE(GameBase::underRev);
    EXPECT_FALSE(GameBase::needUpdateToPlay);
    EXPECT_EQ(shell.locationStatus, WarpResponseResultCode::SUCCESS);
    EXPECT_TRUE(shell.atHome);
    EXPECT_FALSE(CachingPlayerPrefs::getInstance().Get(QStringLiteral("ConfigurationData")).isEmpty());
    EXPECT_EQ(settings.getString(QStringLiteral("versionConfig")),
              CachingPlayerPrefs::getInstance().Get(QStringLiteral("GetVersionConfigure")));

    // Once cached, the version configuration is applied without asking again.
    shell.autoLoginChecked = false;
    HttpRequest::Instance().GetVersionConfigureCaching();
    EXPECT_TRUE(shell.autoLoginChecked);
    EXPECT_EQ(portal.count(QStringLiteral("/api/version_cfg")), 1);
}

TEST_F(StartupChainTest, TheTokenReplyRefusesOrAsksForAnUpdate)
{
    const struct {
        int status;
        bool toast, update;
    } cases[] = {{1, true, false}, {2, false, true}};
    channel.base = portal.apiBase().toString() + "api/";
    for (const auto& [status, toast, update] : cases) {
        portal.setTokenStatus(status);
        GameBase::apiToken = QStringLiteral("earlier");
        UIToast::Hide();
        UIToast::instance()->message->setText({});
        channel.isUpdate = false;
        shell.tokenStatus.reset();
        shell.runsVersionCheck = false;
        HttpRequest::Instance().GetApiToken();
        ASSERT_TRUE(settle([&] { return shell.tokenStatus.has_value(); }));
        EXPECT_EQ(shell.tokenStatus, WarpResponseResultCode::SUCCESS);
        EXPECT_EQ(GameBase::apiToken, "earlier");
        EXPECT_EQ(channel.isUpdate, update);
        EXPECT_EQ(toastText(), toast ? "Máy chủ đang bảo trì, vui lòng quay lại sau" : "") << status;
        if (toast) {
            EXPECT_EQ(UIToast::instance()->icon->source(), UIToast::ToastIcon(UIToast::ToastType::Warning));
        }
    }
    // A refusal of the request itself is a failure; the kept token goes with it.
    GameBase::api_secret = QStringLiteral("not the secret");
    shell.tokenStatus.reset();
    HttpRequest::Instance().GetApiToken();
    ASSERT_TRUE(settle([&] { return shell.tokenStatus.has_value(); }));
    GameBase::api_secret = GameBase::practiceApiSecret;
    EXPECT_EQ(shell.tokenStatus, WarpResponseResultCode::BAD_REQUEST);
}

TEST_F(StartupChainTest, ALookupAbroadSwitchesReviewModeOn)
{
    const struct {
        const char* country;
        bool home;
    } cases[] = {{"VN", true}, {"US", false}};
    for (const auto& [country, home] : cases) {
        portal.setCountry(QString::fromLatin1(country));
        GameBase::underRev = false;
        shell.locationStatus.reset();
        engine->scheduler().start(owner, HttpRequest::Instance().CheckLocation());
        ASSERT_TRUE(settle([&] { return shell.locationStatus.has_value(); }));
        EXPECT_EQ(shell.locationStatus, WarpResponseResultCode::SUCCESS);
        EXPECT_EQ(shell.atHome, home) << country;
        EXPECT_EQ(GameBase::underRev, !home) << country;
    }
    portal.setBehaviour(QStringLiteral("/location"), PracticeWebPortal::Behaviour::Fail500);
    GameBase::underRev = false;
    shell.locationStatus.reset();
    engine->scheduler().start(owner, HttpRequest::Instance().CheckLocation());
    ASSERT_TRUE(settle([&] { return shell.locationStatus.has_value(); }));
    EXPECT_EQ(shell.locationStatus, WarpResponseResultCode::BAD_REQUEST);
    EXPECT_FALSE(GameBase::underRev);
}
