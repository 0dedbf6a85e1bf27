/*
 * Plays music and sounds through one AudioPlayer, reads and writes the stored switches, and
 * watches the container's rectangle. created() builds the player, starts the two measuring
 * routines and wires the controls; started() then applies the stored switches and begins the
 * music, so it relies on what created() made. Container, rectangle, orientation and pause state
 * are static and outlast a single manager. The wired toggles only store their new state, and the
 * check methods read it back, while the volume slider acts at once.
 */
#include "UIManager.h"

#include "Engine.h"
#include "Links.h"
#include "SettingsStore.h"
#include "Space.h"
#include "UIAnimation.h"
#include "audio/AudioPlayer.h"
#include "audio/Vibration.h"
#include "bundles/AssetBundleData.h"
#include "widgets/Label.h"
#include "widgets/Slider.h"
#include "widgets/Toggle.h"

#include <QGuiApplication>
#include <QLoggingCategory>
#include <QQuickWindow>
#include <QScreen>
#include <QUrl>

Q_LOGGING_CATEGORY(lcUi, "halvex.ui")

namespace {
// These names are the keys under which the player's choices are kept: a renamed key no longer
// finds the value stored under the old one.
constexpr auto musicStateKey = "musicState";
constexpr auto soundStateKey = "soundState";
constexpr auto vibrateStateKey = "vibrateState";
constexpr auto particleStateKey = "particleState";
constexpr auto debugStateKey = "debugState";
constexpr auto musicVolumeKey = "musicVolume";

UIManager::Services& serviceSlot()
{
    static UIManager::Services services;
    return services;
}

/// A stored switch: 1 on, 0 off, `fallback` when the player never set it.
bool storedSwitch(const char* key, int fallback)
{
    // Only 1 reads as on, so a stored 2 is off. Without a store the fallback alone decides, which
    // lets this run before any services are set.
    const SettingsStore* store = UIManager::services().settings;
    return (store ? store->getInt(QLatin1String(key), fallback) : fallback) == 1;
}

// Music tracks and short sounds both come from this one bundle. Callers test the result, since an
// asset that was not found converts to false.
AudioClipAsset musicClip(const QString& name)
{
    return AssetBundleData<AudioClipAsset>(QLatin1String(UIManager::musicBundle), name).data;
}
}  // namespace

// Replaces the whole set at once: a service left out of the new one becomes null. The slot holds
// plain pointers and owns nothing, so the services must outlive their use here.
void UIManager::setServices(const Services& services) { serviceSlot() = services; }

const UIManager::Services& UIManager::services() { return serviceSlot(); }

UIManager::UIManager(QQuickItem* parent) : Component(parent) {}

// Defined here because the header only declares AudioPlayer, and the unique_ptr needs the full
// type to delete it.
UIManager::~UIManager() = default;

UIManager* UIManager::instance()
{
    // s_instance can still point at a manager whose life has ended, so being non-null is not
    // enough.
    UIManager* manager = s_instance.data();
    return manager && manager->life().alive() ? manager : nullptr;
}

void UIManager::created()
{
    // Made before anything else, as most methods below use m_audio without a null check.
    m_audio = std::make_unique<AudioPlayer>(engine());
    // A main scene loaded again brings its own container: find it and measure it afresh.
    if (s_uiContainer != parentItem()) {
        s_uiContainer = parentItem();
        s_uiScreenRect.reset();
        s_firstPass = true;
    }
    // Not yet active here: these run on the manager's whole life.
    engine().scheduler().start(life(), measureScreen());
    engine().scheduler().start(life(), watchOrientation());
    s_instance = this;
    requestFixedSteps();
    // Each control is optional in the scene. The handlers ignore the values passed to them and
    // read the control again.
    if (soundToggle)
        whileAlive(soundToggle->valueChanged, [this](bool, bool) { ToggleSound(); });
    if (debugModeToggle)
        whileAlive(debugModeToggle->valueChanged, [this](bool, bool) { ToggleDebug(); });
    if (particleToggle)
        whileAlive(particleToggle->valueChanged, [this](bool, bool) { ToggleParticle(); });
    if (musicVolume)
        whileAlive(musicVolume->valueChanged, [this](double, bool) { UpdateMusicVolume(); });
}

