#include "App.h"

#include "MiniGames.h"

#include "AppUtils.h"
#include "CachingPlayerPrefs.h"
#include "CardGameManager.h"
#include "DeviceIdentity.h"
#include "Fonts.h"
#include "GameBase.h"
#include "ImageSheet.h"

#include "ChannelPort.h"
#include "ConfigurationPort.h"
#include "CredentialStore.h"
#include "HttpRequest.h"
#include "LastLogin.h"
#include "OldWarpChannel.h"
#include "ScreenFeedback.h"
#include "ShellPorts.h"
#include "ShellState.h"
#include "TesterMode.h"
#include "UIManager.h"
#include "WarpClient.h"
#include "desktop/DesktopPushMessaging.h"
#include "desktop/DesktopSocialLogin.h"
#include "desktop/DesktopStorePurchases.h"
#include "PurchaserManagement.h"
#include "loading/LoadAssetBundles.h"
#include "requests/WarpRequest.h"

#include <QDir>
#include <QGuiApplication>
#include <QLoggingCategory>
#include <QQmlContext>
#include <QStandardPaths>
#include <QTimer>

Q_LOGGING_CATEGORY(lcApp, "halvex.app")

App::App(Time time, std::optional<LaunchOptions> options) : m_options(std::move(options))
{
    m_dataDir = m_options ? m_options->dataDir
                          : QStandardPaths::writableLocation(QStandardPaths::AppLocalDataLocation)
                                + QStringLiteral("/offline");
    QDir().mkpath(m_dataDir);
    m_qml.addImportPath(QStringLiteral("qrc:/qt/qml"));
    m_engine = std::make_unique<Engine>(m_qml);
    // The stepped driver must exist before the window does.
    if (time == Time::Stepped)
        m_stepped = std::make_unique<SteppedDriver>(*m_engine);
    else
        m_realTime = std::make_unique<RealTimeDriver>(*m_engine);
    wireServices();
    m_window = std::make_unique<QQuickView>(&m_qml, nullptr);
    m_window->setTitle(QStringLiteral("Halvex"));
    m_window->setResizeMode(QQuickView::SizeRootObjectToView);
    m_window->resize(canvas);
    m_window->setColor(QColor(0x10, 0x04, 0x04));
}

void App::wireServices()
{
    m_settings = std::make_unique<SettingsStore>(m_dataDir + QStringLiteral("/settings.json"));
    m_device = std::make_unique<Device>(m_dataDir);
    const QSslCertificate trusted = m_options ? m_options->portal.trustedCertificate : QSslCertificate();
    m_http = std::make_unique<HttpTransport>(m_engine->scheduler(), trusted);
    m_ping = std::make_unique<Ping>(m_engine->scheduler());
    m_audio = std::make_unique<AudioPlayer>(*m_engine);
    GameBase::Setup setup;
    setup.model = m_device->model();
    setup.deviceUuid = DeviceIdentity::of(*m_device);
    if (m_options) {
        setup.apiKey = m_options->portal.apiKey;
        setup.apiSecret = m_options->portal.apiSecret;
    }
    GameBase::initialise(setup);
    CachingPlayerPrefs::getInstance().setStore(m_settings.get());
    m_shellPorts = std::make_unique<ShellPorts>();
    m_sprites = std::make_unique<ImageSheet>();
    AppUtils::Services services;
    services.screenLock = m_shellPorts.get();
    services.ping = m_ping.get();
    services.http = m_http.get();
    if (m_options)
        services.reachabilityUrl = m_options->portal.reachabilityUrl;
    AppUtils::setServices(services);
    wireConnection();
}

