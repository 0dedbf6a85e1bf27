#pragma once
#include "Settle.h"
#include "../ui/UiFixture.h"
#include "ConnectionShell.h"
#include "CredentialStore.h"
#include "HttpTransport.h"
#include "LastLogin.h"
#include "NetFixture.h"
#include "OldWarpChannel.h"
#include "PopupManager.h"
#include "PopupMessenger.h"
#include "PracticePortal.h"
#include "RemoteConfiguration.h"
#include "SessionState.h"
#include "SettingsStore.h"
#include "ShellState.h"
#include "UILogView.h"
#include "UIToast.h"
#include "WarpClient.h"
#include "requests/WarpRequest.h"

#include <QTemporaryDir>
#include <QTest>
#include <memory>

using namespace std::chrono_literals;

/// The remote configuration as the web layer would fetch it: one frame later.
class FakeConfiguration : public RemoteConfiguration {
public:
    /// What the next fetch brings; none keeps the configuration absent.
    std::optional<InforServerConfig> served;
    std::optional<InforServerConfig> arrived;
    int fetches = 0;

    const std::optional<InforServerConfig>& inforServerConfig() const override { return arrived; }
    Routine GetServerConfig(std::function<void()> finish) override { return fetch(std::move(finish)); }
    Routine IGetJsonBanner() override { return fetch({}); }

private:
    Routine fetch(std::function<void()> finish)
    {
        ++fetches;
        co_await nextFrame();
        arrived = served;
        if (finish)
            finish();
    }
};

/// The shell's side of the connection, recorded; it points the channel at the
/// configured host as the shell does.
class RecordingShell : public ConnectionShell {
public:
    FakeConfiguration* configuration = nullptr;
    bool loadingShown = false;
    int loadingShows = 0;
    QStringList calls;

    void CallbackHostRealtime() override
    {
        calls << "CallbackHostRealtime";
        if (configuration->arrived && OldWarpChannel::Channel)
            OldWarpChannel::Channel->ChangeInfoiServer(configuration->arrived->host2);
    }
    void LoadingCanvas(bool shown) override
    {
        loadingShown = shown;
        loadingShows += shown ? 1 : 0;
    }
    void UnLoadGameScene(bool goHome) override { calls << QStringLiteral("UnLoadGameScene %1").arg(goHome); }
    void reloadMainScene() override { calls << "reloadMainScene"; }
    void holdAutoLogin() override { calls << "holdAutoLogin"; }
    void hideLoadingLobby(bool delay) override { calls << QStringLiteral("hideLoadingLobby %1").arg(delay); }
};

/// The client and its channel in a scene with the message popup, the toast and
/// the log panel, against the practice portal on loopback, with one account.
class ChannelFixture : public UiFixture {
protected:
    static constexpr auto username = "minh";
    static constexpr auto password = "Ngựa-Ô k7#xqZ9";
    /// The part of it that a log line would show even with its letters escaped.
    static constexpr auto passwordTail = "k7#xqZ9";

    QTemporaryDir dir;
    PracticePortal portal{dir.filePath(QStringLiteral("portal")), 1000};
    SettingsStore settings{dir.filePath(QStringLiteral("client/settings.json"))};
    CredentialStore credentials{dir.filePath(QStringLiteral("client"))};
    LastLogin lastLogin{settings, credentials};
    FakeConfiguration configuration;
    RecordingShell shell;
    RecordedFeedback feedback;
    /// The page of the recovery's network check; none takes the network as up.
    QUrl reachability;
    std::unique_ptr<HttpTransport> http;
    std::unique_ptr<OldWarpChannel> channel;
    std::unique_ptr<WarpClient> client;
    Lifetime owner;

    /// What the login replies brought, in order.
    QList<WarpResponseResultCode> loginResults;
    QList<std::shared_ptr<RootUserData>> logins;
    QStringList loginTexts;