void UIManager::started()
{
    if (version)
        version->setText(QStringLiteral("Version: ") + QCoreApplication::applicationVersion());
    // The checks come before PlayMusic() so that a player who turned music off has it muted before
    // the first track starts.
    DebugModeCheck();
    MusicCheck();
    ParticleCheck();
    PlayMusic(true);
    s_currentGameTimeScale = engine().clock().timeScale();
    const QQuickItem* container = GetUiContainer();
    // Half the design canvas in world units. Dividing half the container's height by it scales
    // Space::pixelsPerUnit by container height over canvas height: a container twice as tall as
    // the canvas gives twice the value.
    const double orthographicSize = Space::canvasSize.height() * 0.5 / Space::pixelsPerUnit;
    if (container)
        s_pixelsPerUnit = container->height() * 0.5 / orthographicSize;
}

void UIManager::destroying()
{
    if (m_audio)
        m_audio->stopMusic();
}

// Screen

QQuickItem* UIManager::GetUiContainer()
{
    // The QPointer clears itself when the container is destroyed, and the next call then takes the
    // manager's parent again. The result can still be null.
    if (!s_uiContainer)
        UpdateUiContainer();
    return s_uiContainer;
}

void UIManager::UpdateUiContainer()
{
    if (UIManager* manager = s_instance.data())
        s_uiContainer = manager->parentItem();
}

void UIManager::UpdateUIScreenRect()
{
    const QQuickItem* container = GetUiContainer();
    if (!container)
        return;
    s_uiScreenRect = UIScreenRect{container->size(), container->position()};
}

Routine UIManager::measureScreen()
{
    // The container has its final size once the first frame is laid out.
    for (int tries = 0; s_firstPass && tries < 1000; ++tries) {
        // Waits before the first look, and gives up after 1000 frames if no container turns up.
        co_await nextFrame();
        if (GetUiContainer()) {
            UpdateUIScreenRect();
            s_firstPass = false;
        }
    }
}

void UIManager::fixedStep()
{
    const QQuickItem* container = GetUiContainer();
    // Until measureScreen() has stored a first rectangle there is nothing to compare with, so the
    // first measurement raises no event.
    if (!s_uiScreenRect || !container)
        return;
    if (container->size() == s_uiScreenRect->size && container->position() == s_uiScreenRect->position)
        return;
    // Stored before the event is raised, so that subscribers reading uiScreenRect() get the new
    // rectangle.
    UpdateUIScreenRect();
    if (OnSizeChanged.hasSubscribers())
        OnSizeChanged.raise();
}

Routine UIManager::watchOrientation()
{
    // The orientation is static, so a later manager finds it known, logs it and ends here.
    if (s_currentOrientation != Orientation::Unknown) {
        qCInfo(lcUi).noquote() << "DeviceOrientation_" + QString::fromLatin1(QMetaEnum::fromType<Orientation>().valueToKey(int(s_currentOrientation)));
        co_return;
    }
    for (int frames = 0; s_currentOrientation == Orientation::Unknown && frames < 1000; ++frames) {
        CheckDeviceOrientation();
        if (s_currentOrientation == Orientation::Unknown)
            co_await nextFrame();
    }
}

void UIManager::CheckDeviceOrientation()
{
    const QScreen* screen = QGuiApplication::primaryScreen();
    // No screen counts as landscape, as does any orientation other than the two portrait ones, so
    // the result is never Unknown.
    const Qt::ScreenOrientation orientation = screen ? screen->orientation() : Qt::LandscapeOrientation;
    const bool portrait = orientation == Qt::PortraitOrientation || orientation == Qt::InvertedPortraitOrientation;
    ChangeOrientation(portrait ? Orientation::Portrait : Orientation::Landscape);
}

