#include "SceneFixture.h"
#include "audio/AudioPlayer.h"
#include "bundles/ContentBundle.h"

using namespace std::chrono_literals;

namespace {
class AudioPlayerTest : public SceneFixture {
protected:
    ContentBundle music{QStringLiteral("prefabs/music"), QStringLiteral(":/bundles/prefabs/music"),
                        {QStringLiteral("click.wav"), QStringLiteral("lobby.wav"), QStringLiteral("cover.svg")}};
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
