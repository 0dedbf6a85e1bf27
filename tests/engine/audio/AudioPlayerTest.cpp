#include "LogCapture.h"
#include "SceneFixture.h"
#include "audio/AudioPlayer.h"
#include "audio/SoundLibrary.h"
#include "audio/SoundSystem.h"
#include "bundles/ContentBundle.h"

#include <QFile>
#include <QTemporaryDir>

using namespace std::chrono_literals;

namespace {
class AudioPlayerTest : public SceneFixture {
protected:
    ContentBundle music{QStringLiteral("prefabs/music"), QStringLiteral(":/bundles/prefabs/music"),
                        {QStringLiteral("click.wav"), QStringLiteral("lobby.wav"), QStringLiteral("cover.svg")}};

    void TearDown() override { SoundLibrary::setPath({}); }
};
}  // namespace

// Test machines have no audio output: every call must be harmless there, and the
// music's state must follow the calls as it would with sound.
TEST_F(AudioPlayerTest, HarmlessWithoutSoundAndTheMusicKeepsItsState)
{
    AudioPlayer audio(*engine);
    EXPECT_TRUE(audio.playClip(music, QStringLiteral("click")));
    EXPECT_FALSE(audio.playClip(music, QStringLiteral("cover")));  // a picture is no sound
    audio.playClip(QUrl(QStringLiteral("qrc:/nowhere.wav")));

    EXPECT_FALSE(audio.setMusic(music, QStringLiteral("missing")));
    EXPECT_TRUE(audio.setMusic(music, QStringLiteral("lobby")));
    EXPECT_EQ(audio.music(), QUrl(QStringLiteral("qrc:/bundles/prefabs/music/lobby.wav")));
    EXPECT_FALSE(audio.setMusic(music, QStringLiteral("missing")));
    EXPECT_EQ(audio.music().fileName(), "lobby.wav");

    audio.playMusic();
    EXPECT_TRUE(audio.isMusicPlaying());
    audio.fadeMusic(0, 1s);
    run(0.5s);
    EXPECT_NEAR(audio.musicVolume(), 0.5, 0.05);
    engine->clock().setTimeScale(0);  // a paused game holds the fade
    run(1s);
    EXPECT_NEAR(audio.musicVolume(), 0.5, 0.05);
    engine->clock().setTimeScale(1);
    run(0.6s);
    EXPECT_DOUBLE_EQ(audio.musicVolume(), 0);
    audio.stopMusic();
    EXPECT_FALSE(audio.isMusicPlaying());
    step();
}

// The sound system is a library of its own, built beside the programs that load it at their first sound.
TEST_F(AudioPlayerTest, TheSoundLibraryIsFoundBesideTheProgram)
{
    EXPECT_NE(SoundLibrary::open(), nullptr) << qPrintable(SoundLibrary::path());
}

// Without its library, or with a file in its place that is no library, the game plays
// on in silence: the music's state still follows the calls, and the log says why once.
TEST_F(AudioPlayerTest, WithoutItsLibraryTheGameIsSilentAndSaysWhyOnce)
{
    QTemporaryDir folder;
    QFile notALibrary(folder.filePath(QStringLiteral("libhalvexsound.so")));
    ASSERT_TRUE(notALibrary.open(QIODevice::WriteOnly));
    notALibrary.write("no sound in here");
    notALibrary.close();
    const QString missing = folder.filePath(QStringLiteral("elsewhere/halvexsound"));
    for (const QString& path : {missing, notALibrary.fileName()}) {
        SCOPED_TRACE(qPrintable(path));
        SoundLibrary::setPath(path);
        LogCapture log;
        AudioPlayer audio(*engine);
        AudioPlayer other(*engine);
        EXPECT_TRUE(audio.playClip(music, QStringLiteral("click")));
        EXPECT_TRUE(audio.setMusic(music, QStringLiteral("lobby")));
        audio.playMusic();
        audio.setMusicVolume(0.4);
        EXPECT_TRUE(audio.isMusicPlaying());
        EXPECT_DOUBLE_EQ(audio.musicVolume(), 0.4);
        EXPECT_FALSE(other.hasOutput());
        EXPECT_EQ(SoundLibrary::open(), nullptr);
        EXPECT_EQ(log.count(QStringLiteral("no sound system")), 1) << qPrintable(log.all());
        audio.stopMusic();
        EXPECT_FALSE(audio.isMusicPlaying());
    }
}
