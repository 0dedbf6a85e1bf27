#pragma once
#include "SoundSystem.h"

#include <QHash>
#include <QObject>
#include <memory>

class QAudioOutput;
class QFile;
class QMediaPlayer;
class QSoundEffect;

/// The sound system on Qt Multimedia: a sound effect for each clip, kept for
/// its next play, and one media player for the music, made at its first track.
class MultimediaSound : public QObject, public SoundSystem {
    Q_OBJECT

public:
    MultimediaSound();
    ~MultimediaSound() override;

    bool hasOutput() override;
    void playClip(const QUrl& clip, float volume) override;
    void playMusic(const QUrl& track, bool loops, float volume, bool muted) override;
    void stopMusic() override;
    void setMusicLoops(bool loops) override;
    void setMusicVolume(float volume) override;
    void setMusicMuted(bool muted) override;
    void onMusicEnded(std::function<void()> ended) override { m_ended = std::move(ended); }

private:
    QMediaPlayer* musicPlayer();
    void setTrack(const QUrl& track);

    QHash<QUrl, QSoundEffect*> m_clips;
    QMediaPlayer* m_player = nullptr;
    QAudioOutput* m_output = nullptr;
    std::unique_ptr<QFile> m_trackFile;
    QUrl m_track;
    bool m_loops = true;
    std::function<void()> m_ended;
};

/// The library's entry, found by the plugin loader.
class MultimediaSoundFactory : public QObject, public SoundSystemFactory {
    Q_OBJECT
    Q_PLUGIN_METADATA(IID HalvexSoundSystemFactory_iid)
    Q_INTERFACES(SoundSystemFactory)

public:
    std::unique_ptr<SoundSystem> create() override { return std::make_unique<MultimediaSound>(); }
};
