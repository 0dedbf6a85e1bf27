/*
 * Keeps the music's track, volume, loop and mute settings and playing flag itself, and passes
 * calls on to a sound system that may be absent. Clips, playMusic() and the readying routine go
 * through output(), which makes that system; stopMusic() and the volume, loop and mute setters
 * reach only one already made, so they load nothing. playMusic() hands over all the settings
 * stored until then.
 */
#include "AudioPlayer.h"

#include "Engine.h"
#include "SoundLibrary.h"
#include "SoundSystem.h"
#include "scenes/ScenePace.h"

#include <QLoggingCategory>

Q_LOGGING_CATEGORY(lcAudio, "halvex.audio")

// The sound system is loaded and asked for its outputs at the first clip or track, not at
// start-up: its libraries cost memory and reaching it milliseconds the first frame should not wait for.
AudioPlayer::AudioPlayer(Engine& engine, QObject* parent) : QObject(parent), m_engine(engine) {}

AudioPlayer::~AudioPlayer()
{
    // The readying routine and the fades run on this lifetime and use this object, so it ends
    // before the members they touch are gone.
    m_life.end();
    if (m_sound)
        m_sound->stopMusic();
}

SoundSystem* AudioPlayer::output()
{
    // The flag is set before the load, so a library that failed to open is not tried again by this
    // player.
    if (!std::exchange(m_asked, true)) {
        m_sound = SoundLibrary::open();
        if (m_sound && !m_sound->hasOutput())
            qCInfo(lcAudio) << "no audio output: sounds and music stay silent";
        if (m_sound)
            m_sound->onMusicEnded([this] { m_musicPlaying = false; });
    }
    // Outputs are asked for again at each call, so the answer can change while the game runs.
    return m_sound && m_sound->hasOutput() ? m_sound.get() : nullptr;
}

bool AudioPlayer::hasOutput() { return output() != nullptr; }

void AudioPlayer::makeReadyAhead(ScenePace& pace, ContentBundlePtr sounds)
{
    if (m_asked || m_readying.running())
        return;
    SoundLibrary::loadAhead();
    if (sounds)
        sounds->prepareMount();
    m_readying = m_engine.scheduler().start(m_life, readyAhead(pace, std::move(sounds)));
}

Routine AudioPlayer::readyAhead(ScenePace& pace, ContentBundlePtr sounds)
{
    // Both lambdas refer to the parameter `sounds`, which lives in the routine's own frame and
    // outlasts its waits; `pace` is only a reference and must outlive the routine.
    const auto offThread = [&sounds] { return SoundLibrary::loadedAhead() && (!sounds || sounds->mountPrepared()); };
    co_await waitUntil(offThread);
    // What is left is a millisecond or two: the library's entry, the platform's ask for outputs, the registering.
    const auto rest = [this, &sounds] {
        output();
        if (sounds)
            sounds->mount();
    };
    co_await pace.whenStill(rest, readyWithin);
}

void AudioPlayer::playClip(const QUrl& clip, double volume)
{
    if (clip.isEmpty())
        return;
    if (SoundSystem* sound = output())
        sound->playClip(clip, static_cast<float>(std::clamp(volume, 0.0, 1.0)));
}

bool AudioPlayer::playClip(const ContentBundle& bundle, const QString& name, double volume)
{
    const auto clip = bundle.find(name, AssetKind::AudioClip);
    if (!clip) {
        qCWarning(lcAudio).noquote() << "no sound" << name << "in" << bundle.name();
        return false;
    }
    playClip(*clip, volume);
    return true;
}

void AudioPlayer::setMusic(const QUrl& track) { m_music = track; }

bool AudioPlayer::setMusic(const ContentBundle& bundle, const QString& name)
{
    const auto track = bundle.find(name, AssetKind::AudioClip);
    if (!track) {
        qCWarning(lcAudio).noquote() << "no music" << name << "in" << bundle.name();
        return false;
    }
    setMusic(*track);
    return true;
}

void AudioPlayer::playMusic()
{
    // Set before the output is asked for, so that a silent device still reports the music as
    // playing.
    m_musicPlaying = !m_music.isEmpty();
    if (!m_musicPlaying)
        return;
    if (SoundSystem* sound = output())
        sound->playMusic(m_music, m_loops, static_cast<float>(m_volume), m_muted);
}

void AudioPlayer::stopMusic()
{
    m_musicPlaying = false;
    if (m_sound)
        m_sound->stopMusic();
}

void AudioPlayer::setMusicLoops(bool loops)
{
    m_loops = loops;
    if (m_sound)
        m_sound->setMusicLoops(loops);
}

void AudioPlayer::setMusicVolume(double volume)
{
    m_volume = std::clamp(volume, 0.0, 1.0);
    if (m_sound)
        m_sound->setMusicVolume(static_cast<float>(m_volume));
}

void AudioPlayer::setMusicMuted(bool muted)
{
    m_muted = muted;
    if (m_sound)
        m_sound->setMusicMuted(muted);
}

Tween AudioPlayer::fadeMusic(double volume, Seconds duration)
{
    // Each step goes through setMusicVolume(), so m_volume follows the fade: one from 1 to 0,
    // replaced halfway, hands over at 0.5.
    return m_engine.tweener()
        .value(m_life, m_volume, std::clamp(volume, 0.0, 1.0), duration, [this](double v) { setMusicVolume(v); })
        .ease(QEasingCurve::Linear);
}
