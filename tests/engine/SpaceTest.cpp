#include "Space.h"

#include <gtest/gtest.h>

namespace {
struct Case {
    QPointF world;
    QPointF canvas;
};
}  // namespace

TEST(Space, WorldPointsLandWhereTheTableExpectsAndComeBack)
{
    const Case cases[] = {
        {{0, 0}, {640, 360}},          // the centre of the table
        {{1, 1}, {712, 288}},          // y up, 72 px a unit
        {{-8.8889, -5}, {0, 720}},     // bottom left corner
        {{0.5, -2.25}, {676, 522}},
    };
    for (const auto& c : cases) {
        const QPointF canvas = Space::toCanvas(c.world);
        EXPECT_NEAR(canvas.x(), c.canvas.x(), 1e-3) << c.world.x() << "," << c.world.y();
        EXPECT_NEAR(canvas.y(), c.canvas.y(), 1e-3) << c.world.x() << "," << c.world.y();
        const QPointF back = Space::fromCanvas(canvas);
        EXPECT_NEAR(back.x(), c.world.x(), 1e-9);
        EXPECT_NEAR(back.y(), c.world.y(), 1e-9);
    }
}

TEST(Space, CounterClockwiseWorldAnglesTurnItemsTheSameWayOnScreen)
{
    // A quarter turn counter-clockwise moves a point on +x to +y in the world;
    // on the canvas the item's rotation must move it up, which Qt spells -90.
    EXPECT_DOUBLE_EQ(Space::angleToCanvas(90), -90);
    EXPECT_DOUBLE_EQ(Space::angleFromCanvas(Space::angleToCanvas(-60)), -60);
    EXPECT_DOUBLE_EQ(Space::lengthFromCanvas(Space::lengthToCanvas(1.25)), 1.25);
    static_assert(Space::toCanvas({0, 0}) == Space::canvasCentre);
}
