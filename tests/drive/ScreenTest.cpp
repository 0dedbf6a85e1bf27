/*
 * Drives small QML scenes through script steps on the hand-stepped clock and checks both the
 * answers and the app time they took. A test loads a scene, notes now(), runs scripts and compares
 * the times; these add up from one script to the next, since the scene's animations run on between
 * them. Tests that change the clock's pace or give the engine work first pass the engine to
 * tool.watch(), and lambdas set on Drive's hooks play the portal and the login. The last tests
 * look at the print itself: texts over each other and texts drawn too small.
 */
#include "DriveFixture.h"
#include "Screen.h"
#include "Engine.h"

using namespace std::chrono_literals;

namespace {
class ScreenTest : public DriveFixture {};

// "Later" shows after two seconds, "Soon gone" goes after three.
constexpr const char* laterAndSoonGone = R"(import QtQuick
import Halvex.Engine
Item {
    property real t: 0
    NumberAnimation on t { to: 3; duration: 3000 }
    Label { visible: t >= 2; width: 300; height: 40; text: "Later" }
    Label { visible: t < 3; width: 300; height: 40; text: "Soon gone" }
})";

// Labels a player can and cannot see. Labels get explicit sizes so that only
// where they are decides.
constexpr auto scene = R"(import QtQuick
import Halvex.Engine
Item {
    width: 1280; height: 720
    Label { x: 20; y: 20; width: 300; height: 40; text: "Shown" }
    Label { x: 20; y: 80; width: 300; height: 40; text: "" }
    Item { visible: false
        Label { objectName: "in_hidden"; x: 20; y: 140; width: 300; height: 40; text: "Hidden parent" } }
    Item { opacity: 0
        Label { x: 20; y: 200; width: 300; height: 40; text: "Transparent parent" } }
    Label { x: 1300; y: 20; width: 300; height: 40; text: "Off the window" }
    Label { x: 1270; y: 260; width: 300; height: 40; text: "Partly inside" }
    Item { x: 20; y: 320; width: 300; height: 40; clip: true
        Label { y: 60; width: 300; height: 40; text: "Scrolled away" } }
    Rectangle { objectName: "panel"; x: 400; y: 400; width: 100; height: 100; color: "black"
        Label { width: 100; height: 40; text: "Covered but there" } }
    Rectangle { x: 400; y: 400; width: 100; height: 100; color: "white" }
})";
}  // namespace

TEST_F(ScreenTest, TextsAreThoseOfLabelsInSightInSceneOrder)
{
    load(scene);
    // What counts is being shown and inside the window and any clip: the label at x 1270 has 10 px
    // left of the 1280 and is listed, the one at 1300 is not, and the one at y 60 in a clip 40
    // high is cut away. Being painted over by the white rectangle does not hide a text. Part of a
    // text is enough to name it.
    EXPECT_EQ(drive("texts\nsee #panel\ngone #in_hidden\ngone \"Scrolled\"\nsee \"Partly\""),
              QStringList({R"(ok ["Shown","Partly inside","Covered but there"])", "ok", "ok", "ok", "ok"}));
    EXPECT_EQ(status, 0);
}

TEST_F(ScreenTest, SeeAndGoneWaitForTheSceneAtMostTenSecondsOfAppTime)
{
    load(laterAndSoonGone);
    const double start = now();
    EXPECT_EQ(drive("see \"Later\""), QStringList({"ok"}));
    // t climbs evenly from 0 to 3 in 3 s, so it reaches 2 after 2 s and "Later" appears then.
    EXPECT_NEAR(now() - start, 2.0, 0.1);
    EXPECT_EQ(drive("gone \"Soon\""), QStringList({"ok"}));
    EXPECT_NEAR(now() - start, 3.0, 0.1);
    EXPECT_EQ(drive("see \"Never\"\ngone \"Later\""),
              QStringList({R"(fail: "Never" is not shown after 10 s)", R"(fail: "Later" is still shown after 10 s)"}));
    // The two failures each use up their full 10 s after the 3 s already gone: 3 + 10 + 10 = 23.
    // "Later" stays in sight because t rests at 3.
    EXPECT_NEAR(now() - start, 23.0, 0.2);
    EXPECT_EQ(status, 1);
}

