#pragma once
#include "AudioPlayer.h"
#include "ContentServices.h"
#include "Device.h"
#include "Engine.h"
#include "FrameDriver.h"
#include "HttpTransport.h"
#include "LaunchOptions.h"
#include "Ping.h"
#include "SceneManager.h"
#include "SettingsStore.h"
#include "Wallet.h"

#include <QQmlEngine>
#include <QQuickView>
#include <memory>
#include <optional>

class ChannelPort;
class MiniGames;
class DesktopPushMessaging;
class DesktopSocialLogin;
class DesktopStorePurchases;
class ImageSheet;
class ConfigurationPort;
class CredentialStore;
class LastLogin;
class OldWarpChannel;
class ScreenFeedback;
class ShellPorts;
class WarpClient;

/// The whole client in one object: the QML engine, the game engine, the device
/// services, the window and the first scene. `halvex`, `halvex-drive` and the
/// tests build it alike; only the frame driver differs.
class App {
public:
    enum class Time { RealTime, Stepped };
    /// Without `options` the client has no portal: it shows its first scene only,
    /// keeping its settings in a folder of its own.
    explicit App(Time time, std::optional<LaunchOptions> options = std::nullopt);
    ~App();

    /// Loads the first scene; false, with the reason logged, if it cannot.
    bool start();

    QQuickView& window() { return *m_window; }
    Engine& engine() { return *m_engine; }
    QQmlEngine& qml() { return m_qml; }
    /// The hand-stepped driver, or null in real time.
    SteppedDriver* stepper() { return m_stepped.get(); }
    /// The real-time driver, or null on the stepped clock.
    RealTimeDriver* realTime() { return m_realTime.get(); }
    HttpTransport& http() { return *m_http; }
    Wallet& wallet() { return m_wallet; }
    SettingsStore& settings() { return *m_settings; }
    Device& device() { return *m_device; }
    SceneManager& scenes() { return *m_scenes; }
    AudioPlayer& audio() { return *m_audio; }
    OldWarpChannel& channel() { return *m_channel; }
    WarpClient& client() { return *m_client; }
    const std::optional<LaunchOptions>& options() const { return m_options; }
    /// The push service's desktop stand-in, which a developer's tool delivers messages through.
    DesktopPushMessaging& push() { return *m_push; }

    static constexpr QSize canvas{1280, 720};

private:
    void wireServices();
    void wireConnection();
    /// The shell and the layers that call up into it: the HTTP client, the
    /// channel, the UI toolkit's panel lists and switches, the screen lock,
    /// the back key.
    void wireShell();
    void wireChat();
    void unwireShell();
    void holdCredentialsUntilPastLoading();

    std::optional<LaunchOptions> m_options;
    QString m_dataDir;
    QQmlEngine m_qml;
    std::unique_ptr<Engine> m_engine;
    std::unique_ptr<SteppedDriver> m_stepped;
    std::unique_ptr<RealTimeDriver> m_realTime;
    std::unique_ptr<SettingsStore> m_settings;
    std::unique_ptr<Device> m_device;
    std::unique_ptr<HttpTransport> m_http;
    std::unique_ptr<Ping> m_ping;
    std::unique_ptr<AudioPlayer> m_audio;
    std::unique_ptr<CredentialStore> m_credentials;
    std::unique_ptr<LastLogin> m_lastLogin;
    std::unique_ptr<ShellPorts> m_shellPorts;
    std::unique_ptr<ImageSheet> m_sprites;
    std::unique_ptr<ScreenFeedback> m_feedback;
    std::unique_ptr<ChannelPort> m_channelPort;
    std::unique_ptr<ConfigurationPort> m_configurationPort;
    std::unique_ptr<OldWarpChannel> m_channel;
    std::unique_ptr<WarpClient> m_client;
    std::unique_ptr<MiniGames> m_miniGames;
    std::unique_ptr<ContentServices> m_content;
    std::unique_ptr<QQuickView> m_window;
    std::unique_ptr<SceneManager> m_scenes;
    std::unique_ptr<DesktopPushMessaging> m_push;
    std::unique_ptr<DesktopSocialLogin> m_social;
    std::unique_ptr<DesktopStorePurchases> m_store;
    Wallet m_wallet;
};
