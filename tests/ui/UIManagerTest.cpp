/*
 * Runs a UI manager in a small scene with a log panel and a toggle, and checks music, stored
 * switches, the size event and pause. A test may write to the settings store first; it then calls
 * start(), which hands over the services before the scene loads and steps one frame so that the
 * manager is running. Fades are checked by advancing the clock part of the way and reading volume
 * and track index.
 */
#include "SettingsStore.h"
#include "UiFixture.h"
#include "audio/AudioPlayer.h"
#include "audio/Vibration.h"
#include "bundles/AssetBundleManagement.h"

#include <QTemporaryDir>

using namespace std::chrono_literals;

namespace {
class CountingVibration : public Vibration {
public:
    void vibrate() override { ++count; }
    int count = 0;
};

class UIManagerTest : public UiFixture {
protected:
    static void SetUpTestSuite()
    {
        // Names are enough: the manager looks clips up, and without an audio output nothing plays.
        AssetBundleManagement::getIntance().appendBundle(
            UIManager::musicBundle, std::make_shared<ContentBundle>(UIManager::musicBundle, ":/nowhere",
                                                                    QStringList{"lobby.wav", "table.wav", "click.wav"}));
    }

    // Must stay above the store, which takes its file path from it. Members are destroyed in
    // reverse order, so the store is also gone before the directory is removed.
    QTemporaryDir dir;
    std::unique_ptr<SettingsStore> store = std::make_unique<SettingsStore>(dir.filePath("settings.json"));
    CountingVibration vibration;
    UIManager* manager = nullptr;

    // Both arguments are pasted into the QML text: `tracks` as an array literal, `more` as further
    // property lines, which can refer to the ids log and debug because they belong to the same
    // document.
    void start(const QByteArray& tracks, const QByteArray& more = {})
    {
        UIManager::setServices({.settings = store.get(), .vibration = &vibration, .panels = &panels});
        load("import QtQuick\nimport Halvex.Engine\nimport Halvex.Ui\nItem { id: container; width: 1280; height: 720\n"
             "UIManager { objectName: \"ui\"; defaultMusicName: " + tracks + "\n" + more + "}\n"
             "UILogViewPanel { id: log; objectName: \"log\" }\nToggle { id: debug; objectName: \"debug\" } }");
        manager = find<UIManager>("ui");
        ASSERT_TRUE(manager);
        step();
    }
};
}  // namespace

TEST_F(UIManagerTest, MusicStartsWithTheFirstTrackAndFadesOutBeforeTheNext)
{
    start(R"(["lobby", "table"])");
    AudioPlayer& music = manager->musicAudioSource();
    EXPECT_TRUE(music.isMusicPlaying());
    EXPECT_EQ(manager->indexMusic(), 0);
    EXPECT_TRUE(music.music().toString().endsWith("lobby.wav"));
    EXPECT_FALSE(music.isMusicMuted()) << "music is on unless the player turned it off";
    manager->PlayMusic();
    // At 0.55 s the old track is still current at a volume near 0.4. By 1.15 s the index is 1 and
    // the volume is back at 1, so the switch falls between the two readings.
    run(0.55s);
    EXPECT_NEAR(music.musicVolume(), 0.4, 0.05);
    EXPECT_EQ(manager->indexMusic(), 0);
    run(0.6s);
    EXPECT_EQ(manager->indexMusic(), 1);
    EXPECT_DOUBLE_EQ(music.musicVolume(), 1);
    EXPECT_TRUE(music.music().toString().endsWith("table.wav"));
    manager->LoadMusic("missing");
    EXPECT_TRUE(music.music().toString().endsWith("table.wav")) << "a missing track keeps the last one";
    manager->stopMusic();
    run(1.2s);
    EXPECT_FALSE(music.isMusicPlaying());
    manager->PlayMusic();
    EXPECT_EQ(manager->indexMusic(), 0) << "after the last track comes the first";
}

TEST_F(UIManagerTest, StoredSwitchesStartOffOrOnAsThePlayerLeftThem)
{
    // Has to be stored before start(), so that the manager finds the value when it comes up.
    store->setInt("musicState", 0);
    start(R"(["lobby"])", "debugModeToggle: debug; uiLogView: log");
    EXPECT_TRUE(manager->musicAudioSource().isMusicMuted());
    EXPECT_FALSE(find<QQuickItem>("log")->isVisible()) << "no debug switch stored: the log is hidden";
    // No vibrateState is stored yet, which counts as off. The value written next works without a
    // restart, so the switch is read again after start-up.
    manager->HandledVibrate("click");
    EXPECT_EQ(vibration.count, 0);
    store->setInt("vibrateState", 1);
    manager->HandledVibrate("click");
    EXPECT_EQ(vibration.count, 1);

    find<Toggle>("debug")->setIsOn(true);
    EXPECT_EQ(store->getInt("debugState"), 1);
}

TEST_F(UIManagerTest, TheSizeEventComesWhenTheContainerMovesOrResizes)
{
    start(R"(["lobby"])");
    int raised = 0;
    manager->OnSizeChanged.subscribe(manager->life(), [&] { ++raised; });
    // Idle frames first: starting the scene must not raise the event by itself.
    step(2);
    EXPECT_EQ(raised, 0);
    manager->parentItem()->setX(30);
    step(2);
    EXPECT_EQ(raised, 1);
    manager->parentItem()->setHeight(600);
    step(2);
    EXPECT_EQ(raised, 2);
    EXPECT_EQ(UIManager::uiScreenRect()->size, QSizeF(1280, 600));
}

TEST_F(UIManagerTest, PauseStopsGameTimeAndGivesItBack)
{
    start(R"(["lobby"])");
    // Starts from 0.5 rather than 1, so a resume that simply set the scale to 1 would fail here.
    engine->clock().setTimeScale(0.5);
    manager->TogglePause();
    EXPECT_DOUBLE_EQ(engine->clock().timeScale(), 0);
    EXPECT_TRUE(UIManager::gamePaused());
    manager->TogglePause();
    EXPECT_DOUBLE_EQ(engine->clock().timeScale(), 0.5);
    EXPECT_FALSE(UIManager::gamePaused());
}
