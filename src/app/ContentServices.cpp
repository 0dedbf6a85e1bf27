/*
 * Connects the loading, configuration, advert and web page screens to the app's services and picks
 * the scene to open with. The constructor fixes the start time and supplies a clock to the HTTP
 * client. registerScenes then registers the scenes and fills the static service holders, some with
 * pointers to members of this object. The destructor empties those holders before the members go.
 */
#include "ContentServices.h"

#include "Device.h"
#include "Engine.h"
#include "GoogleMobileAdsDemo.h"
#include "HttpRequest.h"
#include "InfoConfigServer.h"
#include "LaunchOptions.h"
#include "LoadAssetBundles.h"
#include "SampleWebView.h"
#include "SceneManager.h"
#include "UISplashLoadScene.h"
#include "desktop/DesktopRewardedAds.h"

ContentServices::ContentServices(const Parts& parts)
    : m_engine(parts.engine),
      m_settings(parts.settings),
      m_credentials(parts.credentials),
      m_device(parts.device),
      m_tester(parts.options && parts.options->portal.tester),
      m_dataDir(parts.dataDir),
      m_bundleUrl(parts.options ? parts.options->portal.bundleUrl.toString() : QString()),
      // The one reading of the wall clock: from here the engine's clock counts.
      m_startedAt(QDateTime::currentDateTime()),
      m_fetcher(parts.http, parts.engine.scheduler())
{
    // The remote error log dates its entries by the same clock.
    HttpRequest::Services web = HttpRequest::services();
    // A clock that is already set is kept. localNow() can be called here because the start time
    // and engine members are initialised by now.
    if (!web.localNow) {
        web.localNow = localNow();
        HttpRequest::setServices(web);
    }
}

ContentServices::~ContentServices()
{
    // The holders point at m_fetcher and m_ads, which are destroyed after this body, so they must
    // be cleared first.
    LoadAssetBundles::setServices({});
    InfoConfigServer::setServices({});
    GoogleMobileAdsDemo::setServices({});
    SampleWebView::setServices({});
    UISplashLoadScene::setSceneManager(nullptr);
}

std::function<QDateTime()> ContentServices::localNow() const
{
    // Captures the start time and the clock pointer instead of this, so the function may outlive
    // this object but not the engine. With a start at 10:00:00 and a realTime() of 2.5, it adds
    // 2500 ms and gives 10:00:02.5.
    const QDateTime startedAt = m_startedAt;
    const Clock* clock = &m_engine.clock();
    return [startedAt, clock] { return startedAt.addMSecs(qint64(clock->realTime() * 1000)); };
}

void ContentServices::registerScenes(SceneManager& scenes, QQuickItem* overlay)
{
    // The configuration scene is registered before the loading scene to match their build indices,
    // 0 and 1.
    scenes.registerScene(QString::fromLatin1(configScene),
                         QUrl(QStringLiteral("qrc:/qt/qml/Halvex/Web/devscreen/InfoConfigServerScene.qml")));
    scenes.registerScene(QString::fromLatin1(loadingScene),
                         QUrl(QStringLiteral("qrc:/qt/qml/Halvex/Web/loading/LoadAssetBundlesScene.qml")));

    HttpRequest::Services web = HttpRequest::services();
    // A scene manager that is already set is left alone.
    if (!web.scenes)
        web.scenes = &scenes;
    HttpRequest::setServices(web);
    UISplashLoadScene::setSceneManager(&scenes);

    LoadAssetBundles::Services loading;
    loading.fetcher = &m_fetcher;
    loading.bundleUrl = m_bundleUrl;
    loading.cacheFolder = m_dataDir + QStringLiteral("/bundles");
    loading.dataFolder = m_dataDir;
    loading.packagedFolder = QStringLiteral(":/assets");
    loading.scenes = &scenes;
    loading.settings = &m_settings;
    InfoConfigServer::setServices({&m_settings, &m_credentials, &scenes});

    // The adverts need the overlay, so they are made here and not in the constructor, and before
    // the next line passes on their pointer.
    m_ads = std::make_unique<DesktopRewardedAds>(m_engine, overlay);
    GoogleMobileAdsDemo::setServices({m_ads.get(), &m_settings, {m_device.uniqueId()}, localNow()});
    SampleWebView::setServices({overlay, QStringLiteral(":/assets"), m_dataDir + QStringLiteral("/pages")});
    LoadAssetBundles::setServices(std::move(loading));
}

QString ContentServices::firstScene() const
{
    // Without launch options m_tester is false, so the loading scene is chosen.
    return QString::fromLatin1(m_tester ? configScene : loadingScene);
}
