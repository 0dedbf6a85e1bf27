#include "WebFixture.h"

namespace {
class VersionConfigTest : public WebFixture {
protected:
    VersionConfigTest()
    {
        HttpRequest::OnGetVersionConfigureDone.subscribe(owner, [this](WarpResponseResultCode code) { raised << code; });
    }
    QList<WarpResponseResultCode> raised;
};

/// A version configuration for package `vn.halvex.client`, provider "PZ".
QString document(const char* supported, const char* currentVersions = "[]", const char* provider = "PZ")
{
    return QStringLiteral(R"({"data": {
        "provider_by_package": {"other.app": "XX", "vn.halvex.client": "%3"},
        "supported_versions": %1,
        "hotline": ["1900 1234", "1900 5678"],
        "download_urls": [{"provider_code": "PZ", "link": "https://dl/pz", "latest_version": "1.2.0",
                           "fanpage": "https://fb/pz", "current_versions": %2}]}})")
        .arg(QLatin1String(supported), QLatin1String(currentVersions), QLatin1String(provider));
}
}  // namespace

TEST_F(VersionConfigTest, TheGateAndReviewModeFollowTheClientsVersion)
{
    const struct {
        QString text;
        const char* client;
        bool needUpdate, underRev;
        const char* downloadURL;
    } cases[] = {
        {document(R"(["1.0.9"])"), "1.1.0", false, false, "https://dl/pz"},
        {document(R"(["1.0.9"])"), "1.0.8", true, false, "https://dl/pz"},
        {document("[]"), "1.1.0", true, false, "https://dl/pz"},
        {document(R"(["1.0.9", "1.2.0"])", R"(["1.1.0"])"), "1.1.0", false, true, "https://dl/pz"},
        // Another provider for this package: no download entry, so review mode ends and the links stay.
        {document(R"(["1.0.9"])", "[]", "QQ"), "1.1.0", false, false, "before"},
    };
    for (const auto& [text, client, needUpdate, underRev, downloadURL] : cases) {
        GameBase::clientVersion = QString::fromLatin1(client);
        GameBase::underRev = true;
        GameBase::downloadURL = "before";
        ASSERT_TRUE(HttpRequest::HandleGetVersionConfig(text)) << client;
        EXPECT_EQ(GameBase::needUpdateToPlay, needUpdate) << client;
        EXPECT_EQ(GameBase::underRev, underRev) << client;
        EXPECT_EQ(GameBase::downloadURL, downloadURL) << client;
        EXPECT_EQ(GameBase::hotline, "1900 1234");
        EXPECT_EQ(settings.getString("versionConfig"), text);
    }
    EXPECT_EQ(GameBase::providerCode, "QQ");
    ASSERT_TRUE(HttpRequest::HandleGetVersionConfig(R"({"data": {"provider_by_package": {"other.app": "XX"}}})"));
    EXPECT_EQ(GameBase::providerCode, "QQ");
}

TEST_F(VersionConfigTest, AnUnusableConfigurationChangesNothing)
{
    GameBase::hotline = "kept";
    for (const QString& text : {document(R"(["1.x"])"), QString(R"({"status": 0})"), QString("<html>"),
                                QString(R"({"data": {"download_urls": [{"provider_code": "PZ", "link": "x"}]}})")}) {
        EXPECT_FALSE(HttpRequest::HandleGetVersionConfig(text)) << text.toStdString();
        EXPECT_EQ(GameBase::hotline, "kept");
    }
    EXPECT_FALSE(settings.hasKey("versionConfig"));
}

TEST_F(VersionConfigTest, AFailedConfigurationFallsBackAndIsNotCached)
{
    ASSERT_TRUE(HttpRequest::HandleGetVersionConfig(document(R"(["1.0.0"])")));
    GameBase::hotline = "changed";
    auto& cache = CachingPlayerPrefs::getInstance();
    cache.Add("GetVersionConfigure", R"({"data": {"supported_versions": ["bad"]}})");
    HttpRequest::Instance().GetVersionConfigureCaching();
    EXPECT_EQ(raised, (QList<WarpResponseResultCode>{WarpResponseResultCode::BAD_REQUEST}));
    EXPECT_EQ(GameBase::hotline, "1900 1234");
    EXPECT_TRUE(cache.Get("GetVersionConfigure").isEmpty());
}

TEST_F(VersionConfigTest, AfterALogoutTheNoticeTakesThePlaceOfTheEventOnce)
{
    settings.setInt("logoutFromLobby", 1);
    GameBase::clientVersion = "1.1.0";
    ASSERT_TRUE(HttpRequest::Instance().FinishGetVersionConfigureCaching(document("[]", R"(["1.1.0"])")));
    EXPECT_TRUE(raised.isEmpty());
    EXPECT_EQ(shell.lobbyReloads, 1);
    EXPECT_TRUE(shell.quickPlayHidden);
    EXPECT_EQ(message().TitleText, "Thông Báo");
    EXPECT_EQ(message().ContentText, "Bạn vừa mới đăng xuất!\nVui lòng chờ vài giây để server kiểm tra lại dữ liệu rồi "
                                     "hãy đăng nhập nhé");
    EXPECT_EQ(message().Button1Text, "Đóng");
    EXPECT_EQ(settings.getInt("logoutFromLobby"), 0);

    HttpRequest::Instance().FinishGetVersionConfigureCaching(document("[]"));
    EXPECT_EQ(raised, (QList<WarpResponseResultCode>{WarpResponseResultCode::SUCCESS}));
}

TEST_F(VersionConfigTest, AFailedRequestRaisesNothingAndCachesNothing)
{
    channel.base = portal.apiBase().toString() + "api/";
    HttpRequest::SetAllVarialbe();
    portal.setBehaviour("/api/version_cfg", PracticeWebPortal::Behaviour::Fail500);
    LogCapture log;
    HttpRequest::Instance().GetVersionConfigureCaching();
    ASSERT_TRUE(settle([&] { return log.count("GetVersionConfigure failed") == 1; }));
    idle(Seconds(0.2));
    EXPECT_TRUE(raised.isEmpty());
    EXPECT_TRUE(CachingPlayerPrefs::getInstance().Get("GetVersionConfigure").isEmpty());
}