void UIManager::ChangeOrientation(Orientation orientation) { s_currentOrientation = orientation; }

// Sounds and music

void UIManager::MakeSoundReadyAhead(ScenePace& pace)
{
    // Does nothing without a live manager, whose player does the preparing.
    if (UIManager* manager = instance())
        manager->m_audio->makeReadyAhead(pace, AssetBundleManagement::getIntance().getAssetBundle(QLatin1String(musicBundle)));
}

void UIManager::PlaySound(const QString& soundName)
{
    UIManager* manager = instance();
    // The default name stands for no sound: asking for it plays nothing. The stored sound switch
    // is not consulted here; HandledVibrate() does that for its own callers.
    if (soundName.isEmpty() || !manager || soundName == manager->defaultSoundName)
        return;
    const AudioClipAsset sound = musicClip(soundName);
    if (!sound) {
        qCInfo(lcUi).noquote() << "[UIAnimation] There is no sound file with the name [" + soundName
                                      + "] in any of the Resources folders.\n Check that the spelling of the fileName "
                                        "(without the extension) is correct or if the file exists in under a Resources folder";
        return;
    }
    PlayClipAt(sound);
}

bool UIManager::PlayClipAt(const AudioClipAsset& sound)
{
    UIManager* manager = instance();
    if (!manager || !sound)
        return false;
    manager->m_audio->playClip(sound.url);
    return true;
}

void UIManager::PlayMusic(bool isDefault)
{
    // Music already playing is faded out first, and fadeOut() calls back here once it has stopped,
    // which moves on to the next track.
    if (m_audio->isMusicPlaying()) {
        MusicFadeOut(isDefault, true);
        return;
    }
    if (defaultMusicName.isEmpty())
        return;
    m_audio->setMusicLoops(true);
    // Starts at -1, so three tracks play as 0, 1, 2 and then 0 again.
    m_indexMusic = m_indexMusic + 1 >= defaultMusicName.size() ? 0 : m_indexMusic + 1;
    LoadMusic(defaultMusicName.at(m_indexMusic));
    // A finished fade leaves the volume at 0, and the next track would be silent without this.
    m_audio->setMusicVolume(1);
    m_audio->playMusic();
}

void UIManager::LoadMusic(const QString& soundName)
{
    if (soundName.isEmpty())
        return;
    const AudioClipAsset track = musicClip(soundName);
    // An unknown name leaves the player's present track in place.
    if (!track) {
        qCInfo(lcUi).noquote() << "[UIManagager] There is no file with the name [" + soundName
                                      + "] in any of the Resources folders.";
        return;
    }
    m_audio->setMusic(track.url);
}

void UIManager::MusicFadeOut(bool isDefault, bool isAgain) { start(fadeOut(isDefault, isAgain)); }

Routine UIManager::fadeOut(bool isDefault, bool isAgain)
{
    // Rounded to tenths, so ten steps take the music from full volume to silence.
    while (m_audio->musicVolume() > 1e-6 && m_audio->isMusicPlaying()) {
        // A start between tenths falls into line on the first step: 0.42 goes to 0.3, then 0.2,
        // 0.1 and 0. The lower bound keeps the volume from going negative.
        m_audio->setMusicVolume(std::max(0.0, std::round((m_audio->musicVolume() - fadeStep) * 10) / 10));
        co_await wait(fadeInterval);
    }
    // Must come before PlayMusic(), which would otherwise find music playing and begin another
    // fade.
    m_audio->stopMusic();
    if (isAgain)
        PlayMusic(isDefault);
}

void UIManager::HandledVibrate(const QString& soundName)
{
    // Both switches count as off until the player has stored them as on.
    if (storedSwitch(vibrateStateKey, 0) && services().vibration)
        services().vibration->vibrate();
    if (!soundName.isEmpty() && storedSwitch(soundStateKey, 0))
        PlaySound(soundName);
}

