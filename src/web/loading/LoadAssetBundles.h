#pragma once
#include "Component.h"
#include "bundles/BundleLoader.h"
#include "widgets/Label.h"
#include "widgets/Picture.h"

#include <QPointer>
#include <QSize>
#include <QStringList>
#include <QUrl>
#include <functional>
#include <memory>
#include <optional>

class BundleFetcher;
class SceneManager;
class SettingsStore;

/// The loading scene's one controller. At once it rotates the welcome tips
/// of the web API under its bar; downloads the bundle manifest and then each
/// bundle it lists, one at a time, each checked against its SHA-256 and
/// cached under it, and registers every bundle by name; fills the bar with a
/// percentage; and, once 30 % of the bundles are in, loads the main scene
/// behind the bar, letting it in when the scene is ready and the bar full.
/// A warm start fetches only the manifest.
class LoadAssetBundles : public Component {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(Environment env MEMBER env)
    Q_PROPERTY(LoadAssetType loadType MEMBER loadType)
    Q_PROPERTY(QString bundleURL MEMBER BundleURL)
    Q_PROPERTY(QString nameSceneLoad MEMBER nameSceneLoad)
    Q_PROPERTY(float speedFill MEMBER speedFill)
    Q_PROPERTY(Picture* imgProcess MEMBER imgProcess REQUIRED)
    Q_PROPERTY(Label* process MEMBER process REQUIRED)
    Q_PROPERTY(Label* tipView MEMBER tipView REQUIRED)
    Q_PROPERTY(QQuickItem* rectTransform MEMBER rectTransform)
    Q_PROPERTY(QUrl backdrop READ backdrop CONSTANT)

public:
    /// The folder of the bundle host.
    enum class Environment { REAL = 0, DEV = 1, DEMO = 2, VORP = 3, BUILD_55 = 4 };
    Q_ENUM(Environment)
    enum class LoadAssetType { SERVER = 0, LOCAL = 1 };
    Q_ENUM(LoadAssetType)

    /// What the scene reaches outside itself; the app wires it before the scene loads.
    struct Services {
        /// Fetches the manifest and bundles from the bundle host.
        BundleFetcher* fetcher = nullptr;
        /// Where verified bundles are kept, named by their hash.
        QString cacheFolder;
        /// The bundle host's base address, before the environment folder.
        QString bundleUrl;
        /// The application's data folder, whose "AssetBundles/Android/" local mode reads.
        QString dataFolder;
        /// The application's packaged read-only assets.
        QString packagedFolder;
        SceneManager* scenes = nullptr;
        SettingsStore* settings = nullptr;
    };
    static void setServices(Services services);
    static const Services& services();

    /// The bundle that lists the others, and the name of its one asset.
    static constexpr auto manifestBundle = "AssetBundles";
    static constexpr auto manifestAsset = "assetbundlemanifest";
    /// The share of bundles in from which the main scene loads behind the bar.
    static constexpr float mainSceneShare = 0.3f;
    /// The scene's backdrop: lacquer that fills the screen.
    static constexpr auto backdropArt = ":/qt/qml/Halvex/Web/art/loading/lacquer.svg";
    static constexpr int mostTips = 100;
    static constexpr Seconds tipTime{1};

    using Component::Component;

    /// Starts the backdrop's raster at `pixels` on the art threads, for the
    /// scene to find on its first frame: the backdrop fills the screen, and a
    /// frame without it would show the window's bare colour.
    static void prepareBackdrop(QSize pixels);
    QUrl backdrop() const;

    static QString getEnviroment(Environment env);
    /// "45%" for a fill of 0.45: the fill in percent, halves to the even neighbour.
    static QString percentText(float fill);

    /// Builds the download address and starts the manifest routine of the load type.
    Q_INVOKABLE void getAssetBundle();
    /// Starts the download of `lsAssetbundle[indexAsset]`, from `url`, as `assetBundleManifest` lists it.
    void DonwloadAssetBundles(const QString& url, const QStringList& lsAssetbundle, const BundleManifest& assetBundleManifest);
    /// A bar routine towards `fillProcess`.
    Routine IUpdateProcessAssetBundle(float fillProcess);

    // Actions for scene controls.
    /// Starts the server manifest routine again, unless a load is under way.
    Q_INVOKABLE void DownloadAssetBundle();
    /// Deletes every entry of the settings store.
    Q_INVOKABLE void DeleteAll();
    /// The bundle `bundleName` of the packaged assets, read at once; null when there is none.
    ContentBundlePtr LoadBundleFromFileReturn(const QString& bundleName) const;
    /// Shows the lobby's Tiến Lên tile in `rectTransform`.
    Q_INVOKABLE void LoadAssetbundle();

    Environment env = Environment::REAL;
    LoadAssetType loadType = LoadAssetType::SERVER;
    QString BundleURL;
    QString nameSceneLoad = QStringLiteral("1_scene_main");
    float speedFill = 1;
    QPointer<Picture> imgProcess;
    QPointer<Label> process;
    QPointer<Label> tipView;
    QPointer<QQuickItem> rectTransform;

    QString pathDownload;
    QStringList lsbundleDonwload;
    qint32 indexAsset = 0;
    float m_fillAmount = 0;
    bool m_isLoadedMainScene = false;
    std::optional<QStringList> tips;
    qint32 count = 0;
    RoutineHandle timer;

protected:
    void created() override;
    void started() override;
    void deactivated() override;

private:
    Routine getTipsAPI();
    Routine TipsTimer();
    Routine GetConfigAssetBundle();
    Routine ILoadAssetBundleFromLocal();
    Routine loadManifest(QUrl manifestUrl, QUrl base);
    Routine DownloadHandler(QString assetBundleName, std::function<void()> callback);
    void completed();
    Routine LoadMainScene();
    void startMainScene();
    void showFill(float fill);

    std::unique_ptr<BundleFetcher> m_localFetcher;
    std::unique_ptr<BundleLoader> m_loader;
    std::optional<BundleManifest> m_manifest;
    RoutineHandle m_loading;
};
