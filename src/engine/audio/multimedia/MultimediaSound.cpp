/*
 * Plays clips through cached sound effects and music through a single media player with its own
 * audio output. playMusic() drives the music: it has musicPlayer() make both objects, changes the
 * source only for a new track, then applies the settings and starts from the beginning. Until then
 * the setters find no player or output and leave them unmade. The effects, player and output are
 * children of this object and go with it.
 */
#include "MultimediaSound.h"

#include <QAudioDevice>
#include <QAudioOutput>
#include <QFile>
#include <QLoggingCategory>
#include <QMediaDevices>
#include <QMediaPlayer>
#include <QSoundEffect>

Q_LOGGING_CATEGORY(lcSound, "halvex.audio")

MultimediaSound::MultimediaSound() = default;

MultimediaSound::~MultimediaSound()
{
    if (m_player)
        m_player->stop();
}

bool MultimediaSound::hasOutput() { return !QMediaDevices::audioOutputs().isEmpty(); }

void MultimediaSound::playClip(const QUrl& clip, float volume)
{
    // A reference into the hash: a clip not seen before gets a null entry, which the new effect
    // fills for later plays.
    QSoundEffect*& effect = m_clips[clip];
    if (!effect) {
        effect = new QSoundEffect(QMediaDevices::defaultAudioOutput(), this);
        effect->setSource(clip);
    }
    effect->setVolume(volume);
    effect->play();
}

QMediaPlayer* MultimediaSound::musicPlayer()
{
    if (m_player)
        return m_player;
    m_output = new QAudioOutput(QMediaDevices::defaultAudioOutput(), this);
    m_player = new QMediaPlayer(this);
    m_player->setAudioOutput(m_output);
    connect(m_player, &QMediaPlayer::mediaStatusChanged, this, [this](QMediaPlayer::MediaStatus status) {
        // A looping track's end is not reported, so m_loops must match the player's own loop
        // setting; setMusicLoops() changes both.
        if (status == QMediaPlayer::EndOfMedia && !m_loops && m_ended)
            m_ended();
    });
    connect(m_player, &QMediaPlayer::errorOccurred, this, [this](QMediaPlayer::Error, const QString& text) {
        qCWarning(lcSound).noquote() << "music" << m_track.fileName() << "cannot play:" << text;
    });
    return m_player;
}

void MultimediaSound::setTrack(const QUrl& track)
{
    m_track = track;
    m_trackFile.reset();
    // Bundled tracks are resources; the player reads them through a file of ours.
    if (track.scheme() == QLatin1String("qrc")) {
        // Turns the address into a resource path: `qrc:/music/a.ogg` becomes `:/music/a.ogg`. The
        // player does not own the device it reads, so the file stays open in m_trackFile.
        m_trackFile = std::make_unique<QFile>(QLatin1Char(':') + track.path());
        if (m_trackFile->open(QIODevice::ReadOnly)) {
            m_player->setSourceDevice(m_trackFile.get(), track);
            return;
        }
        qCWarning(lcSound).noquote() << "music" << track.fileName() << "cannot be read";
        m_trackFile.reset();
    }
    // Reached by other addresses, and by a resource that could not be opened, which the player
    // then tries itself.
    m_player->setSource(track);
}

void MultimediaSound::playMusic(const QUrl& track, bool loops, float volume, bool muted)
{
    QMediaPlayer* player = musicPlayer();
    if (track != m_track)
        setTrack(track);
    setMusicLoops(loops);
    m_output->setVolume(volume);
    m_output->setMuted(muted);
    player->setPosition(0);
    player->play();
}

void MultimediaSound::stopMusic()
{
    if (m_player)
        m_player->stop();
}

void MultimediaSound::setMusicLoops(bool loops)
{
    m_loops = loops;
    if (m_player)
        m_player->setLoops(loops ? QMediaPlayer::Infinite : QMediaPlayer::Once);
}

void MultimediaSound::setMusicVolume(float volume)
{
    if (m_output)
        m_output->setVolume(volume);
}

void MultimediaSound::setMusicMuted(bool muted)
{
    if (m_output)
        m_output->setMuted(muted);
}
