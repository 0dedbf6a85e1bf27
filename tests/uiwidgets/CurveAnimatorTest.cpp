/*
 * Checks the animation curves by themselves, then the position, rotation, scale and opacity
 * animators that read them. An animator adds to its progress on each fixed step, looks the
 * progress up in its movement curve and writes the result to the box it sits in. Durations here
 * therefore act as progress per step: 0.25 means four steps to the end. The animator tests build
 * their scene through one helper, which also counts the end events of the animator named "ani".
 */
#include "AlphaCanvasGruopAnima.h"
#include "SceneFixture.h"
#include "positionAni.h"
#include "rotaAni.h"
#include "scaleAni.h"

#include <QVector4D>
#include <gmock/gmock.h>

namespace {
using Wrap = AnimationCurve::WrapMode;

struct CurveCase {
    Wrap wrap;
    double at, expected;
};

class CurveEnds : public ::testing::TestWithParam<CurveCase> {};

TEST_P(CurveEnds, ARisingLineHoldsRepeatsOrMirrorsPastItsKeys)
{
    AnimationCurve curve(AnimationCurve::line(0, 0, 1, 100));
    curve.setWrapMode(GetParam().wrap);
    EXPECT_NEAR(curve.evaluate(GetParam().at), GetParam().expected, 1e-9) << "at " << GetParam().at;
}

// Past the keys, Loop keeps the fraction: 1.25 reads as 0.25 and gives 25, -0.25 reads as 0.75 and
// gives 75. PingPong turns round at each end: 1.25 reads as 0.75, 2.5 as 0.5, and -0.25 as 0.25.
// At exactly 2 both are back at the first key.
INSTANTIATE_TEST_SUITE_P(Table, CurveEnds,
                         ::testing::Values(CurveCase{Wrap::Clamp, -0.5, 0}, CurveCase{Wrap::Clamp, 0, 0},
                                           CurveCase{Wrap::Clamp, 0.25, 25}, CurveCase{Wrap::Clamp, 1, 100},
                                           CurveCase{Wrap::Clamp, 7.5, 100}, CurveCase{Wrap::Loop, 1.25, 25},
                                           CurveCase{Wrap::Loop, 2, 0}, CurveCase{Wrap::Loop, -0.25, 75},
                                           CurveCase{Wrap::PingPong, 1.25, 75}, CurveCase{Wrap::PingPong, 2, 0},
                                           CurveCase{Wrap::PingPong, 2.5, 50}, CurveCase{Wrap::PingPong, -0.25, 25}));

TEST(AnimationCurve, ShapedKeysFollowTheirTangentsAndASceneCanWriteEitherKind)
{
    AnimationCurve eased({{0, 0, 0, 0}, {1, 1, 0, 0}});
    // With flat tangents the curve is 3t² - 2t³, so 0.25 gives 0.1875 - 0.03125 = 0.15625. A
    // straight line would give 0.25.
    EXPECT_DOUBLE_EQ(eased.evaluate(0.25), 0.15625);  // flat tangents: a smooth step
    EXPECT_DOUBLE_EQ(eased.evaluate(0.5), 0.5);

    AnimationCurve fromScene;
    // Points carry a time and a value and are joined by straight lines, so halfway up and halfway
    // down both read 0.5. Four-part vectors add the two tangents and have to give the same result
    // as the keys built in C++.
    fromScene.setKeyList({QPointF(0, 0), QPointF(0.5, 1), QPointF(1, 0)});
    EXPECT_DOUBLE_EQ(fromScene.evaluate(0.25), 0.5);
    EXPECT_DOUBLE_EQ(fromScene.evaluate(0.75), 0.5);
    fromScene.setKeyList({QVariant::fromValue(QVector4D(0, 0, 0, 0)), QVariant::fromValue(QVector4D(1, 1, 0, 0))});
    EXPECT_DOUBLE_EQ(fromScene.evaluate(0.25), 0.15625);
    // A curve without keys reads as 0 and needs no check by its user.
    EXPECT_DOUBLE_EQ(AnimationCurve().evaluate(3), 0);
}

class CurveAnimatorTest : public SceneFixture {
protected:
    // Holds the subscriptions made by the scene helper and by the tests.
    Lifetime life;
    int ends = 0;

