#include "WebFixture.h"

namespace {
class ConfigurationTest : public WebFixture {};

class UntrustedPortalTest : public WebFixture {
protected:
    UntrustedPortalTest() : WebFixture(false) {}
};

using Behaviour = PracticeWebPortal::Behaviour;
}  // namespace

TEST_F(ConfigurationTest, AHostThatNeverGivesAConfigurationIsTried401TimesThenThePlayerIsTold)
{
    for (const Behaviour behaviour : {Behaviour::Refuse, Behaviour::Html}) {
        portal.setBehaviour(QStringLiteral("/config.json"), behaviour);
        HttpRequest::Instance().timewait = 0;
        channel.attempts = 0;
        quits = 0;
        notices.messages.clear();
        channel.ConnectServer();
        ASSERT_TRUE(settle([&] { return !notices.messages.isEmpty(); }, 60000));
        idle(Seconds(1));

        EXPECT_EQ(channel.attempts, 401);
        EXPECT_EQ(shell.configurationsSeen, 0);
        ASSERT_EQ(notices.messages.size(), 1);
        EXPECT_EQ(notices.messages[0].title, "Thông Báo");
        EXPECT_EQ(notices.messages[0].text, "Không kết nối được server. \n Vui lòng kiểm tra lại wifi hoặc 3G! ");
        EXPECT_EQ(notices.messages[0].button, "Đồng ý");
        EXPECT_EQ(quits, 0);
        notices.messages[0].action();
        EXPECT_EQ(quits, 1);
    }
}

TEST_F(ConfigurationTest, AConfigurationAfterFailuresStartsTheCountAfresh)
{
    portal.setBehaviour(QStringLiteral("/config.json"), Behaviour::Refuse);
    channel.ConnectServer();
    ASSERT_TRUE(settle([&] { return channel.attempts >= 300; }));
    portal.setBehaviour(QStringLiteral("/config.json"), Behaviour::Answer);
    ASSERT_TRUE(settle([&] { return shell.configurationsSeen == 1; }));
    EXPECT_EQ(HttpRequest::Instance().timewait, 0);
    EXPECT_TRUE(notices.messages.isEmpty());
}

TEST_F(ConfigurationTest, TargetsWithoutAnAddressNeverReachAHost)
{
    ShellState::typeConfigGame = TypeconfigGame::OSKEL;
    HttpRequest::Instance().timewait = HttpRequest::configurationRetries - 1;
    channel.ConnectServer();
    ASSERT_TRUE(settle([&] { return !notices.messages.isEmpty(); }));
    EXPECT_EQ(channel.attempts, 2);
    EXPECT_EQ(notices.versionLabel, "-DEV-DEV");
    EXPECT_EQ(portal.count(QStringLiteral("/config.json")), 0);
}

TEST_F(UntrustedPortalTest, ACertificateThatDoesNotValidateIsRefused)
{
    LogLines log;
    HttpRequest::Instance().timewait = HttpRequest::configurationRetries;
    channel.ConnectServer();
    ASSERT_TRUE(settle([&] { return !notices.messages.isEmpty(); }));
    EXPECT_FALSE(HttpRequest::inforServerConfig);
    EXPECT_EQ(portal.count(QStringLiteral("/config.json")), 0);
    EXPECT_GE(log.count(QStringLiteral("TLS refused")), 1) << log.all().toStdString();
}
