/*
 * Runs the login request builders against a client whose link records the frames, and reads codes
 * and payloads back from them. The builders are static and draw on shared state: the stored last
 * login, the current user in ShellState and the login type in SessionState. SetUp therefore has to
 * point them at this fixture's objects before a request is built, and TearDown clears them again
 * so that nothing leaks into the next test.
 */
#include "CredentialStore.h"
#include "GameBase.h"
#include "KivoMessagePack.h"
#include "LastLogin.h"
#include "NetFixture.h"
#include "SessionState.h"
#include "SettingsStore.h"
#include "ShellState.h"
#include "WarpClient.h"
#include "WarpFrames.h"
#include "requests/WarpRequest.h"

#include <QJsonDocument>
#include <QJsonObject>
#include <QTemporaryDir>

namespace {
/// The login builders against a client without a network, with a stored last login.
class LoginBuilderTest : public ClockFixture {
protected:
    // Declared first, hence destroyed last: the stores below are given paths in it.
    QTemporaryDir dir;
    SettingsStore settings{dir.filePath(QStringLiteral("settings.json"))};
    CredentialStore credentials{dir.path()};
    LastLogin lastLogin{settings, credentials};
    RecordingLink link;
    RecordedFeedback feedback;
    WarpClient client{scheduler, link, feedback};

    void SetUp() override
    {
        WarpRequest::setLastLogin(&lastLogin);
        ShellState::me = std::make_shared<UserData>();
    }
    void TearDown() override
    {
        // The static pointer has to go before the lastLogin member it points to is destroyed.
        WarpRequest::setLastLogin(nullptr);
        ShellState::me.reset();
        SessionState::loginType = LoginType::NONE;
    }
    void remember(const QString& name, const QString& secret, const QString& fbId = {}, const QString& token = {})
    {
        UserData stored;
        stored.username = name;
        stored.password = secret;
        stored.faceBookId = fbId;
        stored.facebookAccessToken = token;
        lastLogin.remember(stored);
    }
    /// The request codes on the wire, in order.
    QList<int> codes() const
    {
        QList<int> out;
        // The code is the second byte. Without the cast a code above 127 would turn negative where
        // char is signed.
        for (const QByteArray& frame : link.frames)
            out << quint8(frame[1]);
        return out;
    }
    QJsonObject payloadOf(qsizetype index) const
    {
        QString failure;
        // Skips the request header, leaving MessagePack that holds the payload as JSON text.
        const QByteArray payload = link.frames[index].mid(WarpFrames::requestHeaderSize);
        const auto text = KivoMessagePack::unpackText(payload, failure);
        return QJsonDocument::fromJson(text.value_or("").toByteArray()).object();
    }
};
}  // namespace

TEST_F(LoginBuilderTest, AnAccountLoginTakesOnlyTheMissingCredentialsFromTheStore)
{
    WarpRequest::Login(LoginType::USER_PASS);
    EXPECT_TRUE(link.frames.isEmpty()) << "nothing stored, nothing typed: nothing is sent";
    // The type is set even though no frame went out.
    EXPECT_EQ(SessionState::loginType, LoginType::USER_PASS);

    remember(QStringLiteral("lan"), QStringLiteral("mật khẩu cũ"));
    // Only the name is typed, so the password is left to the store.
    ShellState::me->username = QStringLiteral("minh");
    WarpRequest::Login(LoginType::USER_PASS);
    ASSERT_EQ(codes(), QList<int>{1});
    const QJsonObject login = payloadOf(0);
    EXPECT_EQ(login["loginType"].toInt(), 1);
    EXPECT_EQ(login["username"].toString(), "minh") << "what the player typed wins";
    EXPECT_EQ(login["password"].toString(), "mật khẩu cũ");
    EXPECT_EQ(login["apiKey"].toString(), GameBase::api_key);
    EXPECT_EQ(login["sessionId"].toString(), "0");

    WarpRequest::Login(LoginType::USER_PASS);
    EXPECT_EQ(codes().size(), 1) << "a second login waits for the reply to the first";
}

