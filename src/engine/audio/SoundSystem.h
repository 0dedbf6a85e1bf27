#pragma once
#include <QUrl>
#include <QtPlugin>
#include <functional>
#include <memory>

/// What plays the sound: the one part of the audio that needs the platform's
/// media libraries. It lives in a library of its own (SoundLibrary), loaded at
/// the first sound, so a player who hears nothing yet holds none of them.
/// It keeps no state that the game reads: AudioPlayer keeps the music's.
class SoundSystem {
public:
    virtual ~SoundSystem() = default;

    /// Whether the device has an output to play on; asked before every other call.
    virtual bool hasOutput() = 0;
    /// Plays a clip once, over whatever else plays.
    virtual void playClip(const QUrl& clip, float volume) = 0;
    /// Plays `track` on the music channel from its start (a `qrc:` track is read from the resources).
    virtual void playMusic(const QUrl& track, bool loops, float volume, bool muted) = 0;
    virtual void stopMusic() = 0;
    virtual void setMusicLoops(bool loops) = 0;
    virtual void setMusicVolume(float volume) = 0;
    virtual void setMusicMuted(bool muted) = 0;
    /// Called when a track that does not loop has played to its end.
    virtual void onMusicEnded(std::function<void()> ended) = 0;
};

/// The sound library's one entry: it makes sound systems.
class SoundSystemFactory {
public:
    virtual ~SoundSystemFactory() = default;
    virtual std::unique_ptr<SoundSystem> create() = 0;
};

#define HalvexSoundSystemFactory_iid "halvex.SoundSystemFactory/1"
Q_DECLARE_INTERFACE(SoundSystemFactory, HalvexSoundSystemFactory_iid)
