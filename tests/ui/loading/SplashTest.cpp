/*
 * Steps the engine frame by frame to check how the loading screens fill their bar and when they
 * act. The fixture puts one shared slider bar and a test's own QML into a single document, then
 * runs a frame. The plain splash must reach its target before it runs its action, and the scene
 * splash must run the action before its scene comes in. The last test compares the rotation of the
 * loading circles with the time passed on the engine's clock.
 */
#include "LoadingCircle.h"
#include "SceneFixture.h"
#include "SceneManager.h"
#include "UISplash.h"
#include "UISplashLoadScene.h"

#include <QFile>
#include <QQmlComponent>
#include <QTemporaryDir>

namespace {
// This text is pasted into the same document as the test's own, so the body can refer to its ids,
// as in "loadingBar: bar".
const QByteArray bar = R"(
    Label { id: left; objectName: "left" }
    Label { id: right; objectName: "right" }
    Slider { id: slider; maximum: 100
        UISlider { id: bar; objectName: "bar"; statusLeft: left; statusRight: right } })";

class SplashTest : public SceneFixture {
protected:
    QQuickItem* loadSplash(const QByteArray& body)
    {
        QQuickItem* root = load("import QtQuick\nimport Halvex.Engine\nimport Halvex.Ui\nItem { width: 1280; height: 720\n"
                                + bar + "\n" + body + "\n}\n");
        step();
        return root;
    }
    double barValue() { return find<UISlider>("bar")->GetValue(); }
};
}  // namespace

TEST_F(SplashTest, TheSplashRunsTwoPercentAFrameToItsTargetThenItsActionAndGoesOnFromThere)
{
    loadSplash(R"(Label { id: status; objectName: "status" }
        UISplash { objectName: "splash"; loadingBar: bar; labelStatusProcess: status; process: 50 })");
    auto* splash = UISplash::instance();
    ASSERT_TRUE(splash);
    int done = 0;
    splash->Start(QStringLiteral("Đang tải sự kiện"), [&] { ++done; });
    EXPECT_EQ(find<Label>("status")->text(), "Đang tải sự kiện");
    // Two percent a frame gives 48 after 24 frames; the 25th reaches 50 and runs the action in
    // that same frame.
    step(24);
    EXPECT_EQ(barValue(), 48);
    EXPECT_EQ(done, 0);
    step();
    EXPECT_EQ(barValue(), 50);
    EXPECT_EQ(done, 1);
    EXPECT_EQ(find<Label>("left")->text(), "Vui lòng chờ giây lát...");
    EXPECT_EQ(find<Label>("right")->text(), "50%");

    splash->Start({}, [&] { ++done; });  // already there: the action runs at once
    EXPECT_EQ(done, 2);

    // The bar goes on from 50 instead of starting again, so 25 frames of two percent take it to
    // 100.
    splash->process = 250;  // cut to the whole bar
    splash->Start({}, [&] { ++done; });
    step(25);
    EXPECT_EQ(barValue(), 100);
    EXPECT_EQ(splash->process, 100);
    EXPECT_EQ(done, 3);
}

TEST_F(SplashTest, TheSceneSplashStepsTenAFrameAndLetsItsSceneInOnlyAfterItsAction)
{
    QQuickItem* root = loadSplash(R"(Item { id: canvas; objectName: "canvas"; width: 1280; height: 720 })");
    // Declared before the scene manager, so the directory and its scene files outlast it.
    QTemporaryDir dir;
    SceneManager scenes(*engine, find<QQuickItem>("canvas"));
    for (const char* name : {"Next", "Other"}) {
        QFile document(dir.filePath(QString::fromLatin1(name) + ".qml"));
        ASSERT_TRUE(document.open(QIODevice::WriteOnly));
        document.write("import QtQuick\nItem { }\n");
        document.close();
        scenes.registerScene(QString::fromLatin1(name), QUrl::fromLocalFile(document.fileName()));
    }
    UISplashLoadScene::setSceneManager(&scenes);

    // It loads its own scene as it starts.
    QQmlComponent splashDocument(&qml);
    splashDocument.setData("import Halvex.Ui\nUISplashLoadScene { sceneName: \"Next\"; process: 30 }",
                           QUrl("qrc:/test/Splash.qml"));
    // The splash is a document of its own and can't see the id "bar", so the slider is handed over
    // as an initial property.
    auto* splash = qobject_cast<UISplashLoadScene*>(engine->instantiate(
        splashDocument, root, {{QStringLiteral("loadingBar"), QVariant::fromValue(find<UISlider>("bar"))}}));
    ASSERT_TRUE(splash);
    step(2);  // started before this frame's routines, it steps from the next one
    EXPECT_EQ(barValue(), 10);
    step();
    EXPECT_EQ(barValue(), 20);
    EXPECT_FALSE(scenes.isLoaded(QStringLiteral("Next")));
    step(2);
    EXPECT_EQ(barValue(), 30);
    EXPECT_TRUE(scenes.isLoaded(QStringLiteral("Next")));

    splash->process = 100;
    // Starts as true so that the later check also fails if the action never runs.
    bool loadedWhenActionRan = true;
    splash->LoadGameScene(QStringLiteral("Đang vào bàn"), QStringLiteral("Other"),
                          [&] { loadedWhenActionRan = scenes.isLoaded(QStringLiteral("Other")); });
    // From 30 to 100 at ten a frame takes seven frames, and one more is run.
    step(8);
    EXPECT_EQ(barValue(), 100);
    EXPECT_FALSE(loadedWhenActionRan);
    EXPECT_TRUE(scenes.isLoaded(QStringLiteral("Other")));
    EXPECT_EQ(scenes.activeScene().name(), "Other");
    // The splash class holds a pointer to a manager local to this test, so it must be cleared
    // before that manager is destroyed.
    UISplashLoadScene::setSceneManager(nullptr);
}

TEST_F(SplashTest, TheLoadingCircleTurnsCounterClockwiseAtItsSpeed)
{
    loadSplash(R"(Item { objectName: "icon"; width: 64; height: 64; LoadingCircle { } }
        Item { objectName: "slow"; LoadingCircle { rotateSpeed: -90 } })");
    const double from = engine->clock().time(), icon = find<QQuickItem>("icon")->rotation();
    run(std::chrono::milliseconds(500));
    const double passed = engine->clock().time() - from;
    // The default speed is 200 degrees a second and rotation falls as the circle turns, so half a
    // second gives about -100. The time really passed is read from the clock, as whole frames need
    // not add up to 500 ms.
    EXPECT_NEAR(find<QQuickItem>("icon")->rotation(), icon - 200 * passed, 1e-9);
    // A speed of -90 turns the other way: about +45 against -100 is a ratio of -0.45.
    EXPECT_NEAR(find<QQuickItem>("slow")->rotation() / find<QQuickItem>("icon")->rotation(), -0.45, 0.01);
}
