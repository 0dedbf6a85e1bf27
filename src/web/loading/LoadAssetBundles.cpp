/*
 * Runs the loading screen: it brings in the content bundles, moves the bar and opens the main
 * scene. loadManifest fetches the list, prunes the cache and starts a chain in which
 * DownloadHandler loads one bundle, completed advances indexAsset and the bar, and
 * DonwloadAssetBundles starts the next. Once mainSceneShare is reached, LoadMainScene loads the
 * scene in a held state and lets it activate only when m_fillAmount reaches 1. Tips run beside
 * this chain and do not hold it up. Loaded bundles go to the AssetBundleManagement registry, and
 * one already there is not loaded again.
 */
#include "LoadAssetBundles.h"

#include "AppUtils.h"
#include "AssetBundleData.h"
#include "AssetBundleManagement.h"
#include "BundlePrefab.h"
#include "Engine.h"
#include "HttpCall.h"
#include "HttpRequest.h"
#include "HttpRequestHelper.h"
#include "ReplyRecords.h"
#include "SceneManager.h"
#include "SettingsStore.h"
#include "SocialRecords.h"
#include "WebApi.h"
#include "bundles/LocalBundleFetcher.h"
#include "widgets/PictureCache.h"

#include <QDir>
#include <QQmlComponent>
#include <cmath>

namespace {
LoadAssetBundles::Services s_bundleServices;

/// Drops cached bundles that `manifest` no longer lists, so the cache holds
/// one copy of each bundle of the present version.
void pruneCache(const QString& folder, const BundleManifest& manifest)
{
    // Cached files are named by the hash of their content, so a bundle that is the same in the new
    // manifest keeps its file, and a changed one has a new name and loses the old file. Files
    // without the .rcc ending are left alone.
    QStringList listed;
    for (const BundleEntry& entry : manifest.entries())
        listed << QString::fromLatin1(entry.sha256) + QStringLiteral(".rcc");
    QDir cache(folder);
    for (const QString& file : cache.entryList({QStringLiteral("*.rcc")}, QDir::Files))
        if (!listed.contains(file))
            cache.remove(file);
}
}  // namespace

void LoadAssetBundles::setServices(Services services) { s_bundleServices = std::move(services); }

void LoadAssetBundles::prepareBackdrop(QSize pixels)
{
    PictureCache::shared().request(QString::fromLatin1(backdropArt), pixels, Qt::white, nullptr);
}

// backdropArt has to begin with a colon, since qrc is put straight in front of it to form the
// address.
QUrl LoadAssetBundles::backdrop() const { return QUrl(QLatin1String("qrc") + QLatin1String(backdropArt)); }

const LoadAssetBundles::Services& LoadAssetBundles::services() { return s_bundleServices; }

QString LoadAssetBundles::getEnviroment(Environment env)
{
    // Each folder ends in a slash, and that slash is needed: QUrl::resolved replaces whatever
    // follows the last slash, so without it the manifest's name would take the place of the
    // folder. A value outside the list adds nothing to BundleURL.
    switch (env) {
    case Environment::REAL:
        return QStringLiteral("/Android/");
    case Environment::DEV:
        return QStringLiteral("/Android_dev/");
    case Environment::DEMO:
        return QStringLiteral("/Android_demo/");
    case Environment::VORP:
        return QStringLiteral("/Vorp_Assets/");
    case Environment::BUILD_55:
        return QStringLiteral("/Build_55_5_Sep_2021/");
    }
    return {};
}

QString LoadAssetBundles::percentText(float fill)
{
    // nearbyint rounds halves to the even neighbour: 12.5 gives 12, 37.5 gives 38.
    return QString::number(static_cast<long>(std::nearbyint(fill * 100.0f))) + QLatin1Char('%');
}

void LoadAssetBundles::created()
{
    if (imgProcess)
        imgProcess->setFillAmount(0);
    m_isLoadedMainScene = false;
    // An address set on the object itself wins over the one in the services.
    if (BundleURL.isEmpty())
        BundleURL = s_bundleServices.bundleUrl;
    // The main scene's document compiles beside the bar on the QML engine's
    // own thread; the scene still loads only once its share of bundles is in.
    if (s_bundleServices.scenes)
        s_bundleServices.scenes->compileAhead(nameSceneLoad);
    // While the server's configuration is retried, the percentage label says why it waits.
    HttpRequest::OnServerConfigRetrying.subscribe(life(), [this](const QString& why) {
        // The reason shares its label with the percentage, so the next step of the bar writes over
        // it.
        if (process)
            process->setText(why);
    });
}

