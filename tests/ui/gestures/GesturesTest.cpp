/*
 * Sends synthetic mouse events to two touch components in a shown window and checks what they
 * report. The fixture turns corner-based screen points and table positions into window points, so
 * each test states its gesture in the component's own coordinates. One test compares the order of
 * signals raised by a press, a hold and a release; the other follows the limited position of a
 * dragged object through one drag and two presses made elsewhere.
 */
#include "../UiFixture.h"
#include "ActionFingerEvent.h"
#include "ObjectDraggingDetech.h"
#include "Space.h"

#include <QTest>

using namespace std::chrono_literals;

namespace {
// Window y grows downwards and screen y upwards, so fromCorner flips y about the 720 px height:
// (100, 100) becomes the window point (100, 620).
class GesturesTest : public UiFixture {
protected:
    /// A window point for a screen position measured from the lower left corner.
    static QPoint fromCorner(QPointF screen) { return QPointF(screen.x(), 720 - screen.y()).toPoint(); }
    /// A window point for a world position of the table.
    static QPoint fromWorld(QPointF world) { return Space::toCanvas(world).toPoint(); }

    void press(QPoint at) { QTest::mousePress(window.get(), Qt::LeftButton, {}, at); }
    void moveTo(QPoint at) { QTest::mouseMove(window.get(), at); }
    void release(QPoint at) { QTest::mouseRelease(window.get(), Qt::LeftButton, {}, at); }
};
}  // namespace

TEST_F(GesturesTest, ATouchIsJudgedByHowItsDistanceFromTheCornerChanged)
{
    loadUi(R"(ActionFingerEvent { objectName: "finger"; anchors.fill: parent })");
    window->show();
    auto* finger = find<ActionFingerEvent>("finger");
    QStringList heard;
    const auto note = [&](const char* name) { return [&heard, name] { heard << QLatin1String(name); }; };
    QObject::connect(finger, &ActionFingerEvent::pointerDown, note("down"));
    QObject::connect(finger, &ActionFingerEvent::pointerUp, note("up"));
    QObject::connect(finger, &ActionFingerEvent::actionLeft, note("left"));
    QObject::connect(finger, &ActionFingerEvent::actionRight, note("right"));
    QObject::connect(finger, &ActionFingerEvent::press, note("press"));

    // Distances are taken from the corner: (100, 100) lies 141.4 px away, (200, 100) 223.6 and
    // (107, 107) 151.3, which gives changes of 82.2 and 9.9 px.
    const struct {
        QPointF from, to;
        Seconds held;
        QStringList heard;
    } touches[] = {
        {{100, 100}, {100, 100}, 0.05s, {"down", "up"}},              // too short to count
        {{100, 100}, {200, 100}, 0.3s, {"down", "up", "right"}},      // about 82 px further from the corner
        {{200, 100}, {100, 100}, 0.3s, {"down", "up", "left"}},
        {{100, 100}, {100, 100}, 0.3s, {"down", "up", "press"}},
        {{100, 100}, {107, 107}, 0.3s, {"down", "up"}},               // 10 px further: neither
    };
    for (const auto& touch : touches) {
        // The handlers append to one shared list, so it must be emptied before each row or the
        // signals of earlier touches would be compared too.
        heard.clear();
        press(fromCorner(touch.from));
        run(touch.held);
        moveTo(fromCorner(touch.to));
        release(fromCorner(touch.to));
        step();
        EXPECT_EQ(heard, touch.heard) << touch.from.x() << "," << touch.from.y() << " to " << touch.to.x() << "," << touch.to.y();
    }
    // The last touch started at (100, 100) and ended at (107, 107), so this also shows that the
    // release does not overwrite the start.
    EXPECT_EQ(finger->postionStart(), QPointF(100, 100));
}

TEST_F(GesturesTest, ADraggedObjectStaysWithinItsLimits)
{
    loadUi(R"(
Item {
    id: world
    width: 1280; height: 720
    Item {
        objectName: "chip"
        x: 604; y: 324; width: 72; height: 72
        ObjectDraggingDetech { objectName: "drag"; camera: world; maxX: 5; maxY: 3 }
    }
    MouseArea { objectName: "other"; x: 1000; y: 100; width: 72; height: 72 }
}
)");
    window->show();
    auto* drag = find<ObjectDraggingDetech>("drag");
    // The chip's centre is at 604 + 36 = 640 and 324 + 36 = 360, the middle of the 1280 by 720
    // world and the origin of the table.
    ASSERT_EQ(drag->worldPosition(), QPointF(0, 0));

    press(fromWorld({0, 0}));
    EXPECT_TRUE(drag->isTouch());
    moveTo(fromWorld({8, -4}));
    // Each axis is cut by itself: 8 stops at maxX, 5, and -4 stops at -maxY, -3.
    EXPECT_EQ(drag->worldPosition(), QPointF(5, -3));
    moveTo(fromWorld({-6, 0}));
    EXPECT_EQ(drag->worldPosition(), QPointF(-3, 0)) << "the left limit is 2 - maxX";
    release(fromWorld({-6, 0}));
    EXPECT_FALSE(drag->isTouch());

    // The first point is the centre of the 72 px MouseArea at (1000, 100). Neither press lands on
    // the chip, so the 80 px move must leave it where the first drag ended.
    for (QPoint elsewhere : {QPoint(1036, 136), QPoint(100, 600)}) {  // another collider, then empty space
        press(elsewhere);
        moveTo(elsewhere + QPoint(80, 0));
        release(elsewhere + QPoint(80, 0));
        EXPECT_EQ(drag->worldPosition(), QPointF(-3, 0));
    }
}