TEST_F(ScreenTest, WaitLetsAppTimePass)
{
    load("import QtQuick\nItem {}");
    const double start = now();
    // A wait of 0 is accepted and adds no time worth measuring.
    EXPECT_EQ(drive("wait 2.5\nwait 0"), QStringList({"ok", "ok"}));
    EXPECT_NEAR(now() - start, 2.5, 0.1);
}

TEST_F(ScreenTest, AHastenedClockRunsTheAppsOwnTimeFasterUntilItIsSetBack)
{
    load("import QtQuick\nItem {}");
    // The fixture builds its Drive from the window and the waiter alone; this hands it the engine
    // whose clock the hasten and calm steps set.
    tool.watch(*engine);
    Lifetime owner;
    bool rang = false;
    engine->scheduler().invoke(owner, QStringLiteral("ring"), 8s, [&] { rang = true; });
    const double start = now();
    const double appStart = engine->clock().time();
    // Eight seconds of the app's own time in two of the clock's: the call made for later comes with them.
    EXPECT_EQ(drive("hasten 4\nwait 8\nhasten 1\nwait 1"), QStringList({"ok", "ok", "ok", "ok"}));
    EXPECT_TRUE(rang);
    // 8 s at four times the pace take 2 s and the last second takes 1 s, so realTime() moves by 3
    // s while time() moves by 8 + 1 = 9 s.
    EXPECT_NEAR(now() - start, 3.0, 0.1);
    // Each step's first frame, hastened or not, comes on top.
    EXPECT_NEAR(engine->clock().time() - appStart, 9.0, 0.2);
    // A paused app holds a wait no longer than that much real time.
    engine->clock().setTimeScale(0);
    EXPECT_EQ(drive("wait 1"), QStringList({"ok"}));
    EXPECT_NEAR(now() - start, 4.0, 0.1);
    // The scale has to be back at 1 before the next call is scheduled: its 2 s are app time, and
    // on a stopped clock it would not fall due.
    engine->clock().setTimeScale(1);
    // A calm four times as fast: a hand closing up 2 s of app time from now, in half a second and a few frames.
    bool closedUp = false;
    engine->scheduler().invoke(owner, QStringLiteral("closeUp"), 2s, [&] { closedUp = true; });
    EXPECT_EQ(drive("calm 4"), QStringList({"ok"}));
    EXPECT_TRUE(closedUp);
    // 2 s at four times the pace are 0.5 s, which with the few frames calm needs on top brings the
    // total from 4.0 to about 4.6 s.
    EXPECT_NEAR(now() - start, 4.6, 0.1);
    // calm puts the pace back by itself; unlike hasten, it needs no second step to end it.
    EXPECT_EQ(engine->clock().pace(), 1);
    const QString outOfRange = QStringLiteral("fail: the app's clock runs from 1 to 10 times as fast");
    // 0 and 11 lie just outside the range, and calm checks its factor against the same bounds as
    // hasten.
    EXPECT_EQ(drive("hasten 0\nhasten 11\ncalm 11"), QStringList({outOfRange, outOfRange, outOfRange}));
}

