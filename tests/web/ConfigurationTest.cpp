#include "WebFixture.h"

namespace {
class ConfigurationTest : public WebFixture {};

class UntrustedPortalTest : public WebFixture {
protected:
    UntrustedPortalTest() : WebFixture(false) {}
};

using Behaviour = PracticeWebPortal::Behaviour;
}  // namespace

TEST_F(ConfigurationTest, AnUnreachableHostIsTried401TimesThenThePlayerIsTold)
{
    ASSERT_TRUE(portal.refuseConnections(true));
    channel.ConnectServer();
    ASSERT_TRUE(settle([&] { return !message().TitleText.isEmpty(); }, 120000));
    const auto shown = message();
    ASSERT_TRUE(settle([&] { return find<Label>("message_title")->text() == "THÔNG BÁO"; }));
    forgetMessage();
    idle(Seconds(1));

    EXPECT_EQ(channel.attempts, 401);
    EXPECT_EQ(shell.configurationsSeen, 0);
    EXPECT_TRUE(message().TitleText.isEmpty()) << "shown once only";
    EXPECT_EQ(shown.TitleText, "Thông Báo");
    EXPECT_EQ(shown.ContentText, "Không kết nối được server. \n Vui lòng kiểm tra lại wifi hoặc 3G! ");
    EXPECT_EQ(shown.Button1Text, "Đồng ý");
    EXPECT_TRUE(shown.Button1Action) << "its button quits";
}

TEST_F(ConfigurationTest, RetriesWaitOnTheClockFromHalfASecondDoublingToEight)
{
    ASSERT_TRUE(portal.refuseConnections(true));
    QList<double> failed, started;
    QStringList reasons;
    const Lifetime listening;
    HttpRequest::OnServerConfigRetrying.subscribe(listening, [&](const QString& why) {
        failed << engine->clock().realTime();
        reasons << why;
    });
    channel.ConnectServer();
    for (int attempt = 2; attempt <= 7; ++attempt) {
        ASSERT_TRUE(settle([&] { return channel.attempts == attempt; })) << attempt;
        started << engine->clock().realTime();
    }
    const QList<double> pauses{0.5, 1, 2, 4, 8, 8};
    for (qsizetype i = 0; i < pauses.size(); ++i)
        EXPECT_NEAR(started[i] - failed[i], pauses[i], 0.05) << "before attempt " << i + 2;
    EXPECT_FALSE(reasons.value(0).isEmpty()) << "the loading scene is told why it waits";
}

TEST_F(ConfigurationTest, AnErrorPageOrAClosedConnectionCountsAsNoConfiguration)
{
    // Each of them, one attempt before the bound: the next failure is the last.
    for (const Behaviour behaviour : {Behaviour::Html, Behaviour::Fail500, Behaviour::Refuse}) {
        portal.setBehaviour(QStringLiteral("/config.json"), behaviour);
        HttpRequest::Instance().timewait = HttpRequest::configurationRetries - 1;
        channel.attempts = 0;
        forgetMessage();
        channel.ConnectServer();
        ASSERT_TRUE(settle([&] { return !message().TitleText.isEmpty(); }));
        EXPECT_EQ(channel.attempts, 2) << int(behaviour);
        EXPECT_FALSE(HttpRequest::inforServerConfig);
    }
    EXPECT_EQ(shell.configurationsSeen, 0);
}

TEST_F(ConfigurationTest, AConfigurationAfterFailuresStartsTheCountAfresh)
{
    ASSERT_TRUE(portal.refuseConnections(true));
    channel.ConnectServer();
    ASSERT_TRUE(settle([&] { return channel.attempts >= 300; }, 120000));
    ASSERT_TRUE(portal.refuseConnections(false));
    ASSERT_TRUE(settle([&] { return shell.configurationsSeen == 1; }));
    EXPECT_EQ(HttpRequest::Instance().timewait, 0);
    EXPECT_TRUE(message().TitleText.isEmpty());
}

TEST_F(ConfigurationTest, TargetsWithoutAnAddressNeverReachAHost)
{
    ShellState::typeConfigGame = TypeconfigGame::OSKEL;
    const QString label = find<Label>("version_label")->text();
    HttpRequest::Instance().timewait = HttpRequest::configurationRetries - 1;
    channel.ConnectServer();
    ASSERT_TRUE(settle([&] { return !message().TitleText.isEmpty(); }));
    EXPECT_EQ(channel.attempts, 2);
    EXPECT_EQ(find<Label>("version_label")->text(), label + "-DEV-DEV");
    EXPECT_EQ(portal.count(QStringLiteral("/config.json")), 0);
}

TEST_F(UntrustedPortalTest, ACertificateThatDoesNotValidateIsRefused)
{
    LogCapture log;
    HttpRequest::Instance().timewait = HttpRequest::configurationRetries;
    channel.ConnectServer();
    ASSERT_TRUE(settle([&] { return !message().TitleText.isEmpty(); }));
    EXPECT_FALSE(HttpRequest::inforServerConfig);
    EXPECT_EQ(portal.count(QStringLiteral("/config.json")), 0);
    EXPECT_GE(log.count(QStringLiteral("TLS refused")), 1) << log.all().toStdString();
}
