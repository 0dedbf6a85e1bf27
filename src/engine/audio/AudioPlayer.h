#pragma once
#include "Clock.h"
#include "Lifetime.h"
#include "Routine.h"
#include "Tween.h"
#include "bundles/ContentBundle.h"

#include <QObject>
#include <QUrl>
#include <cstdint>
#include <memory>

class Engine;
class ScenePace;
class SoundSystem;

/// Short clips and one channel of music. Clips and tracks come by address or by
/// name from a content bundle. On a device without an audio output nothing is
/// played and nothing fails: the music's state still follows the calls, so the
/// game behaves the same with and without sound. What plays is the sound
/// system's library, loaded at the first clip or track (SoundLibrary); where it
/// is missing the game is silent the same way.
class AudioPlayer : public QObject {
    Q_OBJECT

public:
    explicit AudioPlayer(Engine& engine, QObject* parent = nullptr);
    ~AudioPlayer() override;

    /// Whether the device can play sound; asked at the first use, not at construction.
    bool hasOutput();
    /// Makes the sound system ready ahead of the first sound, and registers `sounds` (a bundle whose
    /// files wait for their first sound, or none): the library's load and the bundle's check run on
    /// worker threads, and what is left for this thread (the library's entry and its ask for outputs,
    /// then registering the bundle) in a piece of its own at a still moment of `pace` once they have
    /// ended, or in the scenes' turn where none has come within `readyWithin` engine frames. Once; a
    /// sound asked meanwhile makes ready at once what is not yet.
    void makeReadyAhead(ScenePace& pace, ContentBundlePtr sounds);
    /// How long the piece left waits for a still moment: a player who goes straight on from the
    /// lobbies to a table gives none before its first sound.
    static constexpr std::uint64_t readyWithin = 60;
    /// Whether the sound system has been made, ahead or by a sound.
    bool isReady() const { return m_asked; }

    /// Plays a clip once, over whatever else is playing.
    void playClip(const QUrl& clip, double volume = 1);
    /// Plays the clip `name` of `bundle`; false, and logged, when the bundle has none.
    bool playClip(const ContentBundle& bundle, const QString& name, double volume = 1);

    /// The track of the music channel; a new one takes effect at the next playMusic().
    void setMusic(const QUrl& track);
    /// The track `name` of `bundle`; false, and logged, when there is none (the old track stays).
    bool setMusic(const ContentBundle& bundle, const QString& name);
    QUrl music() const { return m_music; }

    void playMusic();
    void stopMusic();
    bool isMusicPlaying() const { return m_musicPlaying; }
    bool musicLoops() const { return m_loops; }
    void setMusicLoops(bool loops);
    double musicVolume() const { return m_volume; }
    void setMusicVolume(double volume);
    bool isMusicMuted() const { return m_muted; }
    void setMusicMuted(bool muted);

    /// Moves the music's volume to `volume` on game time; a paused game holds the fade.
    Tween fadeMusic(double volume, Seconds duration);

private:
    /// The sound system where the device has an output, loaded at the first call; else none.
    SoundSystem* output();
    Routine readyAhead(ScenePace& pace, ContentBundlePtr sounds);

    Engine& m_engine;
    Lifetime m_life;
    bool m_asked = false;
    RoutineHandle m_readying;
    std::unique_ptr<SoundSystem> m_sound;
    QUrl m_music;
    bool m_musicPlaying = false;
    bool m_loops = true;
    bool m_muted = false;
    double m_volume = 1;
};