// A toast's stay runs hastened only while no request waits (a loading toast stays for its answer), and
// the road's own pace comes back after.
TEST_F(ScreenTest, AToastsStayIsOutrunOnlyWhileNoRequestWaits)
{
    load("import QtQuick\nItem {}");
    tool.watch(*engine);
    tool.outrunToast(true);
    EXPECT_EQ(engine->clock().pace(), 1) << "no portal answers on the stepped clock: nothing to outrun";
    bool waiting = false;
    // With this hook set the tool can tell whether a request waits, and the same call that did
    // nothing above now takes effect.
    tool.requestWaiting = [&] { return waiting; };
    tool.outrunToast(true);
    EXPECT_EQ(engine->clock().pace(), Drive::toastPace);
    waiting = true;
    // The hook is asked anew at each call, so a request that begins during the stay brings the
    // pace down again at the next outrunToast(true).
    tool.outrunToast(true);
    EXPECT_EQ(engine->clock().pace(), 1) << "a request waits";
    waiting = false;
    // This is the pace to come back to: outrunning the toast lays its own pace over the 3 without
    // forgetting it, and outrunToast(false) uncovers it again.
    EXPECT_EQ(drive("hasten 3"), QStringList({"ok"}));
    tool.outrunToast(true);
    EXPECT_EQ(engine->clock().pace(), Drive::toastPace);
    tool.outrunToast(false);
    EXPECT_EQ(engine->clock().pace(), 3) << "the road's own pace again";
}

// The way in to the login runs fast-forwarded, but never while something from outside waits, and
// only until the login or the first step of another kind: from there the app keeps its own time.
TEST_F(ScreenTest, TheStartIsFastForwardedUntilTheLoginWhileNothingFromOutsideWaits)
{
    load(laterAndSoonGone);
    QList<double> rates;
    bool waiting = false, loggedIn = false;
    // Records each change of rate in order, so a test can see not just that the run was hastened
    // but also that it was set back to 1.
    tool.fastForward = [&](double times) { rates << times; };
    tool.requestWaiting = [&] { return waiting; };
    tool.startOver = [&] { return loggedIn; };
    EXPECT_EQ(drive("see \"Later\""), QStringList({"ok"}));
    EXPECT_EQ(rates, QList<double>({Drive::startPace, 1})) << "fast while it waits, real time again after";
    rates.clear();
    waiting = true;
    // The step still succeeds while a request waits; it simply runs without any change of rate.
    EXPECT_EQ(drive("gone \"Soon\""), QStringList({"ok"}));
    EXPECT_TRUE(rates.isEmpty()) << "a request waits: its time-out keeps real time";
    waiting = false;
    loggedIn = true;
    EXPECT_EQ(drive("see \"Never\" 0.5"), QStringList({R"(fail: "Never" is not shown after 0.5 s)"}));
    EXPECT_TRUE(rates.isEmpty()) << "logged in: the start is over";
    EXPECT_FALSE(tool.starting());

    // The first Drive has finished its start, so a fresh one is needed. Its startOver is left
    // unset, which makes the wait step, not a login, the thing that ends the start. The hooks
    // taken over still write into the same `rates`, and the runner is called directly because
    // drive() is tied to `tool`.
    Drive another{*window, waiter};
    another.fastForward = tool.fastForward;
    another.requestWaiting = tool.requestWaiting;
    std::istringstream in("wait 0.1\nsee \"Never\" 0.5\n");
    std::ostringstream out;
    ScriptRunner(another, warnings, out, log).run(in);
    EXPECT_TRUE(rates.isEmpty()) << "a step of another kind than the entrance's ends the start";
    EXPECT_FALSE(another.starting());
}

