/*
 * Puts a scene of three buttons through simulated mouse and touch input and checks what a player
 * would get from it: clicks, press state, scale and tint. Two of the buttons share one rectangle,
 * so a tap that slipped past the upper one would show up in the lower one's counter. The counters
 * are fed by subscriptions made after the scene loads, and run() lets scene time pass where a look
 * is animated.
 */
#include "WidgetScene.h"
#include "widgets/Button.h"

#include <QSignalSpy>

using namespace std::chrono_literals;

namespace {
class ButtonTest : public WidgetScene {
protected:
    Button* play = nullptr;
    Button* under = nullptr;
    Button* small = nullptr;
    int clicks = 0, clicksUnder = 0, clicksSmall = 0;

    void SetUp() override
    {
        // "under" is declared before "play" at the same place and size, so "play" stacks above it.
        load(R"(import QtQuick
import Halvex.Engine
Item {
    width: 1280; height: 720
    Button { objectName: "under"; x: 100; y: 100; width: 200; height: 80 }
    Button {
        objectName: "play"; x: 100; y: 100; width: 200; height: 80
        picture: art; label: caption
        Picture { id: art; objectName: "art"; anchors.fill: parent }
        Label { id: caption; anchors.centerIn: parent; text: "Chơi ngay" }
    }
    Button { objectName: "small"; x: 600; y: 300; width: 32; height: 32 }
})");
        play = find<Button>("play");
        under = find<Button>("under");
        small = find<Button>("small");
        // A fatal failure here ends SetUp before the subscriptions use a null pointer, and the
        // test's body is then skipped.
        ASSERT_TRUE(play && under && small);
        play->clicked.subscribe(life, [this] { ++clicks; });
        under->clicked.subscribe(life, [this] { ++clicksUnder; });
        small->clicked.subscribe(life, [this] { ++clicksSmall; });
    }
};
}  // namespace

TEST_F(ButtonTest, ATapClicksByMouseAndByTouch)
{
    QSignalSpy tapped(play, &Button::tapped);
    tap(centreOf(play));
    EXPECT_EQ(clicks, 1);
    touchTap(centreOf(play));
    EXPECT_EQ(clicks, 2);
    EXPECT_EQ(tapped.count(), 2);
    EXPECT_EQ(clicksUnder, 0);
}

TEST_F(ButtonTest, AReleaseOutsideCancelsAndAReleaseBackInsideClicks)
{
    const QPoint inside = centreOf(play);
    const QPoint outside(700, 600);
    press(inside);
    EXPECT_TRUE(play->isPressed());
    moveTo(outside);
    // The press state follows the pointer while the button is held: off once outside, on again
    // when it comes back.
    EXPECT_FALSE(play->isPressed());
    release(outside);
    EXPECT_EQ(clicks, 0);

    press(inside);
    moveTo(outside);
    moveTo(inside);
    EXPECT_TRUE(play->isPressed());
    release(inside);
    EXPECT_EQ(clicks, 1);
}

TEST_F(ButtonTest, ANonInteractableButtonTakesTheTapWithoutClickingAndLooksIt)
{
    auto* art = find<Picture>("art");
    play->setInteractable(false);
    EXPECT_EQ(art->stateColor(), play->property("disabledColor").value<QColor>());
    EXPECT_DOUBLE_EQ(play->label()->opacity(), 0.5);

    tap(centreOf(play));
    touchTap(centreOf(play));
    EXPECT_EQ(clicks, 0);
    EXPECT_EQ(clicksUnder, 0);  // nothing falls through to what lies beneath

    play->setInteractable(true);
    EXPECT_EQ(art->stateColor(), QColor(Qt::white));
    EXPECT_DOUBLE_EQ(play->label()->opacity(), 1.0);
}

TEST_F(ButtonTest, WhileHeldItDipsAndTintsThenSpringsBack)
{
    press(centreOf(play));
    run(0.1s);
    EXPECT_NEAR(play->scale(), 0.94, 1e-6);
    EXPECT_EQ(find<Picture>("art")->stateColor(), play->property("pressedColor").value<QColor>());
    release(centreOf(play));
    run(0.2s);
    EXPECT_DOUBLE_EQ(play->scale(), 1.0);
    EXPECT_EQ(find<Picture>("art")->stateColor(), QColor(Qt::white));
}

TEST_F(ButtonTest, ASmallButtonTakesTapsOverSeventyTwoPixelsWithoutGrowing)
{
    const QPoint centre = centreOf(small);
    // The button reaches 16 pixels from its centre but its tap area 72 / 2 = 36, so 34 lands and
    // 40 misses.
    tap(centre + QPoint(34, -34));
    EXPECT_EQ(clicksSmall, 1);
    tap(centre + QPoint(40, 0));
    EXPECT_EQ(clicksSmall, 1);
    EXPECT_DOUBLE_EQ(small->width(), 32);
}