    template <typename T>
    T* scene(const QByteArray& animator)
    {
        // The animator text goes inside the box, which is the item it moves. The box starts at 37,
        // 5 rather than 0, 0, so a coordinate the animator should leave alone can be told from one
        // it wrote.
        load("import QtQuick\nimport Halvex.Ui\nItem { width: 1280; height: 720\n"
             "AnimationCurve { id: rise; keys: [Qt.point(0, 0), Qt.point(1, 1)] }\n"
             "AnimationCurve { id: steady; keys: [Qt.point(0, 1), Qt.point(1, 1)] }\n"
             "AnimationCurve { id: stall; keys: [Qt.point(0, 0), Qt.point(1, 0)] }\n"
             "Item { objectName: \"box\"; x: 37; y: 5; width: 80; height: 40\n" +
             animator + "\n} }");
        auto* found = find<T>("ani");
        if (found)
            found->EndEvent.subscribe(life, [this] { ++ends; });
        return found;
    }
    QQuickItem* box() const { return find<QQuickItem>("box"); }
};

TEST_F(CurveAnimatorTest, AClampRunReachesItsEndAfterFiftyFramesAndSwitchesItselfOffOnce)
{
    auto* ani = scene<positionAni>(R"(PositionAni { objectName: "ani"; poTo: Qt.vector3d(100, 0, 0)
        aniCurveMove: rise; aniCurveSpeed: steady; duration: 0.02 })");
    ASSERT_TRUE(ani);
    // Progress grows by 0.02 × 1 a step, so 49 steps reach 0.98. Two more cover the fiftieth even
    // if the sum of rounded steps falls slightly short of 1.
    step(49);
    EXPECT_LT(box()->x(), 100);
    EXPECT_TRUE(ani->running());
    step(2);
    EXPECT_DOUBLE_EQ(box()->x(), 100);
    EXPECT_FALSE(ani->running());
    EXPECT_EQ(ends, 1);
    EXPECT_DOUBLE_EQ(box()->y(), 5);  // both ends share y: the item keeps its own
}

TEST_F(CurveAnimatorTest, ASpeedCurveAtZeroStillCreepsAHundredthOfTheDuration)
{
    auto* ani = scene<positionAni>(R"(PositionAni { objectName: "ani"; poTo: Qt.vector3d(100, 0, 0)
        aniCurveMove: rise; aniCurveSpeed: stall; duration: 0.5 })");
    ASSERT_TRUE(ani);
    step(10);
    // The speed read from the curve is 0 and is raised to 0.01, which keeps a run from standing
    // still for good: ten steps give 10 × 0.01 × 0.5 = 0.05.
    EXPECT_NEAR(ani->valueTimeIndex(), 10 * 0.01 * 0.5, 1e-9);
}

TEST_F(CurveAnimatorTest, EndsWithTheSameXKeepTheItemsXAtEveryRestart)
{
    auto* ani = scene<positionAni>(R"(PositionAni { objectName: "ani"; poFrom: Qt.vector3d(0, 0, 0)
        poTo: Qt.vector3d(0, 50, 0); aniCurveMove: rise; duration: 0.1 })");
    ASSERT_TRUE(ani);
    step(20);
    EXPECT_DOUBLE_EQ(box()->x(), 37);
    EXPECT_DOUBLE_EQ(box()->y(), 50);
    box()->setX(200);
    // Active takes the item's x anew. An x remembered from the first run would pull the box back
    // from 200 to 37.
    ani->Active();
    step(20);
    EXPECT_DOUBLE_EQ(box()->x(), 200);
}

TEST_F(CurveAnimatorTest, LoopAndPingPongRunsNeverEnd)
{
    auto* ani = scene<positionAni>(R"(PositionAni { objectName: "ani"; poTo: Qt.vector3d(100, 0, 0)
        typlewrapmode: PositionAni.Loop; aniCurveMove: rise; duration: 0.1 })");
    ASSERT_TRUE(ani);
    step(15);  // progress 1.5: half way round again
    EXPECT_NEAR(box()->x(), 50, 1e-3);
    step(300);
    EXPECT_EQ(ends, 0);
    EXPECT_TRUE(ani->running());

    // The new mode is set before Active, which starts progress again from 0, so the next 15 steps
    // make 1.5 and not a sum with the loop run.
    ani->typlewrapmode = CurveAnimator::typeWrapMode::PingPong;
    ani->Active();
    step(15);  // 1.5 mirrors back to 0.5
    EXPECT_NEAR(box()->x(), 50, 1e-3);
    step(4);  // 1.9 → 0.1
    EXPECT_NEAR(box()->x(), 10, 1e-3);
    EXPECT_EQ(ends, 0);
}