// Qt Quick's own animations follow a hastened clock too, by whole steps, so a hastened calm does not
// wait on a Behavior at its own pace, and the same script still sees the same frames.
TEST_F(ScreenTest, AHastenedClockRunsQtQuicksAnimationsAsFastAndTheSameEveryTime)
{
    QQuickItem* scene = load(R"(import QtQuick
Item {
    width: 1280; height: 720
    Rectangle { objectName: "chip"; width: 100; height: 100
        NumberAnimation on x { id: slide; from: 0; to: 400; duration: 4000 } }
    function again() { slide.restart() }
})");
    // The second argument is called with the new pace, so that Qt Quick's animations change speed
    // along with the engine's clock. The driver takes whole multiples, hence the cast.
    tool.watch(*engine, [this](double times) { driver->setAnimationPace(static_cast<int>(times)); });
    QQuickItem* chip = scene->findChild<QQuickItem*>(QStringLiteral("chip"));
    ASSERT_TRUE(chip);
    // Steps ten frames by hand and notes where the chip stands after each, giving a path that can
    // be compared frame by frame.
    const auto hastenedSlide = [&] {
        QList<double> path;
        for (int frame = 0; frame < 10; ++frame) {
            driver->step();
            path << chip->x();
        }
        return path;
    };
    const double start = now();
    EXPECT_EQ(drive("calm 4"), QStringList({"ok"}));
    // The slide lasts 4 s and calm runs it at four times the pace, so it is over after about 1 s,
    // with the chip at its end.
    EXPECT_NEAR(now() - start, 1.0, 0.15);
    EXPECT_EQ(chip->x(), 400);
    // At its own pace again after the calm: a second of a four-second slide is a quarter of the way.
    QMetaObject::invokeMethod(scene, "again");
    EXPECT_EQ(drive("wait 1"), QStringList({"ok"}));
    EXPECT_NEAR(chip->x(), 100, 10);
    // Hastened, the same frames every time.
    EXPECT_EQ(drive("hasten 5"), QStringList({"ok"}));
    QMetaObject::invokeMethod(scene, "again");
    const QList<double> first = hastenedSlide();
    QMetaObject::invokeMethod(scene, "again");
    // The positions are compared exactly, without a tolerance: both runs have to advance by the
    // very same steps. The pace of 5 is still in force, as hasten holds until it is set again.
    EXPECT_EQ(first, hastenedSlide());
    // Ten frames of 16 ms at five times the pace are 800 ms of the 4,000 ms slide, so the chip
    // should be near 80 of its 400 px. At 8 px a frame, the tolerance of 15 is just under two
    // frames.
    EXPECT_NEAR(first.back(), 400.0 * 10 * 16 * 5 / 4000, 15);
}

TEST_F(ScreenTest, StillWaitsUntilWhatItNamesHasStoppedMovingTurningAndFading)
{
    load(R"(import QtQuick
import Halvex.Engine
Item {
    width: 1280; height: 720
    Rectangle { objectName: "lid"; width: 100; height: 100
        NumberAnimation on y { from: 0; to: 200; duration: 1000 } }
    Rectangle { objectName: "wheel"; x: 300; width: 100; height: 100
        NumberAnimation on rotation { to: 360; duration: 2000 } }
    Rectangle { objectName: "glow"; x: 600; width: 100; height: 100
        NumberAnimation on opacity { from: 0.2; to: 1; duration: 3000 } }
    Rectangle { objectName: "spinning"; x: 900; width: 100; height: 100
        NumberAnimation on rotation { to: 360; duration: 1000; loops: Animation.Infinite } }
})");
    const double start = now();
    EXPECT_EQ(drive("still #lid"), QStringList({"ok"}));
    // The lid's own motion ends after 1 s. The other items are still moving then, and they must
    // not hold up a step that names the lid.
    EXPECT_NEAR(now() - start, 1.0, 0.1);
    EXPECT_EQ(drive("still #wheel\nstill #glow"), QStringList({"ok", "ok"}));
    // The three animations began together, so the wheel stops at 2 s and the glow at 3 s after the
    // start; the steps do not add 2 and 3 to the first second.
    EXPECT_NEAR(now() - start, 3.0, 0.1);
    // The two failures differ in their reason: an item that is there but turns without end, and a
    // name that matches nothing in the scene.
    EXPECT_EQ(drive("still #spinning 2\nstill #nothing 1"),
              QStringList({"fail: #spinning is still moving after 2 s", "fail: #nothing is not shown after 1 s"}));
    EXPECT_EQ(status, 1);
}

TEST_F(ScreenTest, OpaqueWaitsForAWordFadingInUnderAFadingParent)
{
    load(R"(import QtQuick
import Halvex.Engine
Item {
    width: 1280; height: 720
    Item { NumberAnimation on opacity { from: 0; to: 1; duration: 1000 }
        Label { width: 300; height: 40; text: "+1.000 Xu"
            NumberAnimation on opacity { from: 0.1; to: 1; duration: 500 } } }
})");
    const double start = now();
    EXPECT_EQ(drive("opaque \"+1.000\"\nopaque \"Never\" 1"),
              QStringList({"ok", R"(fail: "Never" is not shown whole after 1 s)"}));
    // The word's own fade is over after 0.5 s, but its parent's takes 1 s, and opaque goes by
    // both. The failing step then adds its 1 s, which makes 2.
    EXPECT_NEAR(now() - start, 2.0, 0.1);
}

