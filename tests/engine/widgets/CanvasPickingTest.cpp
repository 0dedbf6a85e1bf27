/*
 * Checks which item a point of the scene belongs to, and where a target can be tapped without
 * something else taking the tap. One scene holds overlapping canvases, a transparent button, a
 * scrim and a clip, so each rule has a place where it decides the answer. Some answers are
 * compared with real taps through the same window, which ties the picking to Qt Quick's own
 * delivery. Changes to order, visibility and enabled state are made on the loaded scene and must
 * count at once.
 */
#include "Picking.h"
#include "WidgetScene.h"
#include "widgets/Button.h"
#include "widgets/Canvas.h"

namespace {
// The popup's canvas comes first in the scene but sorts above the lobby's.
constexpr auto layers = R"(import QtQuick
import Halvex.Engine
Item {
    width: 1280; height: 720
    Canvas {
        objectName: "popups"; anchors.fill: parent; sortingOrder: 10
        Button { objectName: "close"; x: 100; y: 100; width: 200; height: 100 }
        Canvas { objectName: "tip"; sortingOrder: -5 }
    }
    Canvas {
        objectName: "lobby"; anchors.fill: parent
        Button { objectName: "tile"; x: 100; y: 100; width: 400; height: 100 }
        Button { objectName: "faded"; x: 600; y: 100; width: 200; height: 100 }
        Button { objectName: "ghost"; x: 600; y: 100; width: 200; height: 100; opacity: 0 }
        Button { objectName: "buried"; x: 900; y: 100; width: 200; height: 100 }
        MouseArea { objectName: "scrim"; x: 850; y: 50; width: 300; height: 200 }
        Item {
            x: 100; y: 400; width: 100; height: 100; clip: true
            Button { objectName: "clipped"; x: 50; width: 200; height: 100 }
        }
        Canvas { objectName: "banner"; sortingOrder: -3; overrideSorting: true }
    }
    Canvas { objectName: "backdrop"; sortingOrder: -1 }
})";

class CanvasPickingTest : public WidgetScene {
protected:
    QQuickItem* root = nullptr;
    void SetUp() override { root = load(layers); }
    QQuickItem* at(QPointF scenePoint) const { return Picking::topmost(root, scenePoint); }
    QQuickItem* named(const char* name) const { return find<QQuickItem>(name); }
};
}  // namespace

TEST_F(CanvasPickingTest, SortingOrdersStackCanvasesWhateverTheirPlaceInTheScene)
{
    // Going by declaration alone the lobby would cover the popups, since later siblings stack
    // higher.
    EXPECT_GT(named("popups")->z(), named("lobby")->z());
    EXPECT_LT(named("backdrop")->z(), 0);
    EXPECT_TRUE(find<Canvas>("tip")->isNested());
    EXPECT_DOUBLE_EQ(named("tip")->z(), 0);  // a nested canvas goes with its parent's order
    EXPECT_DOUBLE_EQ(named("banner")->z(), -3);  // unless it overrides it

    // What picking says is where Qt Quick sends a real tap.
    int closes = 0, tiles = 0;
    qobject_cast<Button*>(named("close"))->clicked.subscribe(life, [&] { ++closes; });
    qobject_cast<Button*>(named("tile"))->clicked.subscribe(life, [&] { ++tiles; });
    // x = 150 lies in both the popup's button (100 to 300) and the tile (100 to 500), while x =
    // 450 lies in the tile alone.
    EXPECT_EQ(at({150, 150}), named("close"));
    tap({150, 150});
    EXPECT_EQ(closes, 1);
    EXPECT_EQ(at({450, 150}), named("tile"));
    tap({450, 150});
    EXPECT_EQ(tiles, 1);

    find<Canvas>("popups")->setSortingOrder(-10);
    EXPECT_EQ(at({150, 150}), named("tile"));
}

TEST_F(CanvasPickingTest, TheTopmostIsVisibleEnabledOpaqueAndInsideItsClip)
{
    EXPECT_EQ(at({700, 150}), named("faded"));  // the transparent one above it does not count
    // The button runs from 150 to 350 but its clip ends at 200, so this point sits right on the
    // clip's edge and still counts.
    EXPECT_EQ(at({200, 450}), named("clipped"));
    EXPECT_EQ(at({250, 450}), nullptr);  // outside the clip
    EXPECT_EQ(at({950, 150}), named("scrim"));
    named("faded")->setEnabled(false);
    // With the button disabled, the transparent one over it does not step in, and neither does the
    // canvas behind.
    EXPECT_EQ(at({700, 150}), nullptr);
    named("popups")->setVisible(false);
    EXPECT_EQ(at({150, 150}), named("tile"));
}

TEST_F(CanvasPickingTest, AnUncoveredPointLiesWhereATapReachesTheTarget)
{
    // Half the tile lies under the popup's button: the point is in the other half.
    const auto tile = Picking::uncoveredPoint(named("tile"));
    ASSERT_TRUE(tile);
    // The popup's button covers the tile up to x = 300, its centre included, so the centre cannot
    // be the answer.
    EXPECT_GT(tile->x(), 300);
    EXPECT_EQ(at(*tile), named("tile"));

    EXPECT_EQ(Picking::uncoveredPoint(named("close")), QPointF(200, 150));  // the centre when it is free
    // The scrim spans 850 to 1150 by 50 to 250, which takes in the whole button at 900 to 1100 by
    // 100 to 200.
    EXPECT_FALSE(Picking::uncoveredPoint(named("buried")));  // under the scrim
    EXPECT_FALSE(Picking::uncoveredPoint(named("ghost")));

    const auto clipped = Picking::uncoveredPoint(named("clipped"));
    ASSERT_TRUE(clipped);
    // The button's own centre is at x = 250, past the clip, so the point has to come from the
    // strip between 150 and 200.
    EXPECT_LT(clipped->x(), 200);
}

using LabelPickingTest = WidgetScene;

TEST_F(LabelPickingTest, ALabelOnAButtonIsTappedThroughItsButton)
{
    load(R"(import QtQuick
import Halvex.Engine
Item {
    width: 1280; height: 720
    Button { x: 100; y: 100; width: 300; height: 80; Label { objectName: "caption"; anchors.centerIn: parent; text: "Chơi ngay" } }
    Label { objectName: "loose"; x: 600; y: 100; text: "Xếp hạng" }
    Label { objectName: "covered"; x: 600; y: 300; text: "Bạn bè" }
    MouseArea { x: 550; y: 250; width: 400; height: 200 }
})");
    // The button around the caption takes the tap on its behalf and does not count as a cover,
    // unlike the MouseArea over "covered".
    EXPECT_TRUE(Picking::uncoveredPoint(find<QQuickItem>("caption")));
    EXPECT_TRUE(Picking::uncoveredPoint(find<QQuickItem>("loose")));
    EXPECT_FALSE(Picking::uncoveredPoint(find<QQuickItem>("covered")));
}