    void SetUp() override
    {
        portal.game().keepRequests(10000);
        ASSERT_TRUE(portal.start());
        ASSERT_TRUE(portal.accounts().create(username, QString::fromUtf8(password), "Minh", 125000));
        loadUi(R"(
PopupManager {
    popups: [ PopupObject { name: 1; sortingOrder: 120; popupTemplate: Component { PopupMessengerView {} } } ]
}
UIToastView {}
UILogViewPanel {}
)",
               "import QtQml");
        InforServerConfig config;
        config.host = config.host2 = QStringLiteral("127.0.0.1");
        config.portTcp = QString::number(portal.game().port());
        config.portWeb = QStringLiteral("8443");
        configuration.served = config;
        shell.configuration = &configuration;
    }

    void TearDown() override
    {
        client.reset();
        channel.reset();
        http.reset();
        WarpRequest::setLastLogin(nullptr);
        ShellState::me.reset();
        SessionState::sign.clear();
        SessionState::requestTypeLast = WarpRequestTypeCode::CURRENT_DAILY_LOGIN;
        SessionState::turnDataTemp.reset();
        OldWarpChannel::isLoggedAfterResume = false;
        OldWarpChannel::warp_host.clear();
        OldWarpChannel::warp_port = 8686;
    }

    /// Keeps an account login as the shell does after a successful one.
    void storeLogin(const QString& name, const QString& secret)
    {
        settings.setString(QStringLiteral("username"), name);
        const Completion<CredentialReply> written = credentials.write(owner, QStringLiteral("password"), secret);
        ASSERT_TRUE(waitForEvents([&] { return written.isReady(); }, 5000));
    }

    /// Makes the channel and the client as the app does, and starts the channel.
    void startClient()
    {
        http = std::make_unique<HttpTransport>(engine->scheduler());
        channel = std::make_unique<OldWarpChannel>(
            engine->scheduler(),
            OldWarpChannel::Services{&configuration, &shell, &lastLogin, &settings, http.get(), reachability});
        channel->recieveDelay = 0s;
        client = std::make_unique<WarpClient>(engine->scheduler(), *channel, feedback);
        WarpRequest::setLastLogin(&lastLogin);
        actAsShell();
        // The channel reads its socket from a second after it is made, on the app's clock: before
        // anything connects, that second passes at once rather than frame by frame in real time.
        run(OldWarpChannel::firstPoll);
        channel->start();
        ASSERT_TRUE(live([&] { return shell.calls.contains("CallbackHostRealtime"); }));
    }

    /// The shell's part of a login reply: the session, the player and the signature.
    void actAsShell()
    {
        client->OnLoginDone.subscribe(owner, [this](WarpResponseResultCode result, std::shared_ptr<RootUserData> data,
                                                    const QString& desc) {
            loginResults << result;
            logins << data;
            loginTexts << desc;
            if (result != WarpResponseResultCode::SUCCESS || !data)
                return;
            client->sessionId = data->sessionid;
            SessionState::sign = data->sign;
            ShellState::me = std::make_shared<UserData>(data->desc);
        });
    }

    /// Frames pass, with real time for the sockets, until `ready` holds.
    template <typename Ready>
    bool live(Ready ready, int milliseconds = 8000)
    {
        return waitForEvents([&] {
            step();
            return ready();
        }, milliseconds);
    }

    /// Connects and logs in from the stored credentials, as a start with a stored account does.
    /// Logs a peer of the portal's protocol in over the game port as `name` with `secret`; false when
    /// the connection or the answer does not come.
    template <typename Peer>
    bool logInPeer(Peer& peer, const QByteArray& name, const QByteArray& secret)
    {
        if (!peer.connectTo(portal.game().port()))
            return false;
        peer.send(1, R"({"loginType":1,"username":")" + name + R"(","password":")" + secret + "\"}");
        std::optional<typename Peer::Message> login;
        if (!live([&] { return bool(login = peer.take(false, 1)); }))
            return false;
        peer.session = login->body.value("sessionid").toInt();
        return true;
    }
    bool logIn()
    {
        const qsizetype before = logins.size();
        client->ConnectedToServer(true);
        return live([&] { return logins.size() > before; });
    }

    /// The portal hangs up; the client notices within a second, as its read ends, with no write.
    bool dropConnection()
    {
        portal.game().closeConnections();
        const double from = engine->clock().realTime();
        return live([&] { return channel->isRecovering(); }) && engine->clock().realTime() - from < 1;
    }

    QString popupTitle()
    {
        auto* popup = qobject_cast<Popups::MainMenu::PopupMessenger*>(
            Popups::PopupManager::instance()->GetPopupByName(Enums::Popup::Messenger));
        return popup && popup->isVisible() ? popup->viewModel().TitleText : QString();
    }
    QString toastText() const
    {
        UIToast* toast = UIToast::instance();
        return toast && toast->message ? toast->message->text() : QString();
    }
    WarpConnectionState state() const { return client->currentState; }
};