TEST_F(ScreenTest, CalmWaitsOutQuickAnimationsAndTheEnginesShortWorkButNotItsLongOnes)
{
    load(R"(import QtQuick
import Halvex.Engine
Item {
    width: 1280; height: 720
    Rectangle { objectName: "chip"; width: 100; height: 100
        NumberAnimation on x { to: 300; duration: 1000 } }
})");
    tool.watch(*engine);
    Lifetime owner;
    // A turn's ring of 30 s is no animation to wait out; a hand closing up 2 s from now is.
    engine->tweener().value(owner, 1, 0, 30s, [](double) {});
    const double start = now();
    EXPECT_EQ(drive("calm"), QStringList({"ok"}));
    // Only the chip's 1 s slide was waited for; the 30 s tween is still running when calm answers.
    EXPECT_NEAR(now() - start, 1.0, 0.1);
    bool closedUp = false;
    engine->scheduler().invoke(owner, QStringLiteral("closeUp"), 2s, [&] { closedUp = true; });
    EXPECT_EQ(drive("calm"), QStringList({"ok"}));
    EXPECT_TRUE(closedUp);
    // The second calm begins at 1 s with nothing moving on screen, and stays for the scheduled
    // call 2 s later: 1 + 2 = 3.
    EXPECT_NEAR(now() - start, 3.0, 0.15);
    EXPECT_EQ(status, 0);
}

TEST_F(ScreenTest, CalmNamesWhatKeepsMoving)
{
    load(R"(import QtQuick
import Halvex.Engine
Item {
    width: 1280; height: 720
    Rectangle { objectName: "spinning"; width: 100; height: 100
        NumberAnimation on rotation { to: 360; duration: 1000; loops: Animation.Infinite } }
})");
    // The engine is not watched here, so calm judges by the scene's items alone. The rectangle
    // turns in an endless loop, and the step gives up after 10 s with its name.
    EXPECT_EQ(drive("calm"), QStringList({"fail: #spinning moves after 10 s"}));
    EXPECT_EQ(status, 1);
}

TEST_F(ScreenTest, CalmNamesAnUnnamedMoverByItsNearestNamedAncestor)
{
    load(R"(import QtQuick
Item {
    width: 1280; height: 720
    Item { objectName: "tile"; width: 200; height: 200
        Item { width: 200; height: 200
            Rectangle { width: 100; height: 100
                NumberAnimation on rotation { to: 360; duration: 1000; loops: Animation.Infinite } } } }
})");
    // Neither the rectangle nor its direct parent has an objectName, so the answer gives the
    // mover's C++ class and then the tile two levels up.
    EXPECT_EQ(drive("calm"), QStringList({"fail: QQuickRectangle in #tile moves after 10 s"}));
}

// A line that scrolls on without end, as the lobby's news strip does, is no motion to wait out,
// nor is anything it holds; beside it, what moves still counts.
TEST_F(ScreenTest, CalmPassesOverWhatMovesOnWithoutEnd)
{
    load(R"(import QtQuick
Item {
    width: 1280; height: 720
    Item { objectName: "news"; width: 600; height: 40
        readonly property bool endless: true
        NumberAnimation on x { from: 600; to: 0; duration: 5000; loops: Animation.Infinite }
        Rectangle { width: 100; height: 40 } }
    Rectangle { objectName: "chip"; y: 100; width: 100; height: 100
        NumberAnimation on x { to: 300; duration: 1000 } }
})");
    const double start = now();
    EXPECT_EQ(drive("calm"), QStringList({"ok"}));
    // What exempts the strip is its `endless` property, not its looping animation: the spinning
    // rectangles of the tests above loop as well and are reported. The chip's 1 s is all that is
    // waited for.
    EXPECT_NEAR(now() - start, 1.0, 0.15);
}

