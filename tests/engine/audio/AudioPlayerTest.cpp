#include "LogCapture.h"
#include "SceneFixture.h"
#include "audio/AudioPlayer.h"
#include "audio/SoundLibrary.h"
#include "audio/SoundSystem.h"
#include "bundles/ContentBundle.h"
#include "scenes/ScenePace.h"

#include <QCoreApplication>
#include <QFile>
#include <QTemporaryDir>
#include <QThread>

using namespace std::chrono_literals;

namespace {
class AudioPlayerTest : public SceneFixture {
protected:
    ContentBundle music{QStringLiteral("prefabs/music"), QStringLiteral(":/bundles/prefabs/music"),
                        {QStringLiteral("click.wav"), QStringLiteral("lobby.wav"), QStringLiteral("cover.svg")}};

    void TearDown() override { SoundLibrary::setPath({}); }
};

/// A later mount whose work off the GUI thread ends when the test says so.
struct HeldMount : ContentBundle::Mount {
    void prepare() override { ++prepares; }
    bool prepared() const override { return done; }
    bool mount() override
    {
        ++mounts;
        return true;
    }
    int prepares = 0, mounts = 0;
    bool done = false;
};

std::pair<ContentBundlePtr, std::shared_ptr<HeldMount>> laterSounds()
{
    auto held = std::make_shared<HeldMount>();
    return {std::make_shared<ContentBundle>(QStringLiteral("prefabs/music"), QStringLiteral(":/bundles/prefabs/music"),
                                            QStringList{QStringLiteral("click.wav")}, held),
            held};
}
}  // namespace

// Made ready ahead, the bundle's check and the library's load begin at once off the GUI thread; the
// sound system is made and the bundle registered once they have ended, at a still moment.
TEST_F(AudioPlayerTest, MadeReadyAheadTheWorkOffTheGuiThreadComesFirstAndTheRestAtAStillMoment)
{
    ScenePace pace(*engine, window->contentItem());
    AudioPlayer audio(*engine);
    const auto [sounds, held] = laterSounds();
    audio.makeReadyAhead(pace, sounds);
    audio.makeReadyAhead(pace, sounds);
    EXPECT_EQ(held->prepares, 1);
    step(3 * static_cast<int>(ScenePace::stillFrames));
    EXPECT_FALSE(audio.isReady()) << "made before the bundle's check had ended";
    EXPECT_EQ(held->mounts, 0);

    held->done = true;
    while (!SoundLibrary::loadedAhead())
        QThread::yieldCurrentThread();
    for (int frame = 0; frame < 40 && !audio.isReady(); ++frame)
        step();
    ASSERT_TRUE(audio.isReady());
    EXPECT_EQ(held->mounts, 1);
    EXPECT_TRUE(sounds->isMounted());
    EXPECT_TRUE(audio.playClip(*sounds, QStringLiteral("click")));
    EXPECT_EQ(held->mounts, 1);
}

// Where frames follow each other and no still moment comes, the rest takes the scenes' turn once
// `readyWithin` engine frames have passed, and a still moment after it makes nothing twice.
TEST_F(AudioPlayerTest, WithNoStillMomentTheRestTakesATurnOnceItHasWaitedLongEnough)
{
    ScenePace pace(*engine, window->contentItem());
    AudioPlayer audio(*engine);
    const auto [sounds, held] = laterSounds();
    held->done = true;
    audio.makeReadyAhead(pace, sounds);
    while (!SoundLibrary::loadedAhead())
        QThread::yieldCurrentThread();
    const auto shownFrame = [this] {
        emit window->frameSwapped();
        QCoreApplication::sendPostedEvents();
        step();
    };
    shownFrame();
    for (std::uint64_t frame = 1; frame < AudioPlayer::readyWithin; ++frame)
        shownFrame();
    EXPECT_FALSE(audio.isReady()) << "made while frames followed each other, before its wait was over";
    for (int frame = 0; frame < 4 && !audio.isReady(); ++frame)
        shownFrame();
    ASSERT_TRUE(audio.isReady());
    EXPECT_EQ(held->mounts, 1);
    step(10 * static_cast<int>(ScenePace::stillFrames));
    EXPECT_EQ(held->mounts, 1) << "registered again at the still moment";
}

// A sound asked before all is ready plays as it would unasked: what is not ready is made at once.
TEST_F(AudioPlayerTest, ASoundBeforeTheReadyAheadHasEndedMakesReadyAtOnce)
{
    ScenePace pace(*engine, window->contentItem());
    AudioPlayer audio(*engine);
    const auto [sounds, held] = laterSounds();
    audio.makeReadyAhead(pace, sounds);
    EXPECT_TRUE(audio.playClip(*sounds, QStringLiteral("click")));
    EXPECT_TRUE(audio.isReady());
    EXPECT_EQ(held->mounts, 1);
    held->done = true;
    step(10 * static_cast<int>(ScenePace::stillFrames));
    EXPECT_EQ(held->mounts, 1) << "registered twice";
    audio.makeReadyAhead(pace, sounds);
    EXPECT_EQ(held->prepares, 1) << "made ready again";
}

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
        SoundLibrary::loadAhead();  // a load ahead that fails is the same refusal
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
