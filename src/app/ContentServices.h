#pragma once
#include "HttpBundleFetcher.h"

#include <QDateTime>
#include <QString>
#include <functional>
#include <memory>
#include <optional>

class CredentialStore;
class Device;
class Engine;
class HttpTransport;
class QQuickItem;
class RewardedAds;
class SceneManager;
class SettingsStore;
struct LaunchOptions;

/// The road into the game and the web's screens: the developer screen and
/// the loading scene, which come first in the build, the bundle host they
/// load from, rewarded videos and the in-app web page, wired to the app's
/// services for as long as this object lives.
class ContentServices {
public:
    /// Build index 0: the testers' configuration screen.
    static constexpr auto configScene = "InfoConfigServer";
    /// Build index 1: the loading scene, which lets the main scene in.
    static constexpr auto loadingScene = "LoadAssetBundles";

    struct Parts {
        Engine& engine;
        SettingsStore& settings;
        HttpTransport& http;
        CredentialStore& credentials;
        Device& device;
        QString dataDir;
        const std::optional<LaunchOptions>& options;
    };
    explicit ContentServices(const Parts& parts);
    ~ContentServices();
    ContentServices(const ContentServices&) = delete;
    ContentServices& operator=(const ContentServices&) = delete;

    /// Registers the two scenes, which must come first in the build, and
    /// wires what needs the scenes and the screen (`overlay`, the window's content).
    void registerScenes(SceneManager& scenes, QQuickItem* overlay);
    /// The scene a client on a portal opens with: the developer screen for
    /// testers, the loading scene for everyone else.
    QString firstScene() const;

    /// The local date and time on the engine's clock, from the moment the app started.
    std::function<QDateTime()> localNow() const;

private:
    Engine& m_engine;
    SettingsStore& m_settings;
    CredentialStore& m_credentials;
    Device& m_device;
    bool m_tester = false;
    QString m_dataDir;
    QString m_bundleUrl;
    QDateTime m_startedAt;
    HttpBundleFetcher m_fetcher;
    std::unique_ptr<RewardedAds> m_ads;
};
