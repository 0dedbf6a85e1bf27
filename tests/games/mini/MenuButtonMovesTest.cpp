/*
 * Pins down the arithmetic of the menu button without a scene: its resting edge, its place beside
 * the menu, taps and glides.
 */
#include "mini/MenuButtonMoves.h"

#include <gtest/gtest.h>

namespace {
using namespace MenuButtonMoves;
const QSizeF button{120, 120}, menu{420, 420}, canvas{1280, 720};
}  // namespace

TEST(MenuButtonMovesTest, TheButtonGoesToTheNearerEdgeAndStandsWhereItsMenuFits)
{
    // Points are centres measured from the canvas's top right corner, so x and y are negative
    // inside it. Half of 120 gives the edges at -60 and 60 - 1280 = -1220; the open menu keeps
    // 235, its half of 210 plus 25, from the sides.
    const struct {
        const char* what;
        QPointF at, edge, open;
    } cases[] = {
        {"right half, at the very top", {-100, 0}, {-60, -60}, {-235, -235}},
        {"left half, low down", {-1000, -700}, {-1220, -660}, {-1045, -485}},
        {"the middle counts as the left", {-640, -360}, {-1220, -360}, {-1045, -360}},
        {"right half, mid-height", {-300, -400}, {-60, -400}, {-235, -400}},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(edgeTarget(c.at, button, canvas), c.edge) << c.what;
        EXPECT_EQ(menuTarget(c.at, menu, canvas), c.open) << c.what;
    }
}

TEST(MenuButtonMovesTest, APressUnderAFifthOfASecondIsATapAndTheGlideEndsOnceItArrives)
{
    EXPECT_TRUE(isTap(1.0, 1.19));
    EXPECT_FALSE(isTap(1.0, 1.2));

    QPointF at{-600, -300};
    const QPointF target{-60, -300};
    int steps = 1;
    while (glideStep(at, target))
        ++steps;
    EXPECT_LE(std::abs(at.x() - target.x()), arrived * (1 - speedMove)) << "the last step began within reach";
    EXPECT_GT(steps, 10);
    QPointF still = target;
    EXPECT_FALSE(glideStep(still, target)) << "a button at its target glides no further";
}