TEST_F(LoginBuilderTest, TheStoreIsAskedForTheLastLoginOnlyWhenAnAccountIsKept)
{
    // Held, the store answers nothing until released: a read that finishes meanwhile asked it nothing.
    credentials.hold();
    Lifetime owner;
    scheduler.start(owner, lastLogin.load());
    EXPECT_TRUE(lastLogin.isLoaded()) << "nothing kept: nothing to read";
    EXPECT_TRUE(lastLogin.password().isEmpty());
    EXPECT_TRUE(lastLogin.accessToken().isEmpty());

    // A store of its own each: one that found no secret service answers from memory, held or not.
    for (const QLatin1String key : {LastLogin::usernameKey, LastLogin::faceBookIdKey}) {
        SettingsStore kept{dir.filePath(QStringLiteral("%1.json").arg(key))};
        kept.setString(key, QStringLiteral("lan"));
        CredentialStore store{dir.filePath(key)};
        // Held before the load starts, so the read cannot finish early and isLoaded stays false
        // until the release.
        store.hold();
        LastLogin last{kept, store};
        scheduler.start(owner, last.load());
        step(3);
        EXPECT_FALSE(last.isLoaded()) << key.data() << " kept: its secret is read from the store";
        store.release();
        EXPECT_TRUE(settle([&] { return last.isLoaded(); })) << key.data();
    }
}

TEST_F(LoginBuilderTest, ASocialLoginForgetsTheStoredAccountEvenWhenItCannotBeSent)
{
    remember(QStringLiteral("lan"), QStringLiteral("pw"));
    WarpRequest::Login(LoginType::FACEBOOK);
    EXPECT_TRUE(link.frames.isEmpty()) << "no social account: nothing is sent";
    EXPECT_EQ(SessionState::loginType, LoginType::FACEBOOK);
    EXPECT_TRUE(lastLogin.username().isEmpty());
    EXPECT_TRUE(lastLogin.password().isEmpty());

    // No name or password this time, only the social account. The unsent attempt above must not
    // count as a pending login, or this one would be held back.
    remember({}, {}, QStringLiteral("fb-77"), QStringLiteral("fb-token"));
    WarpRequest::Login(LoginType::FACEBOOK);
    ASSERT_EQ(codes(), QList<int>{1});
    EXPECT_EQ(payloadOf(0)["fbId"].toString(), "fb-77");
    EXPECT_EQ(payloadOf(0)["fbToken"].toString(), "fb-token");
}

TEST_F(LoginBuilderTest, AQuickLoginCarriesTheDeviceButNoCredentials)
{
    remember(QStringLiteral("lan"), QStringLiteral("pw"));
    // 258 is 0x0102, which tells the byte order apart: the frame carries it high byte first at
    // offsets 2 to 5, while the payload holds it as decimal text.
    client.sessionId = 258;
    WarpRequest::Login(LoginType::QUICK_LOGIN);
    ASSERT_EQ(codes(), QList<int>{1});
    const QJsonObject login = payloadOf(0);
    EXPECT_EQ(login["loginType"].toInt(), 5);
    EXPECT_TRUE(login["username"].toString().isEmpty());
    EXPECT_TRUE(login["password"].toString().isEmpty());
    EXPECT_EQ(login["client_version"].toString(), GameBase::clientVersion);
    EXPECT_EQ(login["platform"].toString(), GameBase::platform);
    EXPECT_EQ(login["sessionId"].toString(), "258");
    EXPECT_EQ(link.frames[0].mid(2, 4), QByteArray::fromHex("00000102")) << "the session goes in every frame";
}

TEST_F(LoginBuilderTest, LogoutAndKeepAliveCarryAnEmptyObjectAndAreNeverHeldBack)
{
    // Three rounds without a reply in between: a request that waited for its answer would show up
    // only once.
    for (int i = 0; i < 3; ++i) {
        WarpRequest::Logout();
        WarpRequest::SendKeepAlive();
    }
    EXPECT_EQ(codes(), (QList<int>{4, 30, 4, 30, 4, 30}));
    // a2 opens a two-byte MessagePack string and 7b 7d is {}, so the payload is JSON text and not
    // a MessagePack map.
    for (const QByteArray& frame : link.frames)
        EXPECT_EQ(frame.mid(WarpFrames::requestHeaderSize).toHex(), "a27b7d");
    EXPECT_EQ(WarpRequest::BuildNonParamsRequest().toHex(), "a27b7d");
    EXPECT_FALSE(client.timeOuts().IsWorking(QStringLiteral("SIGNOUT")));
}

TEST_F(LoginBuilderTest, TheWebPageRequestsWaitForTheirDefaultTimeOut)
{
    WarpRequest::SendMessageUrlWebView();
    WarpRequest::SendMessageLostPass();
    // Both go out without a reply in between, so the first does not hold back the second.
    EXPECT_EQ(codes(), (QList<int>{112, 113}));
    EXPECT_TRUE(client.timeOuts().IsWorking(QStringLiteral("URL_LOSTPASS")));
    // No reply is fed in, so only time ends the wait, and 5.1 s has to be past the default
    // time-out.
    run(5.1s);
    EXPECT_FALSE(client.timeOuts().IsWorking(QStringLiteral("URL_LOSTPASS")));
}
