#pragma once
#include "Settle.h"
#include "App.h"
#include "CachingPlayerPrefs.h"
#include "CredentialStore.h"
#include "GameBase.h"
#include "HttpRequest.h"
#include "ItemTree.h"
#include "LobbyCatalog.h"
#include "LobbyView.h"
#include "LoginView.h"
#include "OldWarpChannel.h"
#include "PopupManager.h"
#include "PopupMessenger.h"
#include "PracticeSite.h"
#include "QtPrinters.h"
#include "RegisterView.h"
#include "UIToast.h"
#include "WarpClient.h"
#include "ZODIR.h"
#include "widgets/Button.h"
#include "widgets/InputField.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QQuickItem>
#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <memory>

using namespace std::chrono_literals;

/// The whole client on the hand-stepped clock against a practice portal of
/// its own on loopback. The portal's sockets are real: between frames they
/// get a moment to answer. Each client made here is a fresh start of the app
/// on the same data folder, so a second one is a restart.
class AppFixture : public ::testing::Test {
protected:
    static constexpr quint8 authCode = 1;

    /// A tester's portal writes a settings file that names a tester.
    explicit AppFixture(bool tester = false)
        : site({.dataDir = portalDir.filePath(QStringLiteral("portal")),
                .tester = tester,
                .bundleFolder = HALVEX_CONTENT_BUNDLES,
                .hashIterations = 1000})
    {
    }

    void SetUp() override
    {
        site.game().game().keepRequests(10000);
        ASSERT_TRUE(site.start()) << site.error().toStdString();
    }

    void TearDown() override
    {
        stop();
        // The process keeps static state across starts; a test begins as a fresh process would.
        for (const char* key : {"ConfigurationData", "GetVersionConfigure", "isGetNewConfigurationData"})
            CachingPlayerPrefs::getInstance().Remove(QString::fromLatin1(key));
        HttpRequest::inforServerConfig.reset();
        HttpRequest::data.reset();
        LoginView::userInfor.reset();
        RegisterView::userInfor.reset();
        ShellState::me.reset();
        GameBase::apiToken.clear();
        GameBase::underRev = true;
        OldWarpChannel::warp_port = 8686;
        OldWarpChannel::isUpdate = false;
    }

