/*
 * Builds the surroundings for web tests: a channel and a shell that record what HttpRequest does
 * with them, and a fixture that plugs both in with a transport, stores and a small QML scene. An
 * attempt runs from the channel's ConnectServer through finish to the shell's
 * CallbackHostRealtime, which repoints the channel and schedules the token request; HttpRequest's
 * static signals carry the chain on. Because so much state is static, the constructor resets it
 * and the destructor detaches the services. Frames step the clock while replies arrive over real
 * sockets, so tests wait through settle, idle, await or complete.
 */
#pragma once
#include "LogCapture.h"
#include "CachingPlayerPrefs.h"
#include "ConfigurationChannel.h"
#include "CredentialStore.h"
#include "GameBase.h"
#include "HandleMessageLog.h"
#include "HttpRequest.h"
#include "HttpRequestHelper.h"
#include "PanelLists.h"
#include "PopupManager.h"
#include "PopupMessenger.h"
#include "UIManager.h"
#include "UIToast.h"
#include "PracticeWebPortal.h"
#include "SceneFixture.h"
#include "Settle.h"
#include "Scheduler.h"
#include "SettingsStore.h"
#include "ShellState.h"
#include "StartupShell.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QLoggingCategory>
#include <QTemporaryDir>
#include <functional>

/// The channel as the HTTP client sees it: the base it was pointed at, and the
/// configuration attempts and banner fetches it starts on its own object.
class RigChannel : public ConfigurationChannel {
public:
    RigChannel(Scheduler& scheduler) : m_scheduler(scheduler) {}

    QString httpRequest() const override { return base; }
    void ConnectServer() override
    {
        ++attempts;
        // finish has to be set before an attempt starts; WebFixture's constructor points it at the
        // shell's CallbackHostRealtime.
        m_scheduler.start(life, HttpRequest::Instance().GetServerConfig(finish));
    }
    void GetListEvent() override
    {
        ++bannerFetches;
        m_scheduler.start(life, HttpRequest::Instance().IGetJsonBanner());
    }
    void setIsUpdate(bool update) override { isUpdate = update; }
    /// Points the HTTP API at `address` and the configuration's web port.
    void ChangeInfoiServer(const QString& address)
    {
        if (HttpRequest::inforServerConfig)
            base = QStringLiteral("https://%1:%2/api/").arg(address, HttpRequest::inforServerConfig->portWeb);
    }

    QString base = QStringLiteral("http://:8686/api/");
    std::function<void()> finish;
    int attempts = 0;
    int bannerFetches = 0;
    bool isUpdate = false;
    Lifetime life;

private:
    Scheduler& m_scheduler;
};

/// The shell's part of the start-up chain: configuration, then 0.1 s later the
/// token, then the version configuration, then the automatic-login check.
class RigShell : public StartupShell {
public:
    RigShell(Scheduler& scheduler, RigChannel& channel) : m_scheduler(scheduler), m_channel(channel)
    {
        HttpRequest::OnGetAPITokenDone.subscribe(m_life, [this](WarpResponseResultCode status, const QString&) {
            tokenStatus = status;
            // Read when the signal arrives, not at construction, so a test can still clear it
            // afterwards; the chain then ends with tokenStatus recorded.
            if (runsVersionCheck)
                HttpRequest::Instance().GetVersionConfigureCaching();
        });
        // The location check is started whatever the status says, so a failed version request does
        // not end the chain here.
        HttpRequest::OnGetVersionConfigureDone.subscribe(m_life, [this](WarpResponseResultCode status) {
            versionStatus = status;
            autoLoginChecked = true;
            m_scheduler.start(m_life, HttpRequest::Instance().CheckLocation());
        });
        HttpRequest::OnCheckLocationDone.subscribe(m_life, [this](WarpResponseResultCode status, bool home) {
            locationStatus = status;
            atHome = home;
        });
    }

    void CallbackHostRealtime()
    {
        // Counts the calls that found a configuration. A call without one returns below and leaves
        // the base, the cache and configuredAt untouched.
        configurationsSeen += HttpRequest::inforServerConfig ? 1 : 0;
        if (!HttpRequest::inforServerConfig)
            return;
        CachingPlayerPrefs::getInstance().Add(QStringLiteral("isGetNewConfigurationData"), QStringLiteral("Any"));
        // The base must move to the configured host before the token request fires, as that
        // request reads it through the channel.
        m_channel.ChangeInfoiServer(HttpRequest::inforServerConfig->host2);
        // Taken just before the token is scheduled, so a test can measure the delay from this
        // moment.
        configuredAt = m_scheduler.clock().time();
        m_scheduler.invoke(m_life, QStringLiteral("token"), Seconds(0.1), [] { HttpRequest::Instance().GetApiToken(); });
        ShellState::videoad_unit_id = HttpRequest::inforServerConfig->videoad_unit_id;
    }