TEST_F(CurveAnimatorTest, ADefaultRunWaitsItsDelayOnceAndGoesBackWhenDisabled)
{
    auto* ani = scene<positionAni>(R"(PositionAni { objectName: "ani"; isDefault: true; delay: 0.5
        poFrom: Qt.vector3d(10, 0, 0); poTo: Qt.vector3d(100, 0, 0); aniCurveMove: rise; duration: 0.25 })");
    ASSERT_TRUE(ani);
    run(Seconds(0.45));
    EXPECT_FALSE(ani->isAction());
    run(Seconds(0.2));
    // The wait ends at 0.5 s, and at 0.25 a step the run needs four frames, so 0.65 s is enough
    // for both.
    EXPECT_FALSE(ani->running());  // four frames of run, then off, which puts it back at the start
    EXPECT_EQ(ends, 1);
    EXPECT_DOUBLE_EQ(box()->x(), 10);

    ani->setRunning(true);
    step();
    EXPECT_NEAR(box()->x(), 10 + 90 * 0.25, 1e-3);  // progress from 0, no second wait
}

TEST_F(CurveAnimatorTest, AListenerKeepsAPositionRunGoingButNotARotation)
{
    auto* ani = scene<positionAni>(R"(PositionAni { objectName: "ani"; poTo: Qt.vector3d(100, 0, 0)
        aniCurveMove: rise; duration: 0.5 }
        RotaAni { objectName: "turn"; poTo: Qt.vector3d(0, 0, 90); aniCurveMove: rise; duration: 0.5 })");
    auto* turn = find<rotaAni>("turn");
    ASSERT_TRUE(ani && turn);
    // The listener sets isReplace while the end is being reported. The position animator looks at
    // it afterwards and stays on; the rotation switches off all the same.
    ani->EndEvent.subscribe(life, [ani] { ani->isReplace = true; });
    turn->EndEvent.subscribe(life, [turn] { turn->isReplace = true; });
    step(5);
    EXPECT_EQ(ends, 1);
    EXPECT_TRUE(ani->running());
    EXPECT_DOUBLE_EQ(box()->rotation(), 90);
    EXPECT_FALSE(turn->running());
}

TEST_F(CurveAnimatorTest, AScaleSnapsAwayUnlessToldToRunItsCurve)
{
    auto* ani = scene<scaleAni>(R"(ScaleAni { objectName: "ani"; poFrom: Qt.vector3d(1, 1, 1)
        poTo: Qt.vector3d(0.5, 2, 1); aniCurveMove: rise; duration: 0.5 })");
    ASSERT_TRUE(ani);
    int reachedEnd = 0;
    ani->EventPoTo.subscribe(life, [&] { ++reachedEnd; });
    // Without useScale the first step goes straight to the end. EventPoTo is counted apart from
    // EndEvent: by the close of the test it has fired once, against two ends.
    step();
    EXPECT_EQ(ends, 1);  // the snap ends at once and switches off, which puts poFrom back
    EXPECT_FALSE(ani->running());
    EXPECT_DOUBLE_EQ(box()->scale(), 1);

    ani->setRunning(true);
    ani->useScale = true;
    // At 0.5 a step the curve needs two steps; the third would show an end reported twice.
    step(3);
    EXPECT_EQ(reachedEnd, 1);
    EXPECT_EQ(ends, 2);
}

TEST_F(CurveAnimatorTest, AFadeResetsToTheOpacitiesItWasCreatedWith)
{
    auto* ani = scene<AlphaCanvasGruopAnima>(R"(AlphaCanvasGruopAnima { objectName: "ani"; poFrom: 0; poTo: 1
        aniCurveMove: rise; duration: 0.25 })");
    ASSERT_TRUE(ani);
    step(2);
    EXPECT_DOUBLE_EQ(box()->opacity(), 0.5);
    step(3);
    // Four steps complete the fade, so by the fifth it is off and the box is at poFrom again, not
    // at the 1 it faded to.
    EXPECT_DOUBLE_EQ(box()->opacity(), 0);  // off at the end: disabled fades go back to the start
    ani->writePoFrom(0.3);
    ani->writePoTo(0.3);
    // Both ends were just overwritten with 0.3, so getting 0 and 1 back shows that the values from
    // creation are kept apart from the current ones.
    ani->ResetData();
    EXPECT_DOUBLE_EQ(ani->poFrom(), 0);
    EXPECT_DOUBLE_EQ(ani->poTo(), 1);
}
}  // namespace