// Links, pause, quit

void UIManager::OpenURL(const QString& url)
{
    if (url.isEmpty())
        return;
    // The test looks for "http" anywhere in the text, so an address of another kind can pass it
    // unchanged; the scheme check below decides.
    const QUrl address(url.contains(QLatin1String("http")) ? url : QStringLiteral("http://") + url);
    // Only web pages leave the app this way, whatever a server sent.
    const QString scheme = address.scheme();
    if (!address.isValid() || (scheme != QLatin1String("http") && scheme != QLatin1String("https"))) {
        qCWarning(lcUi) << "refused to open a link that is not a web page";
        return;
    }
    if (!Links::open(address))
        qCWarning(lcUi) << "the browser could not open the link";
}

void UIManager::Call(const QString& number)
{
    if (number.isEmpty())
        return;
    if (!Links::call(number))
        qCCritical(lcUi) << "the dialler did not open: only digits and \"+\" are dialled";
}

void UIManager::TogglePause()
{
    Clock& clock = engine().clock();
    if (!s_gamePaused) {
        // Saved before the clock is set to 0, so a game running at 1.5 resumes at 1.5.
        s_currentGameTimeScale = clock.timeScale();
        clock.setTimeScale(0);
        s_gamePaused = true;
    } else {
        clock.setTimeScale(s_currentGameTimeScale);
        s_gamePaused = false;
    }
}

void UIManager::ApplicationQuit() { QCoreApplication::quit(); }

// Stored switches

void UIManager::storeSwitch(const char* key, const Toggle* toggle)
{
    // The toggle is used unchecked: callers make sure it exists.
    if (SettingsStore* store = services().settings)
        store->setInt(QLatin1String(key), toggle->isOn() ? 1 : 0);
}

void UIManager::ToggleSound()
{
    if (soundToggle)
        storeSwitch(soundStateKey, soundToggle);
}

void UIManager::ToggleDebug()
{
    // Stores the choice without showing or hiding the log; DebugModeCheck() does that when it next
    // runs.
    if (debugModeToggle && (uiLogView || uiLogViewScreen))
        storeSwitch(debugStateKey, debugModeToggle);
}

void UIManager::ToggleParticle()
{
    if (particleToggle)
        storeSwitch(particleStateKey, particleToggle);
}

void UIManager::UpdateMusicVolume()
{
    if (!musicVolume)
        return;
    // Takes effect at once, while the stored text keeps six significant digits, the default of
    // QString::number().
    m_audio->setMusicVolume(musicVolume->value());
    // The store keeps texts and integers: the volume goes in as its decimal text.
    if (SettingsStore* store = services().settings)
        store->setString(QLatin1String(musicVolumeKey), QString::number(musicVolume->value()));
}

void UIManager::DebugModeCheck()
{
    if (!uiLogView && !uiLogViewScreen)
        return;
    // The stored switch decides, whether or not the scene shows its toggle.
    const bool on = storedSwitch(debugStateKey, 0);
    // Set without notifying, or the change would run ToggleDebug() and write the value just read
    // back to the store.
    if (debugModeToggle)
        debugModeToggle->setIsOnWithoutNotify(on);
    // uiLogViewScreen cannot be null here, as the first check returned when both were missing.
    // uiLogView is tested again afterwards because make() may have led to its being set.
    if (on && !uiLogView)
        uiLogViewScreen->make();
    if (!uiLogView)
        return;
    if (on)
        uiLogView->Show();
    else
        uiLogView->setVisible(false);
}

// Music is on until the player turns it off. Muting leaves the track loaded.
void UIManager::MusicCheck() { m_audio->setMusicMuted(!storedSwitch(musicStateKey, 1)); }

void UIManager::ParticleCheck()
{
    if (particleToggle)
        particleToggle->setIsOnWithoutNotify(storedSwitch(particleStateKey, 1));
}
