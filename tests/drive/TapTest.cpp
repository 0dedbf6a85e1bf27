/*
 * Runs short scripts of tap, type, back and drag commands against small QML scenes and checks what
 * became of them. A test loads a scene, hands the script to drive() and compares the list it
 * returns, which holds one reply a command. It then reads properties back from the scene's items,
 * so a reply of "ok" is checked against what the item itself recorded. The fixture's clock runs on
 * from one drive() call to the next, which lets a test measure how long a command waited.
 */
#include "Device.h"
#include "DriveFixture.h"

#include <QTemporaryDir>

namespace {
class TapTest : public DriveFixture {
protected:
    // Reads the counter by its property name: an item that declares no taps gives 0, as an invalid
    // QVariant converts to 0. The name must belong to an item of the loaded scene, because the
    // result is dereferenced at once.
    int taps(const char* name) const { return find<QQuickItem>(QString::fromLatin1(name))->property("taps").toInt(); }
};

// Buttons as the widgets and plain QML build them; each counts its taps and
// remembers where the last one landed. What covers them takes presses, as a
// popup's scrim does.
constexpr auto scene = R"(import QtQuick
import Halvex.Engine
Item {
    width: 1280; height: 720
    component Pad: Rectangle {
        property int taps: 0
        property real tapX: -1
        width: 200; height: 80; color: "#0A5E45"
        MouseArea { anchors.fill: parent; onClicked: (mouse) => { parent.taps++; parent.tapX = mouse.x } }
    }
    component Cover: Rectangle { color: "#070101"; MouseArea { anchors.fill: parent } }

    Button { objectName: "play"; property int taps: 0
        x: 20; y: 20; width: 200; height: 80; label: caption; onTapped: taps++
        Label { id: caption; anchors.centerIn: parent; width: 160; height: 40; text: "Chơi ngay" } }
    Button { objectName: "ready"; property int taps: 0; property real t: 0
        x: 240; y: 20; width: 200; height: 80; interactable: t >= 1; onTapped: taps++
        NumberAnimation on t { to: 1; duration: 1000 } }
    Button { objectName: "idle"; x: 460; y: 20; width: 200; height: 80; interactable: false }
    Label { x: 600; y: 600; width: 300; height: 40; text: "Only words" }

    Pad { objectName: "half"; x: 20; y: 120 }
    Cover { x: 120; y: 120; width: 200; height: 80 }

    Pad { objectName: "covered"; x: 20; y: 220 }
    Cover { objectName: "scrim"; x: 0; y: 200; width: 400; height: 140 }

    Pad { objectName: "disabled"; x: 20; y: 360; enabled: false }
    Pad { objectName: "appearing"; x: 20; y: 460; visible: t >= 1
        property real t: 0
        NumberAnimation on t { to: 1; duration: 1000 } }

    // A popup's button sliding in: a tap waits until it stands still.
    Pad { objectName: "sliding"; y: 600
        NumberAnimation on x { from: 1000; to: 700; duration: 3000 } }

    Rectangle { objectName: "handled"; property int taps: 0
        x: 300; y: 460; width: 120; height: 80; color: "#0A5E45"
        TapHandler { onTapped: parent.taps++ } }

    // A negative z puts a child behind its parent.
    Cover { objectName: "frame"; x: 700; y: 20; width: 200; height: 80
        Pad { objectName: "behind"; z: -1; anchors.fill: parent } }
})";
}  // namespace

TEST_F(TapTest, TapsWhatThePlayerCanSeeAndTouch)
{
    load(scene);
    const double start = now();
    // The button's t needs 1000 ms to reach 1 and interactable asks for t >= 1, so the command
    // holds its tap for about a second and then succeeds.
    EXPECT_EQ(drive("tap #ready"), QStringList({"ok"}));
    EXPECT_NEAR(now() - start, 1.0, 0.1);
    // play is tapped twice, first through its caption's text and last by object name, which is why
    // its count below is 2.
    EXPECT_EQ(drive("tap \"Chơi ngay\"\ntap #half\ntap #appearing\ntap #handled\ntap #play"),
              QStringList({"ok", "ok", "ok", "ok", "ok"}));
    EXPECT_EQ(taps("play"), 2);
    EXPECT_EQ(taps("ready"), 1);
    EXPECT_EQ(taps("half"), 1);
    // The cover begins at x 120 and the pad at x 20, so the pad's left 100 of 200 px are open. A
    // tap at the centre, 100, would land on the cover.
    EXPECT_LT(find<QQuickItem>("half")->property("tapX").toReal(), 100);
    EXPECT_EQ(taps("appearing"), 1);
    EXPECT_EQ(taps("handled"), 1);
    EXPECT_EQ(drive("tap #sliding"), QStringList({"ok"}));
    EXPECT_EQ(taps("sliding"), 1);
    // The slide takes 3000 ms and began with the scene, just before start was read.
    EXPECT_GE(now() - start, 3.0) << "the tap waited for the slide to end";
    EXPECT_EQ(status, 0);
}