    const Lifetime* life() const override { return &m_life; }
    void Get_Data(bool reload) override { lobbyReloads += reload ? 1 : 0; }
    void hideQuickPlay() override { quickPlayHidden = true; }
    void setLoginUserInfor(const ModelData<InforUser>& user) override { loginUser = user; }
    void setRegisterUserInfor(const ModelData<InforUser>& user) override { registerUser = user; }

    bool runsVersionCheck = true;
    std::optional<WarpResponseResultCode> tokenStatus, versionStatus, locationStatus;
    bool atHome = false;
    bool autoLoginChecked = false;
    int configurationsSeen = 0;
    // -1 until a configuration has been accepted.
    double configuredAt = -1;
    int lobbyReloads = 0;
    bool quickPlayHidden = false;
    std::optional<ModelData<InforUser>> loginUser, registerUser;

private:
    Scheduler& m_scheduler;
    RigChannel& m_channel;
    // Declared last and so destroyed first, while the fields written by the subscribed lambdas
    // still exist.
    Lifetime m_life;
};

/// The shell's panel lists, which the UI's animators fill.
class RigPanels : public PanelLists {
public:
    // Accepts a panel and keeps nothing, so there is no list here for a test to inspect.
    void add(List, const QString&, QQuickItem*) override {}
};

/// A client on the hand-stepped clock, wired to a practice portal of its own
/// through the channel and shell of the rig.
class WebFixture : public SceneFixture {
protected:
    // With trustPortal false the transport gets a null certificate instead of the portal's own,
    // for tests of a portal the client has no reason to accept.
    explicit WebFixture(bool trustPortal = true)
        : portal(PracticeWebPortal::Options{portalDir.path()}),
          settings(clientDir.filePath(QStringLiteral("settings.json"))),
          credentials(clientDir.path()),
          channel(engine->scheduler()),
          shell(engine->scheduler(), channel)
    {
        // The portal starts before its certificate and addresses are read below. A failed start is
        // recorded, but does not stop the constructor.
        EXPECT_TRUE(portal.start()) << portal.error().toStdString();
        http = std::make_unique<HttpTransport>(engine->scheduler(),
                                               trustPortal ? portal.certificate() : QSslCertificate());
        channel.finish = [this] { shell.CallbackHostRealtime(); };
        // Runs once settings exists, because it makes that store the cache's backing, and before
        // SetAllVarialbe and the scene see any of the static state.
        forgetEverything();
        // Holds plain pointers to members of this fixture, so it must be replaced before they are
        // destroyed; the destructor does that.
        HttpRequest::Services services;
        services.http = http.get();
        services.scheduler = &engine->scheduler();
        services.settings = &settings;
        services.credentials = &credentials;
        services.channel = &channel;
        services.shell = &shell;
        // A fixed local time that does not advance with the stepped clock, so results that depend
        // on the time of day stay the same from run to run.
        services.localNow = [] { return QDateTime(QDate(2026, 1, 28), QTime(20, 15)); };
        services.locationUrl = portal.locationUrl();
        HttpRequest::setServices(services);
        HttpRequest::SetAllVarialbe();
        ShellState::CONFIG_URL = portal.configUrl().toString();
        ShellState::API_BASE = portal.apiBase().toString();
        UIManager::setServices({.settings = &settings, .panels = &panels});
        // The scene is loaded last, so its UIManager, toast and popups are created with services
        // and static state already in place.
        load(R"(import QtQuick
import QtQml
import Halvex.Engine
import Halvex.Ui
import Halvex.Web
Item {
    width: 1280; height: 720
    UIManager { version: version }
    Label { id: version; objectName: "version_label"; text: "1.0.0" }
    UIToastView {}
    PopupManager {
        popups: [ PopupObject { name: 1; sortingOrder: 120; popupTemplate: Component { PopupMessengerView {} } } ]
    }
    HandleMessageLogView {}
}
)");
        step();
    }

