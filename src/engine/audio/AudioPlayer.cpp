#include "AudioPlayer.h"

#include "Engine.h"
#include "bundles/ContentBundle.h"

#include <QAudioDevice>
#include <QAudioOutput>
#include <QFile>
#include <QLoggingCategory>
#include <QMediaDevices>
#include <QMediaPlayer>
#include <QSoundEffect>

Q_LOGGING_CATEGORY(lcAudio, "halvex.audio")

// The sound system is asked for its outputs at the first clip or track, not at start-up:
// reaching it can take milliseconds the first frame should not wait for.
AudioPlayer::AudioPlayer(Engine& engine, QObject* parent) : QObject(parent), m_engine(engine) {}

AudioPlayer::~AudioPlayer()
{
    m_life.end();
    if (m_player)
        m_player->stop();
}

bool AudioPlayer::hasOutput()
{
    if (!QMediaDevices::audioOutputs().isEmpty())
        return true;
    if (!m_silenceLogged) {
        m_silenceLogged = true;
        qCInfo(lcAudio) << "no audio output: sounds and music stay silent";
    }
    return false;
}

void AudioPlayer::playClip(const QUrl& clip, double volume)
{
    if (clip.isEmpty() || !hasOutput())
        return;
    QSoundEffect*& effect = m_clips[clip];
    if (!effect) {
        effect = new QSoundEffect(QMediaDevices::defaultAudioOutput(), this);
        effect->setSource(clip);
    }
    effect->setVolume(static_cast<float>(std::clamp(volume, 0.0, 1.0)));
    effect->play();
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

void AudioPlayer::setMusic(const QUrl& track)
{
    if (track == m_music)
        return;
    m_music = track;
    m_trackChanged = true;
}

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

QMediaPlayer* AudioPlayer::musicPlayer()
{
    if (m_player || !hasOutput())
        return m_player;
    m_output = new QAudioOutput(QMediaDevices::defaultAudioOutput(), this);
    m_player = new QMediaPlayer(this);
    m_player->setAudioOutput(m_output);
    connect(m_player, &QMediaPlayer::mediaStatusChanged, this, [this](QMediaPlayer::MediaStatus status) {
        if (status == QMediaPlayer::EndOfMedia && !m_loops)
            m_musicPlaying = false;
    });
    connect(m_player, &QMediaPlayer::errorOccurred, this, [this](QMediaPlayer::Error, const QString& text) {
        qCWarning(lcAudio).noquote() << "music" << m_music.fileName() << "cannot play:" << text;
    });
    m_trackChanged = true;
    return m_player;
}

void AudioPlayer::applyTrack()
{
    m_trackChanged = false;
    m_trackFile.reset();
    // Bundled tracks are resources; the player reads them through a file of ours.
    if (m_music.scheme() == QLatin1String("qrc")) {
        m_trackFile = std::make_unique<QFile>(QLatin1Char(':') + m_music.path());
        if (m_trackFile->open(QIODevice::ReadOnly)) {
            m_player->setSourceDevice(m_trackFile.get(), m_music);
            return;
        }
        qCWarning(lcAudio).noquote() << "music" << m_music.fileName() << "cannot be read";
        m_trackFile.reset();
    }
    m_player->setSource(m_music);
}

void AudioPlayer::playMusic()
{
    m_musicPlaying = !m_music.isEmpty();
    QMediaPlayer* player = m_musicPlaying ? musicPlayer() : nullptr;
    if (!player)
        return;
    if (m_trackChanged)
        applyTrack();
    player->setLoops(m_loops ? QMediaPlayer::Infinite : QMediaPlayer::Once);
    m_output->setVolume(static_cast<float>(m_volume));
    m_output->setMuted(m_muted);
    player->setPosition(0);
    player->play();
}

void AudioPlayer::stopMusic()
{
    m_musicPlaying = false;
    if (m_player)
        m_player->stop();
}

void AudioPlayer::setMusicLoops(bool loops)
{
    m_loops = loops;
    if (m_player)
        m_player->setLoops(loops ? QMediaPlayer::Infinite : QMediaPlayer::Once);
}

void AudioPlayer::setMusicVolume(double volume)
{
    m_volume = std::clamp(volume, 0.0, 1.0);
    if (m_output)
        m_output->setVolume(static_cast<float>(m_volume));
}

void AudioPlayer::setMusicMuted(bool muted)
{
    m_muted = muted;
    if (m_output)
        m_output->setMuted(muted);
}

Tween AudioPlayer::fadeMusic(double volume, Seconds duration)
{
    return m_engine.tweener()
        .value(m_life, m_volume, std::clamp(volume, 0.0, 1.0), duration, [this](double v) { setMusicVolume(v); })
        .ease(QEasingCurve::Linear);
}
