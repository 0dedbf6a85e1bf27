#pragma once
#include "Component.h"
#include "Event.h"
#include "bundles/BundleAsset.h"

#include <QLoggingCategory>
#include <QPointer>
#include <QPointF>
#include <QSizeF>
#include <QStringList>
#include <memory>
#include <optional>
#include "widgets/Label.h"
#include "widgets/Toggle.h"
#include "widgets/Slider.h"
#include "UIAnimation.h"
#include "popups/ScreenHolder.h"

Q_DECLARE_LOGGING_CATEGORY(lcUi)

class AudioPlayer;
class ScenePace;
class ChannelTimeOut;
class InviteToggles;
class PanelLists;
class SettingsStore;
class Vibration;

/// The one UI service of the main scene: short sounds and the looping
/// background music from the bundle "prefabs/music", the player's stored
/// setting switches, the rectangle of the UI container and its change event,
/// pause, links and the dialler. Toasts and panel animations run their
/// routines on it, so they go on while their own panels are hidden.
class UIManager : public Component {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QString defaultSoundName MEMBER defaultSoundName)
    Q_PROPERTY(QStringList defaultMusicName MEMBER defaultMusicName)
    Q_PROPERTY(Toggle* soundToggle MEMBER soundToggle)
    Q_PROPERTY(Toggle* musicToggle MEMBER musicToggle)
    Q_PROPERTY(Toggle* vibrateToggle MEMBER vibrateToggle)
    Q_PROPERTY(Slider* musicVolume MEMBER musicVolume)
    Q_PROPERTY(Toggle* debugModeToggle MEMBER debugModeToggle)
    Q_PROPERTY(Toggle* particleToggle MEMBER particleToggle)
    Q_PROPERTY(UIAnimation* uiLogView MEMBER uiLogView)
    /// The debug log's place, when the scene makes it only once its stored switch is on.
    Q_PROPERTY(ScreenHolder* uiLogViewScreen MEMBER uiLogViewScreen)
    Q_PROPERTY(Label* version MEMBER version)

public:
    enum class Orientation { Landscape = 0, Portrait = 1, Unknown = 2 };
    Q_ENUM(Orientation)

    struct UIScreenRect {
        QSizeF size;
        QPointF position;
    };

    /// What the UI reaches outside itself; the app wires them before the main scene.
    struct Services {
        SettingsStore* settings = nullptr;
        Vibration* vibration = nullptr;
        PanelLists* panels = nullptr;
        InviteToggles* invites = nullptr;
        ChannelTimeOut* channel = nullptr;
    };
    static void setServices(const Services& services);
    static const Services& services();

    static constexpr auto musicBundle = "prefabs/music";
    /// The fade of the music: this much volume less every step.
    static constexpr double fadeStep = 0.1;
    static constexpr Seconds fadeInterval{0.1};

    explicit UIManager(QQuickItem* parent = nullptr);
    ~UIManager() override;

    /// The last UI manager created, or null.
    static UIManager* instance();

    // Sounds and music
    /// Makes the sounds ready ahead of the first (the sound system and the bundle of music) at the
    /// still moments of `pace`; once, and not before the login is behind the player.
    static void MakeSoundReadyAhead(ScenePace& pace);
    static void PlaySound(const QString& soundName);
    static bool PlayClipAt(const AudioClipAsset& clip);
    void PlayMusic(bool isDefault = true);
    void LoadMusic(const QString& soundName);
    void MusicFadeOut(bool isDefault, bool isAgain);
    void stopMusic() { MusicFadeOut(true, false); }
    void HandledVibrate(const QString& soundName);
    /// The music channel; other screens mute, stop and restart it directly.
    AudioPlayer& musicAudioSource() { return *m_audio; }
    int indexMusic() const { return m_indexMusic; }

    // Links, pause, quit
    static void OpenURL(const QString& url);
    static void Call(const QString& number);
    void TogglePause();
    static void ApplicationQuit();
    static bool gamePaused() { return s_gamePaused; }

    // Stored switches
    Q_INVOKABLE void ToggleSound();
    Q_INVOKABLE void ToggleDebug();
    Q_INVOKABLE void ToggleParticle();
    Q_INVOKABLE void UpdateMusicVolume();
    void DebugModeCheck();
    void MusicCheck();
    void ParticleCheck();

    // Screen
    static QQuickItem* GetUiContainer();
    static void UpdateUiContainer();
    static void UpdateUIScreenRect();
    static std::optional<UIScreenRect> uiScreenRect() { return s_uiScreenRect; }
    static void CheckDeviceOrientation();
    static void ChangeOrientation(Orientation orientation);
    static Orientation currentOrientation() { return s_currentOrientation; }
    /// Pixels per world unit at the container's present height.
    static double pixelsPerUnit() { return s_pixelsPerUnit; }
    /// Where every panel stands when it is on screen, relative to its home.
    static constexpr QPointF startAnchoredPosition2D{0, 0};

    /// Raised at a fixed step when the UI container has moved or changed size.
    Event<> OnSizeChanged;

    /// Runs a routine of a toast or a panel on this object.
    RoutineHandle run(Routine routine) { return start(std::move(routine)); }

    QString defaultSoundName;
    QStringList defaultMusicName;
    QPointer<Toggle> soundToggle, musicToggle, vibrateToggle, debugModeToggle, particleToggle;
    QPointer<Slider> musicVolume;
    QPointer<UIAnimation> uiLogView;
    QPointer<ScreenHolder> uiLogViewScreen;
    QPointer<Label> version;

protected:
    void created() override;
    void started() override;
    void fixedStep() override;
    void destroying() override;

private:
    Routine measureScreen();
    Routine watchOrientation();
    Routine fadeOut(bool isDefault, bool isAgain);
    void storeSwitch(const char* key, const Toggle* toggle);

    std::unique_ptr<AudioPlayer> m_audio;
    int m_indexMusic = -1;

    static inline QPointer<UIManager> s_instance;
    static inline QPointer<QQuickItem> s_uiContainer;
    static inline std::optional<UIScreenRect> s_uiScreenRect;
    static inline Orientation s_currentOrientation = Orientation::Unknown;
    static inline bool s_gamePaused = false;
    static inline double s_currentGameTimeScale = 1;
    static inline bool s_firstPass = true;
    static inline double s_pixelsPerUnit = 1;
};