TEST_F(ScreenTest, OverlapsNamesEveryPairOfTextsPrintedOverEachOtherAndOnlyThose)
{
    // Wide frames whose short texts lie apart, a rim's touch, a hidden label, and two true collisions.
    constexpr auto crowded = R"(import QtQuick
import Halvex.Engine
Item {
    width: 1280; height: 720
    Label { x: 0; y: 20; width: 400; height: 40; text: "Bàn 1"; horizontalAlignment: Text.AlignLeft }
    Label { x: 100; y: 20; width: 400; height: 40; text: "Xu"; horizontalAlignment: Text.AlignRight }
    Label { x: 20; y: 100; width: 200; height: 40; text: "Mậu Binh" }
    Label { x: 20; y: 137; width: 200; height: 40; text: "Mậu Binh" }
    Label { x: 20; y: 200; width: 300; height: 40; text: "ID Bàn: 1" }
    Item { visible: false
        Label { x: 20; y: 200; width: 300; height: 40; text: "Hidden" } }
    Label { objectName: "ribbon"; x: 30; y: 205; width: 300; height: 40; text: "Thắng +2.375 Xu" }
    Label { x: 600; y: 400; text: "−1.000 Xu" }
    Label { x: 640; y: 400; text: ".000" }
})";
    // The frames of "Bàn 1" and "Xu" share x 100 to 400, but their letters sit at opposite ends.
    // The two "Mậu Binh" frames share 3 px, from y 137 to 140, which is a touch and no collision.
    // "Hidden" lies right on "ID Bàn: 1" and must not count.
    load(crowded);
    const QStringList answers = drive("overlaps");
    ASSERT_EQ(answers.size(), 1);
    EXPECT_TRUE(answers[0].startsWith("fail: overlaps: ")) << answers[0].toStdString();
    EXPECT_TRUE(answers[0].contains(R"("ID Bàn: 1" over "Thắng +2.375 Xu")")) << answers[0].toStdString();
    EXPECT_TRUE(answers[0].contains(R"("−1.000 Xu" over ".000")")) << answers[0].toStdString();
    // Counting the word between two names shows that there are just the two expected pairs, and
    // that neither is given again the other way round.
    EXPECT_EQ(answers[0].count(" over "), 2) << answers[0].toStdString();
    EXPECT_EQ(status, 1);

    load(R"(import QtQuick
import Halvex.Engine
Item {
    width: 1280; height: 720
    Label { x: 20; y: 20; width: 300; height: 40; text: "Ván mới sẽ bắt đầu sau 3 giây" }
    Label { x: 20; y: 70; width: 300; height: 40; text: "Thắng +2.375 Xu" }
})");
    EXPECT_EQ(drive("overlaps"), QStringList({"ok"}));

    // Numbers round a wheel, each turned to its pocket: their upright boxes would cross, their letters do not;
    // two printed on one pocket do.
    load(R"(import QtQuick
import Halvex.Engine
Item {
    width: 1280; height: 720
    Repeater {
        model: 37
        Item {
            required property int index
            x: 400; y: 300; rotation: index * 360 / 37
            Label { x: -14; y: -160; width: 28; height: 24; text: String(index + 10); fontSize: 15;
                    horizontalAlignment: Text.AlignHCenter; verticalAlignment: Text.AlignVCenter }
        }
    }
})");
    // The label centres lie 148 px from the hub and 360 / 37, about 9.7 degrees, apart, which is
    // some 25 px along the circle. The frames, 28 px wide, therefore meet, while two small digits
    // centred in them stay clear.
    EXPECT_EQ(drive("overlaps"), QStringList({"ok"}));
    load(R"(import QtQuick
import Halvex.Engine
Item {
    width: 1280; height: 720
    Item { x: 400; y: 300; rotation: 40
        Label { x: -14; y: -160; width: 28; height: 24; text: "36"; horizontalAlignment: Text.AlignHCenter } }
    Item { x: 400; y: 300; rotation: 42
        Label { x: -14; y: -160; width: 28; height: 24; text: "11"; horizontalAlignment: Text.AlignHCenter } }
})");
    const QStringList crossed = drive("overlaps");
    ASSERT_EQ(crossed.size(), 1);
    // Two degrees at the same 148 px are only about 5 px, so these two numbers are printed through
    // each other.
    EXPECT_TRUE(crossed[0].contains(R"("36" over "11")")) << crossed[0].toStdString();
}