TEST_F(TapTest, RefusesWhatIsHiddenCoveredOrDisabled)
{
    load(scene);
    // A refusal does not end the script: six commands give six replies. disabled and idle differ
    // in their reason, the first being QML's own enabled, the second the Button's interactable.
    EXPECT_EQ(drive("tap #covered\ntap #disabled\ntap #idle\ntap #behind\ntap \"Only words\"\ntap \"Nowhere\""),
              QStringList({"fail: #covered is covered by #scrim after 10 s", "fail: #disabled is disabled after 10 s",
                           "fail: #idle is not interactable after 10 s", "fail: #behind is covered by #frame after 10 s",
                           R"(fail: "Only words" takes no taps after 10 s)",
                           R"(fail: "Nowhere" is not shown after 10 s)"}));
    // The replies alone would not show that no press slipped through while the driver waited; the
    // counters do.
    EXPECT_EQ(taps("covered"), 0);
    EXPECT_EQ(taps("behind"), 0);
    EXPECT_EQ(status, 1);
}

TEST_F(TapTest, TypeTapsTheInputFirstAndNeedsOneThatTakesText)
{
    load(R"(import QtQuick
Item {
    TextInput { objectName: "account"; x: 20; y: 20; width: 400; height: 72; text: "đã có " }
    TextInput { objectName: "password"; x: 20; y: 120; width: 400; height: 72 }
    Rectangle { objectName: "plain"; x: 20; y: 220; width: 400; height: 72; color: "grey"
        MouseArea { anchors.fill: parent } }
})");
    // What follows the target is taken whole, so the space in the password arrives as part of the
    // text. plain has a MouseArea and can be tapped, but that is not enough for typing.
    EXPECT_EQ(drive("type #password bí mật\ntype #account Minh\ntype #plain x"),
              QStringList({"ok", "ok", "fail: #plain takes no text"}));
    // Each input keeps what it was given: the tap moved the focus between them.
    EXPECT_EQ(find<QQuickItem>("password")->property("text").toString(), "bí mật");
    // Typing adds to the text already there: "đã có " and "Minh" make "đã có Minh".
    EXPECT_EQ(find<QQuickItem>("account")->property("text").toString(), "đã có Minh");
}

// Once, however many listen: the app's own listener reads Escape as back too.
TEST_F(TapTest, BackPressesTheBackKeyOnce)
{
    // Declared before the device so that the directory is still there while the device is
    // destroyed.
    QTemporaryDir data;
    Device device(data.path());
    device.watchBackKey(window.get());
    int backs = 0;
    // Declared after the counter, so it ends first and takes the subscription with it before the
    // captured reference goes stale.
    Lifetime life;
    device.backPressed.subscribe(life, [&] { ++backs; });
    load("import QtQuick\nItem {}");
    EXPECT_EQ(drive("back\nback"), QStringList({"ok", "ok"}));
    // Two commands, two events. Were a back sent as both the back key and Escape, the count would
    // be 4.
    EXPECT_EQ(backs, 2);
}

TEST_F(TapTest, BackReachesTheFocusedItem)
{
    load(R"(import QtQuick
Item { Item {
    objectName: "keys"; property int backs: 0; property int escapes: 0
    focus: true
    Keys.onBackPressed: backs++
    Keys.onEscapePressed: escapes++
} })");
    EXPECT_EQ(drive("back"), QStringList({"ok"}));
    const auto* keys = find<QQuickItem>("keys");
    ASSERT_TRUE(keys);
    // The item listens for both keys apart, so this shows which key was sent and not just that
    // something arrived.
    EXPECT_EQ(keys->property("backs").toInt(), 1);
    EXPECT_EQ(keys->property("escapes").toInt(), 0);
}

// A drag lasts longer than a tap and moves all the way: a slider's knob
// follows it, and a bad distance is refused before anything is pressed.
TEST_F(TapTest, ADragMovesAFingerFromTheTargetByTheDistanceGiven)
{
    load(R"(import QtQuick
import Halvex.Engine
Item {
    width: 1280; height: 720
    Slider { objectName: "stake"; x: 100; y: 300; width: 400; height: 60; maximum: 100; value: 50 }
    MouseArea { objectName: "pad"; x: 700; y: 300; width: 300; height: 300
        property real startedAt: 0; property real moved: 0
        onPressed: (mouse) => startedAt = mouse.x
        onReleased: (mouse) => moved = mouse.x - startedAt }
})");
    // "far" is not a number, so the third command is refused for its form.
    EXPECT_EQ(drive("drag #stake 100 0\ndrag #pad -120 40\ndrag #pad far 0\n"),
              QStringList({"ok", "ok", "fail: drag takes a target, then how far in pixels: dx dy"}));
    const double stake = find<QQuickItem>("stake")->property("value").toDouble();
    // The value starts at 50, and 100 px of a 400 px slider that runs to 100 is about 25 more, so
    // it should end near 75.
    EXPECT_GT(stake, 70);
    EXPECT_LT(stake, 80);
    // Release minus press, so the whole distance was travelled. It also shows that the refused
    // drag made no press and release on the pad, which would have overwritten the value.
    EXPECT_DOUBLE_EQ(find<QQuickItem>("pad")->property("moved").toDouble(), -120);
}