void App::wireConnection()
{
    m_credentials = std::make_unique<CredentialStore>(m_dataDir);
    m_lastLogin = std::make_unique<LastLogin>(*m_settings, *m_credentials);
    m_channelPort = std::make_unique<ChannelPort>();
    m_configurationPort = std::make_unique<ConfigurationPort>();
    HttpRequest::Services web;
    web.http = m_http.get();
    web.scheduler = &m_engine->scheduler();
    web.settings = m_settings.get();
    web.credentials = m_credentials.get();
    web.channel = m_channelPort.get();
    if (m_options) {
        web.locationUrl = m_options->portal.locationUrl;
        web.deviceCheckPhrase = m_options->portal.deviceCheckPhrase;
        ShellState::CONFIG_URL = m_options->portal.configUrl.toString();
        ShellState::API_BASE = m_options->portal.apiBase.toString();
    }
    HttpRequest::setServices(web);
    HttpRequest::SetAllVarialbe();
    OldWarpChannel::Services channel;
    channel.configuration = m_configurationPort.get();
    channel.shell = m_shellPorts.get();
    channel.lastLogin = m_lastLogin.get();
    channel.settings = m_settings.get();
    channel.http = m_http.get();
    if (m_options)
        channel.reachabilityUrl = m_options->portal.reachabilityUrl;
    m_channel = std::make_unique<OldWarpChannel>(m_engine->scheduler(), channel);
    // The main scene's poll: every frame, so a reply lands within the frame it arrives in.
    m_channel->recieveDelay = Seconds(0);
    m_feedback = std::make_unique<ScreenFeedback>();
    m_client = std::make_unique<WarpClient>(m_engine->scheduler(), *m_channel, *m_feedback);
    // The mini games' popups hear their replies from the first frame on.
    m_miniGames = std::make_unique<MiniGames>();
    m_miniGames->AddListener(m_client.get());
    WarpRequest::setLastLogin(m_lastLogin.get());
    UIManager::setServices({.settings = m_settings.get(), .channel = m_channel.get()});
    // Only a hidden or suspended app is in the background; a window without focus is not.
    QObject::connect(qGuiApp, &QGuiApplication::applicationStateChanged, m_engine.get(),
                     [this, paused = false](Qt::ApplicationState state) mutable {
                         const bool away = state == Qt::ApplicationHidden || state == Qt::ApplicationSuspended;
                         if (away != paused)
                             m_channel->OnApplicationPause(paused = away);
                     });
    QObject::connect(qGuiApp, &QCoreApplication::aboutToQuit, m_engine.get(), [this] { m_channel->OnApplicationQuit(); });
    m_push = std::make_unique<DesktopPushMessaging>();
    m_content = std::make_unique<ContentServices>(
        ContentServices::Parts{*m_engine, *m_settings, *m_http, *m_credentials, *m_device, m_dataDir, m_options});
}

App::~App()
{
    m_scenes.reset();
    unwireShell();
    PurchaserManagement::setStore(nullptr);
    m_content.reset();
    UIManager::setServices({});
    WarpRequest::setLastLogin(nullptr);
    m_miniGames.reset();
    m_client.reset();
    m_channel.reset();
    HttpRequest::setServices({});
    AppUtils::setServices({});
    CachingPlayerPrefs::getInstance().setStore(nullptr);
    m_window.reset();
    m_realTime.reset();
    m_stepped.reset();
}

void App::holdCredentialsUntilPastLoading()
{
    // The stored login is asked for now and read once a scene past the
    // loading scene has drawn its first frame, or after a second if none
    // does; its reader waits either way. Reaching the secret service can
    // start a message bus, which neither the loading scene nor its manifest
    // need wait for: a player's first use of it comes after the API token,
    // and the main scene's 0.1 s wait before asking for that leaves room.
    m_credentials->hold();
    auto release = [store = m_credentials.get()] { store->release(); };
    const auto pastLoading = [scenes = m_scenes.get()] {
        const Scene active = scenes->activeScene();
        return active.isLoaded() && active.name() != QLatin1String(ContentServices::loadingScene);
    };
    auto shown = std::make_shared<QMetaObject::Connection>();
    *shown = QObject::connect(m_window.get(), &QQuickWindow::frameSwapped, m_engine.get(),
                              [release, shown, pastLoading, madeBefore = false]() mutable {
                                  // The frame swapped after the one that saw the scene made shows it.
                                  if (!std::exchange(madeBefore, pastLoading()))
                                      return;
                                  QObject::disconnect(*shown);
                                  release();
                              },
                              Qt::QueuedConnection);
    QTimer::singleShot(1000, m_engine.get(), release);
}