TEST_F(ScreenTest, SmallTextsAreMeasuredAsDrawnThroughEveryScaleAboveThem)
{
    load(R"(import QtQuick
import Halvex.Engine
Item {
    width: 1280; height: 720
    Label { objectName: "plain"; y: 0; width: 300; height: 40; fontSize: 24; text: "Đủ lớn" }
    Label { objectName: "small"; y: 40; width: 300; height: 40; fontSize: 18; text: "Nhỏ quá" }
    // Shrunk to its box: the size it is drawn at, not the one it asks for.
    Label { objectName: "fitted"; y: 80; width: 60; height: 40; fontSize: 30; minimumFontSize: 10; fit: true; text: "123.456.789" }
    // At its least size a text too long ends in an ellipsis, still drawn at that size.
    Label { objectName: "elided"; y: 120; width: 60; height: 40; fontSize: 24; minimumFontSize: 22; fit: true; text: "123.456.789" }
    Item { objectName: "halved"; y: 160; scale: 0.5
        Item { scale: 1.5
            Label { width: 300; height: 40; fontSize: 26; text: "Thu nhỏ" } } }
    Item { objectName: "printed"; y: 200; readonly property bool art: true
        Label { width: 300; height: 40; fontSize: 14; text: "17" } }
    Item { objectName: "apart"; y: 240
        Label { width: 300; height: 40; fontSize: 16; text: "Riêng" } }
})");
    // The limit is exclusive: "elided" is drawn at exactly 22 px and passes. "Thu nhỏ" is drawn at
    // 26 × 0.5 × 1.5 = 19.5 px, since the scales of its ancestors multiply. The 14 px "17" is left
    // out because its parent declares `art`. A label without a name is reported under its nearest
    // named ancestor.
    const QStringList small = Screen(*window).smallTexts(22);
    ASSERT_EQ(small.size(), 4) << small.join(u'\n').toStdString();
    EXPECT_EQ(small[0], R"("Nhỏ quá" at 18.0 px in #small)");
    EXPECT_TRUE(small[1].startsWith(R"("123.456.789" at )") && small[1].endsWith(" px in #fitted")) << small[1].toStdString();
    // Split at spaces, the third word is the size: the quoted text and "at" come before it. It is
    // well below the 30 px the label asks for.
    EXPECT_LT(small[1].section(u' ', 2, 2).toDouble(), 14) << "drawn at its shrunk size";
    EXPECT_EQ(small[2], R"("Thu nhỏ" at 19.5 px in #halved)");
    EXPECT_EQ(small[3], R"("Riêng" at 16.0 px in #apart)");
    // Walks childItems(), the visual tree, which need not match the QObject tree that findChild
    // searches. It is a std::function because the lambda has to call itself by name.
    const std::function<QQuickItem*(QQuickItem*)> apartIn = [&](QQuickItem* item) -> QQuickItem* {
        if (item->objectName() == QStringLiteral("apart"))
            return item;
        for (QQuickItem* child : item->childItems())
            if (QQuickItem* found = apartIn(child))
                return found;
        return nullptr;
    };
    QQuickItem* apart = apartIn(window->contentItem());
    ASSERT_TRUE(apart);
    // Given an item, smallTexts measures only what lies beneath it, and the item itself can still
    // serve as the name in the report.
    EXPECT_EQ(Screen(*window).smallTexts(22, apart), QStringList({R"("Riêng" at 16.0 px in #apart)"}));
}
