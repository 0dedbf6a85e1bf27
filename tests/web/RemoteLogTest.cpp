#include "WebFixture.h"

#include "SceneManager.h"
#include "widgets/Button.h"

#include <QFile>
#include <QLocale>
#include <QTemporaryDir>

namespace {
class RemoteLogTest : public WebFixture {
protected:
    RemoteLogTest()
    {
        InforServerConfig configuration;
        configuration.useLog = true;
        configuration.httpLog = portal.errorLogUrl().toString();
        HttpRequest::inforServerConfig = configuration;
        HandleMessageLog::URL = configuration.httpLog;
    }
    HandleMessageLog& log() { return *HandleMessageLog::instance(); }
    const QString date = QLocale().toString(QDateTime(QDate(2026, 1, 28), QTime(20, 15)), QLocale::ShortFormat);
};
}  // namespace

TEST_F(RemoteLogTest, AnEntryCarriesTheUserTheMethodTheErrorAndTheDate)
{
    ASSERT_TRUE(HandleMessageLog::instance());
    log().Send("IAuthCheckDevice()", "HTTP 500 on /api/auth/check_device");
    ASSERT_TRUE(settle([&] { return portal.errorLog().size() == 1; }));
    ShellState::me = std::make_shared<UserData>();
    ShellState::me->username = "minhkhoi";
    log().Send("IRegisterQuick()", "no reply");
    ASSERT_TRUE(settle([&] { return portal.errorLog().size() == 2; }));

    EXPECT_EQ(portal.errorLog()[0].use, "");
    EXPECT_EQ(portal.errorLog()[0].method, "IAuthCheckDevice()");
    EXPECT_EQ(portal.errorLog()[0].mess, "HTTP 500 on /api/auth/check_device");
    EXPECT_EQ(portal.errorLog()[0].date, date);
    EXPECT_EQ(portal.received().last().body,
              HttpTransport::encodeForm({{"use", "minhkhoi"}, {"method", "IRegisterQuick()"}, {"mess", "no reply"},
                                         {"date", date}}));
}

TEST_F(RemoteLogTest, NothingIsSentWhileTheConfigurationKeepsTheLogOff)
{
    LogCapture lines;
    HttpRequest::inforServerConfig->useLog = false;
    log().Send("IAuthCheckDevice()", "off");
    HttpRequest::inforServerConfig.reset();
    log().Send("IAuthCheckDevice()", "no configuration");
    idle(Seconds(0.5));
    EXPECT_EQ(portal.count("/log"), 0);

    // Switched on but never addressed: the post fails here and only says so.
    HttpRequest::inforServerConfig = InforServerConfig{};
    HttpRequest::inforServerConfig->useLog = true;
    HandleMessageLog::URL.clear();
    log().Send("IAuthCheckDevice()", "unaddressed");
    ASSERT_TRUE(settle([&] { return lines.count("no reply") > 0; }));
    EXPECT_EQ(portal.count("/log"), 0);
}

TEST_F(RemoteLogTest, AFailedDeviceCheckIsReportedWithItsCodeAndPathAlone)
{
    HttpRequest::Services services = HttpRequest::services();
    services.deviceCheckPhrase = "not the phrase";
    HttpRequest::setServices(services);
    channel.base = portal.apiBase().toString() + "api/";
    HttpRequest::SetAllVarialbe();
    bool acted = false;
    complete(HttpRequest::Instance().IAuthCheckDevice([&] { acted = true; }));
    ASSERT_TRUE(settle([&] { return portal.errorLog().size() == 1; }));
    EXPECT_FALSE(acted);
    EXPECT_FALSE(shell.loginUser);
    EXPECT_EQ(portal.errorLog()[0].method, "IAuthCheckDevice()");
    EXPECT_EQ(portal.errorLog()[0].mess, "HTTP 401 on /api/auth/check_device");
}

TEST_F(RemoteLogTest, TheTesterPanelLeadsBackToTheDeveloperScreenAndKeepsItOpen)
{
    QTemporaryDir dir;
    const QString document = dir.filePath("DeveloperSetting.qml");
    QFile file(document);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write("import QtQuick\nItem { objectName: \"developer_setting\" }\n");
    file.close();
    QQuickItem canvas(window->contentItem());
    SceneManager scenes(*engine, &canvas);
    scenes.registerScene("DeveloperSetting", QUrl::fromLocalFile(document));
    HttpRequest::Services services = HttpRequest::services();
    services.scenes = &scenes;
    HttpRequest::setServices(services);
    settings.setInt("SaveSetting", 1);

    auto* panel = find<UIAnimation>("message_log_panel");
    ASSERT_TRUE(panel);
    EXPECT_FALSE(panel->isVisible());
    log().ShowObj();
    ASSERT_TRUE(settle([&] { return panel->state() == UIAnimation::State::IsShow; }));
    find<Button>("back_setting_btn")->click();
    ASSERT_TRUE(settle([&] { return scenes.isLoaded("DeveloperSetting"); }));
    EXPECT_EQ(settings.getInt("SaveSetting", -1), 0);
}