bool App::start()
{
    Fonts::load();
    // Testers find their tools in the scenes.
    TesterMode::setTester(m_options && m_options->portal.tester);
    CardGameManager::tester = TesterMode::tester();
    m_window->setInitialProperties({{QStringLiteral("wallet"), QVariant::fromValue(&m_wallet)}});
    m_window->setSource(QUrl(QStringLiteral("qrc:/qt/qml/Halvex/App/Main.qml")));
    if (m_window->status() != QQuickView::Ready) {
        for (const auto& error : m_window->errors())
            qCCritical(lcApp).noquote() << error.toString();
        return false;
    }
    auto* canvas = m_window->rootObject()->findChild<QQuickItem*>(QStringLiteral("canvas"));
    m_scenes = std::make_unique<SceneManager>(*m_engine, canvas);
    m_social = std::make_unique<DesktopSocialLogin>(*m_engine, m_window->contentItem(), m_http.get(),
                                                    m_options ? m_options->portal.socialLoginUrl : QUrl());
    m_store = std::make_unique<DesktopStorePurchases>(
        *m_engine, m_window->contentItem(),
        DesktopStorePurchases::Options{m_http.get(), m_options ? m_options->portal.storeUrl : QUrl(),
                                       m_dataDir + QStringLiteral("/store-pending.json")});
    PurchaserManagement::setStore(m_store.get());
    wireShell();
    // The developer screen and the loading scene take build indices 0 and 1.
    m_content->registerScenes(*m_scenes, m_window->contentItem());
    m_scenes->registerScene(QStringLiteral("Title"), QUrl(QStringLiteral("qrc:/qt/qml/Halvex/App/TitleScene.qml")));
    // The loading scene lets the main scene in by this name.
    m_scenes->registerScene(QStringLiteral("1_scene_main"), QUrl(QStringLiteral("qrc:/qt/qml/Halvex/App/MainScene.qml")));
    // The card games' table, loaded over the main scene.
    m_scenes->registerScene(QStringLiteral("_Scene_Card_Card"),
                            QUrl(QStringLiteral("qrc:/qt/qml/Halvex/App/CardTableScene.qml")));
    // The house's tables of Xóc Đĩa, Bầu Cua and the dealer's Tài Xỉu, old and new, loaded over the main scene.
    for (const char* dealerScene : {"_Scene_Casino_Casino", "_Scene_Casino_Casino_old", "_Scene_Casino_TaiXiu"})
        m_scenes->registerScene(QLatin1String(dealerScene),
                                QUrl(QStringLiteral("qrc:/qt/qml/Halvex/App/DealerTableScene.qml")));
    // The slot machines, one scene for the lobbies that have one.
    for (const char* slotScene : {"_Scene_DapHu", "_Scene_DapHu_2", "_Scene_DapHu_3"})
        m_scenes->registerScene(QLatin1String(slotScene),
                                QUrl(QStringLiteral("qrc:/qt/qml/Halvex/App/SlotTableScene.qml")));
    m_engine->flush();
    // On a portal the client goes through the loading scene; without one it shows its title.
    const QString first = m_options ? m_content->firstScene() : QStringLiteral("Title");
    if (first == QLatin1String(ContentServices::loadingScene))
        LoadAssetBundles::prepareBackdrop((QSizeF(App::canvas) * m_window->effectiveDevicePixelRatio()).toSize());
    m_scenes->loadScene(first);
    if (m_realTime)
        holdCredentialsUntilPastLoading();
    m_channel->start();
    if (m_realTime)
        m_realTime->start();
    return true;
}