    /// Starts the app, as a player does, on the client's data folder.
    void launch()
    {
        stop();
        const auto parsed = LaunchOptions::parse({QStringLiteral("halvex"), QStringLiteral("--settings"),
                                                  site.settingsFile(), QStringLiteral("--data-dir"),
                                                  clientDir.path()});
        ASSERT_TRUE(std::holds_alternative<LaunchOptions>(parsed));
        app = std::make_unique<App>(App::Time::Stepped, std::get<LaunchOptions>(parsed));
        // What a previous start cached in this process would not be in a new one.
        for (const char* key : {"ConfigurationData", "GetVersionConfigure", "isGetNewConfigurationData"})
            CachingPlayerPrefs::getInstance().Remove(QString::fromLatin1(key));
        ASSERT_TRUE(app->start());
    }
    void stop()
    {
        // What the test's frames left to delete goes while its engine is still there: a
        // scene object deleted after the engine would tell a gone engine it went.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        app.reset();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }

    /// Frames pass while real sockets answer, until `ready` holds; false after 20 s of real time.
    /// While a request waits for its answer the app's clock runs no faster than real time, as on
    /// a device, so a portal slowed by a busy machine answers before the request gives up; what the
    /// portal has sent by then is taken at once, by the next frame.
    bool settle(const std::function<bool()>& ready, int milliseconds = 20000) { return settleIn(1, ready, milliseconds); }
    /// The same in frames of `steps` steps' time each, under the clock's longest frame.
    bool settleIn(int steps, const std::function<bool()>& ready, int milliseconds = 20000)
    {
        QElapsedTimer sinceStep;
        sinceStep.start();
        return settleFrames([&] {
            const qint64 left = SteppedDriver::stepMs * steps - sinceStep.elapsed();
            if (app->client().timeOuts().AnyWorking() && left > 0 && !app->channel().hasIncoming()) {
                napUntilEvent(static_cast<int>(left));
                return;
            }
            sinceStep.restart();
            app->stepper()->step(steps);
        }, ready, milliseconds);
    }
    /// Frames as fast as they come, whatever waits for its answer: for a request the portal holds back
    /// and never answers, whose time-out then passes in a moment instead of in real time. Only while
    /// nothing else waits, so a slow portal's answers still come in time.
    bool settleWithheld(const std::function<bool()>& ready, int milliseconds = 20000)
    {
        return settleFrames([this] { app->stepper()->step(); }, ready, milliseconds);
    }
    /// `seconds` of app time, with the sockets given their moments.
    void idle(Seconds seconds)
    {
        const double until = app->engine().clock().time() + seconds.count();
        settle([&] { return app->engine().clock().time() >= until; });
    }
    /// A long wait in which nothing is drawn that a test looks at: slow frames of 20 steps, so a few
    /// minutes of the app's time take a twentieth of the frames.
    void idleInSlowFrames(Seconds seconds)
    {
        const double until = app->engine().clock().time() + seconds.count();
        settleIn(20, [&] { return app->engine().clock().time() >= until; });
    }
    /// The same while the only request waiting is one the portal holds back (see settleWithheld).
    void idleWithheld(Seconds seconds)
    {
        const double until = app->engine().clock().time() + seconds.count();
        settleWithheld([&] { return app->engine().clock().time() >= until; });
    }

    /// The item of that object name, by the scene's visual tree (rows that lists make are found too).
    template <typename T = QQuickItem>
    T* find(const QString& name) const
    {
        QQuickItem* root = app ? app->window().contentItem() : nullptr;
        return root ? qobject_cast<T*>(findItem(root, name)) : nullptr;
    }
    static QQuickItem* findItem(QQuickItem* item, const QString& name) { return itemNamed(item, name); }
    /// The text of a label, empty when there is none of that name.
    QString text(const char* label) const
    {
        const auto* item = find<Label>(QString::fromLatin1(label));
        return item ? item->text() : QString();
    }
    bool shown(const QString& panel) const
    {
        const auto* animator = find<UIAnimation>(panel);
        return animator && animator->state() == UIAnimation::State::IsShow;
    }
    bool settleShown(const QString& panel) { return settle([&] { return shown(panel); }); }
    void tap(const QString& button)
    {
        auto* target = find<Button>(button);
        ASSERT_TRUE(target) << button.toStdString();
        target->click();
    }

    /// Taps the tile of `lobby` among the lobby's tiles, as the player does.
    void tapTile(qint32 lobby)
    {
        QQuickItem* tile = find(QString::number(lobby) + QLatin1Char('_') + LobbyCatalog::codeName(lobby));
        auto* view = tile ? tile->findChild<LobbyView*>() : nullptr;
        ASSERT_TRUE(view) << "no tile of lobby " << lobby;
        view->GoToRooms();
    }

    /// The message popup as it shows: its title, text and whether it is up.
    Popups::MainMenu::ViewModel::PopupViewModel message() const
    {
        using namespace Popups;
        auto* popup = PopupManager::instance()
                          ? static_cast<MainMenu::PopupMessenger*>(
                                PopupManager::instance()->GetPopupByName(Enums::Popup::Messenger))
                          : nullptr;
        return popup && popup->Content && popup->Content->state() != UIAnimation::State::IsHide ? popup->viewModel()
                                                                                                : decltype(popup->viewModel()){};
    }

    /// Quick play on a device the portal does not know: the name form, a name, an avatar, the menu.
    void playQuickAsNewDevice(const QString& name, int avatar)
    {
        ASSERT_TRUE(settleShown(QStringLiteral("LoginCanvas")));
        tap(QStringLiteral("quick_play"));
        ASSERT_TRUE(settleShown(QStringLiteral("aniPopupInputUserName")));
        find<InputField>(QStringLiteral("display_name"))->setText(name);
        tap(QStringLiteral("avatar_%1").arg(avatar));
        tap(QStringLiteral("name_confirm"));
        ASSERT_TRUE(settleShown(QStringLiteral("mainLobiesCanvas")));
    }

    /// Whether a password stored by one start is there for the next: only with a
    /// secret service, which ./test runs; the store keeps it in memory otherwise.
    static bool secretsOutliveTheApp()
    {
        const CredentialStore* credentials = ZODIR::services().credentials;
        return credentials && credentials->isProtected();
    }

    int authRequests()
    {
        int count = 0;
        for (const PortalRequest& request : site.game().game().requests())
            count += request.code == authCode ? 1 : 0;
        return count;
    }

    QTemporaryDir portalDir, clientDir;
    PracticeSite site;
    std::unique_ptr<App> app;
};