void LoadAssetBundles::started()
{
    engine().scheduler().start(life(), getTipsAPI());
    // The bundles do not wait for the tips: a tips host that never answers
    // must not hold the player on this screen.
    getAssetBundle();
}

// Only the tips stop here; the bundle chain is not touched. The position in count is kept.
void LoadAssetBundles::deactivated() { timer.stop(); }

// Tips

Routine LoadAssetBundles::getTipsAPI()
{
    const HttpRequestHelper<MessageRequest<MessagesTips>> helper;
    bool failed = false;
    auto fail = [&failed] { failed = true; };
    Routine request = helper.IGetRequest(WebApi::welcomeMessagesConfig().url, fail, {}, HttpTransport::Secrecy::Public);
    co_await request;
    if (failed) {
        qCWarning(lcWeb) << "Get messages failed";
        co_return;
    }
    const auto reply = helper.getValue();
    // After an answer tips always holds a list, empty if the reply had no readable value. After a
    // failed request it stays unset.
    tips = reply ? reply->data.messages : QStringList();
    // An empty list shows no tip.
    if (!tips->isEmpty())
        timer = engine().scheduler().start(life(), TipsTimer());
}

Routine LoadAssetBundles::TipsTimer()
{
    // With three tips, and mostTips at least three, count goes 0, 1, 2, 0 and so on without end. A
    // list longer than mostTips ends the loop when count reaches that limit, and the last tip
    // shown stays on the label.
    while (tips && count < mostTips && count < tips->size()) {
        if (tipView)
            tipView->setText(tips->at(count));
        co_await wait(tipTime);
        count = count + 1 == tips->size() ? 0 : count + 1;
    }
}

// Manifest

void LoadAssetBundles::getAssetBundle()
{
    if (loadType == LoadAssetType::LOCAL) {
        m_loading = engine().scheduler().start(life(), ILoadAssetBundleFromLocal());
        return;
    }
    pathDownload = BundleURL + getEnviroment(env);
    m_loading = engine().scheduler().start(life(), GetConfigAssetBundle());
}

void LoadAssetBundles::DownloadAssetBundle()
{
    if (m_loading.running()) {
        qCInfo(lcWeb) << "the bundles are loading already";
        return;
    }
    pathDownload = BundleURL + getEnviroment(env);
    m_loading = engine().scheduler().start(life(), GetConfigAssetBundle());
}

Routine LoadAssetBundles::GetConfigAssetBundle()
{
    const QUrl base(pathDownload);
    co_await loadManifest(base.resolved(QUrl(QString::fromLatin1(manifestBundle))), base);
}

Routine LoadAssetBundles::ILoadAssetBundleFromLocal()
{
    pathDownload = s_bundleServices.dataFolder + QStringLiteral("/AssetBundles/Android/");
    auto local = std::make_unique<LocalBundleFetcher>(pathDownload + QString::fromLatin1(manifestBundle));
    // The base is read before the move, because local is null after it. The fetcher goes into a
    // member since the loader made in loadManifest works with it after this routine has ended.
    const QUrl base = local->base();
    m_localFetcher = std::move(local);
    co_await loadManifest(base.resolved(QUrl(QString::fromLatin1(manifestBundle))), base);
}

Routine LoadAssetBundles::loadManifest(QUrl manifestUrl, QUrl base)
{
    BundleFetcher* fetcher = loadType == LoadAssetType::LOCAL ? m_localFetcher.get() : s_bundleServices.fetcher;
    // mkpath also creates missing parent folders and succeeds when the folder is already there, so
    // only a folder that cannot be made stops the load here.
    if (!fetcher || s_bundleServices.cacheFolder.isEmpty() || !QDir().mkpath(s_bundleServices.cacheFolder)) {
        qCWarning(lcWeb) << "no bundle host or cache is wired; the bundles stay unloaded";
        co_return;
    }
    const Lifetime request;  // the fetch ends with this routine
    const Completion<FetchReply> pending = fetcher->fetch(request, manifestUrl);
    const FetchReply reply = co_await pending;
    if (!reply.ok()) {
        // The transport's text names the whole address; the player reads its path only.
        QString error = HttpTransport::withoutQueries(reply.error);
        error.replace(HttpCall::safeAddress(manifestUrl), manifestUrl.path());
        qCWarning(lcWeb).noquote() << "bundle manifest failed:" << error << "on" << HttpCall::safeAddress(manifestUrl);
        if (process)
            process->setText(error);
        co_return;
    }
    // A reply that does not parse ends the routine before pruneCache, so a bad manifest never
    // costs the player the cached bundles.
    m_manifest = BundleManifest::parse(reply.data);
    if (!m_manifest) {
        qCWarning(lcWeb) << "bundle manifest refused: not a manifest, length" << reply.data.size();
        co_return;
    }
    pruneCache(s_bundleServices.cacheFolder, *m_manifest);
    m_loader = std::make_unique<BundleLoader>(engine().scheduler(), *fetcher, base, s_bundleServices.cacheFolder);
    // The names form the queue and indexAsset is the place in it. Both are set before the first
    // download, because completed counts on from them.
    lsbundleDonwload = m_manifest->names();
    indexAsset = 0;
    if (lsbundleDonwload.isEmpty()) {
        // Nothing to fetch: the bar fills and the main scene follows.
        completed();
        co_return;
    }
    DonwloadAssetBundles(base.toString(), lsbundleDonwload, *m_manifest);
}