    ~WebFixture() override
    {
        // A destructor's body runs before the members are destroyed, so the static services let go
        // of the settings, channel and shell while those are still alive.
        HttpRequest::setServices({});
        UIManager::setServices({});
        CachingPlayerPrefs::getInstance().setStore(nullptr);
    }

    /// Frames pass, on the stepped clock, until `ready` holds; false after
    /// `milliseconds` of real time.
    bool settle(const std::function<bool()>& ready, int milliseconds = 20000)
    {
        return settleFrames([this] { step(); }, ready, milliseconds);
    }
    /// Stepped time passes while real sockets get `milliseconds` to answer.
    void idle(Seconds stepped, int milliseconds = 200)
    {
        QElapsedTimer timer;
        timer.start();
        // Both limits have to be reached. idle(Seconds(7)) steps seven seconds of app time and
        // also lasts at least 200 ms of real time; once the stepped part is done, events are still
        // handled but the clock stands still.
        const double until = engine->clock().time() + stepped.count();
        while (engine->clock().time() < until || !timer.hasExpired(milliseconds)) {
            QCoreApplication::processEvents(QEventLoop::AllEvents, 1);
            if (engine->clock().time() < until)
                step();
        }
    }
    /// The message the popup was last given; cleared with forgetMessage().
    Popups::MainMenu::ViewModel::PopupViewModel message() const
    {
        using namespace Popups;
        // The cast is unchecked and relies on the scene above registering a PopupMessengerView
        // under this name. A missing popup gives an empty message.
        auto* popup = static_cast<MainMenu::PopupMessenger*>(
            PopupManager::instance()->GetPopupByName(Enums::Popup::Messenger));
        return popup ? popup->viewModel() : MainMenu::ViewModel::PopupViewModel{};
    }
    // Blanks the last message, so an empty TitleText later on proves that no new message was set.
    // The messenger popup must exist.
    void forgetMessage()
    {
        using namespace Popups;
        static_cast<MainMenu::PopupMessenger*>(PopupManager::instance()->GetPopupByName(Enums::Popup::Messenger))
            ->Setup({});
    }
    QString toastText() const { return UIToast::instance() ? UIToast::instance()->message->text() : QString(); }

    template <typename T>
    T await(const Completion<T>& done)
    {
        // A timeout is recorded as a failure and the caller goes on with a default-made T, so the
        // result alone does not tell a real empty value from a missing one.
        EXPECT_TRUE(settle([&] { return done.isReady(); }));
        return done.isReady() ? done.value() : T{};
    }
    /// Runs `routine` on its own owner until it ends.
    void complete(Routine routine)
    {
        const RoutineHandle handle = engine->scheduler().start(owner, std::move(routine));
        // Waits for the routine's end, not its success; callers judge that from their callbacks or
        // the helper's value.
        EXPECT_TRUE(settle([&] { return !handle.running(); }));
    }

    // The order of these members matters. The directories come first because the portal and both
    // stores take paths in them, and channel precedes shell, which keeps a reference to it.
    // Destruction runs the other way, so the directories are removed last.
    QTemporaryDir portalDir, clientDir;
    PracticeWebPortal portal;
    SettingsStore settings;
    CredentialStore credentials;
    std::unique_ptr<HttpTransport> http;
    RigChannel channel;
    RigShell shell;
    RigPanels panels;
    Lifetime owner;

private:
    void forgetEverything()
    {
        auto& cache = CachingPlayerPrefs::getInstance();
        // Has to come before the Remove calls, so that they act on this test's settings rather
        // than on a store left by an earlier one.
        cache.setStore(&settings);
        for (const char* key : {"GetVersionConfigure", "ConfigurationData", "isGetNewConfigurationData"})
            cache.Remove(QString::fromLatin1(key));
        HttpRequest::inforServerConfig.reset();
        HttpRequest::data.reset();
        HttpRequest::Instance().timewait = 0;
        HttpRequest::Instance().infoBannerEvent.reset();
        HandleMessageLog::URL.clear();
        ShellState::me.reset();
        ShellState::typeConfigGame = TypeconfigGame::REAL;
        GameBase::apiToken.clear();
        GameBase::providerCode = QStringLiteral("PZ");
        GameBase::hotline = QStringLiteral("!?");
        GameBase::underRev = true;
        GameBase::needUpdateToPlay = false;
        // Matches the text of the scene's version label.
        GameBase::clientVersion = QStringLiteral("1.0.0");
        GameBase::device_uuid = QStringLiteral("device-7f3a");
    }
};