// Bundles

void LoadAssetBundles::DonwloadAssetBundles(const QString& url, const QStringList& lsAssetbundle,
                                            const BundleManifest& assetBundleManifest)
{
    Q_UNUSED(url);  // the loader was made for this address
    // Starts a single bundle; the next one follows from completed. An index outside the list, or a
    // name the manifest does not have, starts nothing and calls no callback, so the chain ends
    // there.
    if (indexAsset < 0 || indexAsset >= lsAssetbundle.size() || !assetBundleManifest.find(lsAssetbundle[indexAsset]))
        return;
    engine().scheduler().start(life(), DownloadHandler(lsAssetbundle[indexAsset], [this] { completed(); }));
}

Routine LoadAssetBundles::DownloadHandler(QString assetBundleName, std::function<void()> callback)
{
    // The name and the callback are taken by value because this routine goes on after its caller
    // has returned.
    auto& registry = AssetBundleManagement::getIntance();
    if (!registry.getAssetBundle(assetBundleName) && m_loader && m_manifest) {
        const Completion<ContentBundlePtr> pending = m_loader->load(life(), *m_manifest, assetBundleName);
        const ContentBundlePtr bundle = co_await pending;
        if (!bundle)
            qCWarning(lcWeb).noquote() << "bundle not loaded:" << assetBundleName;
        else
            registry.appendBundle(assetBundleName, bundle);
    }
    // Called whether the bundle was loaded now, was already in the registry or failed. One bad
    // bundle therefore cannot stop the bar or keep the main scene from opening.
    callback();
}

void LoadAssetBundles::completed()
{
    // The index moves on before anything else, since the share below and the next download both
    // read it. With four bundles the targets are 0.25, 0.5, 0.75 and then 1. For an empty list the
    // index becomes 1 against a total of 0, which goes straight to the full bar.
    ++indexAsset;
    const qsizetype total = lsbundleDonwload.size();
    if (indexAsset >= total) {
        engine().scheduler().start(life(), IUpdateProcessAssetBundle(1.0f));
        indexAsset = 0;
        // With fewer than two bundles no step reached the share: the scene loads now.
        startMainScene();
        return;
    }
    const float target = float(indexAsset) / float(total);
    // The scene starts loading while the remaining bundles are still coming in. Later steps call
    // this again, and startMainScene ignores the repeats.
    if (target >= mainSceneShare)
        startMainScene();
    engine().scheduler().start(life(), IUpdateProcessAssetBundle(target));
    if (m_manifest)
        DonwloadAssetBundles(pathDownload, lsbundleDonwload, *m_manifest);
}

// Bar

Routine LoadAssetBundles::IUpdateProcessAssetBundle(float fillProcess)
{
    while (true) {
        // Without a picture the last shown value in m_fillAmount is the starting point, so the
        // bar's progress still counts up and the main scene can open.
        const float current = imgProcess ? float(imgProcess->fillAmount()) : m_fillAmount;
        const float step = speedFill * float(engine().clock().deltaTime());
        // Several bar routines may run at once; none takes the bar back.
        const float fill = std::max(current, std::min(current + step, fillProcess));
        // At 0.4 with a step of 0.02 and a target of 0.5 this shows 0.42. At 0.6 with the same
        // target it stays at 0.6 and the routine ends, another one having gone further. The last
        // step lands on the target exactly, as std::min returns the target itself.
        showFill(fill);
        if (fill >= fillProcess)
            co_return;
        co_await nextFrame();
    }
}

void LoadAssetBundles::showFill(float fill)
{
    // LoadMainScene reads this member to decide on activation, so it must be kept up to date even
    // when no picture is set.
    m_fillAmount = fill;
    if (imgProcess)
        imgProcess->setFillAmount(fill);
    if (process)
        process->setText(percentText(fill));
}

// Main scene

void LoadAssetBundles::startMainScene()
{
    if (m_isLoadedMainScene)
        return;
    // Set before the routine starts, so that a second call cannot load the scene twice. created
    // clears it.
    m_isLoadedMainScene = true;
    engine().scheduler().start(life(), LoadMainScene());
}

Routine LoadAssetBundles::LoadMainScene()
{
    if (!s_bundleServices.scenes) {
        qCWarning(lcWeb) << "no scenes are wired; the main scene cannot load";
        co_return;
    }
    // The false keeps the loaded scene from taking over by itself; it waits at heldProgress until
    // activation is allowed.
    const SceneOperation operation = s_bundleServices.scenes->loadScene(nameSceneLoad, false);
    while (!operation.isDone()) {
        // Both conditions are needed: the scene has to be ready, and the player has to have seen
        // the full bar. Comparing with 1 works because the final bar routine ends on exactly 1.0f.
        if (operation.progress() >= SceneOperation::heldProgress && m_fillAmount >= 1.0f)
            operation.setAllowSceneActivation(true);
        co_await nextFrame();
    }
}

// Scene controls

void LoadAssetBundles::DeleteAll()
{
    // This empties the whole settings store, not just what this screen uses. Cached bundle files
    // stay.
    if (s_bundleServices.settings)
        s_bundleServices.settings->deleteAll();
}

ContentBundlePtr LoadAssetBundles::LoadBundleFromFileReturn(const QString& bundleName) const
{
    // Without both folders and a valid bundle name the result is a null pointer, which the caller
    // has to test for.
    if (s_bundleServices.packagedFolder.isEmpty() || s_bundleServices.cacheFolder.isEmpty() || !BundleManifest::isValidName(bundleName))
        return {};
    LocalBundleFetcher packaged(s_bundleServices.packagedFolder + QStringLiteral("/AssetBundles"));
    const Lifetime reading;
    const Completion<FetchReply> listed = packaged.fetch(reading, packaged.base().resolved(QUrl(QString::fromLatin1(manifestBundle))));
    // Nothing is awaited here: a fetch that is not ready, one that failed and a text that is not a
    // manifest all lead to the same null result.
    const auto manifest = listed.isReady() && listed.value().ok() ? BundleManifest::parse(listed.value().data) : std::nullopt;
    if (!manifest)
        return {};
    // Local files answer at once, so the bundle is ready as the call returns.
    BundleLoader loader(engine().scheduler(), packaged, packaged.base(), s_bundleServices.cacheFolder);
    const Completion<ContentBundlePtr> bundle = loader.load(reading, *manifest, bundleName);
    // The bundle is handed to the caller only and is not entered in the registry. The loader, the
    // fetcher and the lifetime end with this call, so a load that is not ready by now is given up.
    return bundle.isReady() ? bundle.value() : ContentBundlePtr{};
}

void LoadAssetBundles::LoadAssetbundle()
{
    const AssetBundleData<SceneObjectAsset> tile(QStringLiteral("prefabs/lobby"), QStringLiteral("Ani_lobby_big_7"));
    if (!tile.data || !rectTransform)
        return;
    QQmlComponent document(&engine().qml());
    document.setData("import Halvex.Ui\nBundlePrefab {}", QUrl(QStringLiteral("qrc:/qt/qml/Halvex/Web/BundleTile.qml")));
    // The callback checks this guarded pointer, as the holder may be destroyed before the tile is
    // created.
    const QPointer<QQuickItem> holder = rectTransform;
    AppUtils::CreateGameOjbectUI(document, rectTransform, [url = tile.data.url, holder](QQuickItem* item) {
        auto* prefab = qobject_cast<BundlePrefab*>(item);
        if (!prefab || !holder)
            return;
        prefab->setSource(url);
        // The tile is fitted to its holder, whatever the holder's size.
        const double fit = std::min(holder->width() / std::max(1.0, prefab->implicitWidth()),
                                    holder->height() / std::max(1.0, prefab->implicitHeight()));
        // The tile keeps its natural size and is only scaled, about its top left corner so that
        // this corner stays in place. For a holder of 200 by 100 and a tile of 400 by 400, fit is
        // the smaller of 0.5 and 0.25, and the tile is drawn 100 by 100. The lower bound of 1 on
        // the implicit sizes avoids a division by zero.
        prefab->setSize({prefab->implicitWidth(), prefab->implicitHeight()});
        prefab->setTransformOrigin(QQuickItem::TopLeft);
        prefab->setScale(fit);
    });
}
