/*
 * Checks a slider's value as code sets it, as the pointer drags it and as the scene's own art
 * mirrors it. SetUp loads two sliders and records the notices of "bet"; "loading" is looked up by
 * the test that needs it.
 */
#include "WidgetScene.h"
#include "widgets/Slider.h"

namespace {
class SliderTest : public WidgetScene {
protected:
    Slider* slider = nullptr;
    // The value and whether the player caused it, in the order reported.
    std::vector<std::pair<double, bool>> notices;

    void SetUp() override
    {
        // 400 wide, 40 high: the knob's centre travels from x 120 to x 480.
        load(R"(import QtQuick
import Halvex.Engine
Item {
    width: 1280; height: 720
    Slider { objectName: "bet"; x: 100; y: 300; width: 400; height: 40; minimum: 1; maximum: 10 }
    Slider {
        objectName: "loading"; y: 500; width: 400; height: 40
        fill: bar; handle: knob
        Picture { id: bar; objectName: "bar"; anchors.fill: parent }
        Item { id: knob; objectName: "knob"; width: 40; height: 40 }
    }
})");
        slider = find<Slider>("bet");
        ASSERT_TRUE(slider);
        slider->valueChanged.subscribe(life, [this](double v, bool byPlayer) { notices.emplace_back(v, byPlayer); });
    }
};
}  // namespace

TEST_F(SliderTest, ValuesAreClampedAndWholeWhenAsked)
{
    struct Case {
        bool whole;
        double set, expected;
    } cases[] = {
        {false, 4.25, 4.25}, {false, -3, 1}, {false, 99, 10}, {false, std::nan(""), 10},
        {true, 4.25, 4},     {true, 4.5, 5}, {true, 12, 10},
    };
    // The cases share one slider, and each starts from the value the last one left: NaN comes
    // right after 99, when the value already stands at 10.
    for (const Case& c : cases) {
        slider->setWholeNumbers(c.whole);
        slider->setValue(c.set);
        EXPECT_DOUBLE_EQ(slider->value(), c.expected) << c.set << (c.whole ? " whole" : "");
    }
    slider->setValue(7);
    slider->setMaximum(5);
    EXPECT_DOUBLE_EQ(slider->value(), 5);  // a narrower range takes the value with it
    EXPECT_DOUBLE_EQ(slider->normalizedValue(), 1);
}

TEST_F(SliderTest, ADragIsThePlayersAndCodeIsNot)
{
    slider->setWholeNumbers(true);
    slider->setValue(3);
    slider->setValueWithoutNotify(4);
    ASSERT_EQ(notices, (std::vector<std::pair<double, bool>>{{3, false}}));

    notices.clear();
    press({300, 320});  // the middle of the travel
    // The press lands at (300 - 120) / 360 = 0.5 of the travel, so 1 + 0.5 * 9 = 5.5, rounded to
    // 6.
    EXPECT_DOUBLE_EQ(slider->value(), 6);
    moveTo({480, 320});
    moveTo({900, 330});  // past the end, and off the slider: it still follows
    release({900, 330});
    EXPECT_DOUBLE_EQ(slider->value(), 10);
    // The move to 900 is held at 10, where the value already was, so it adds no third notice.
    EXPECT_EQ(notices, (std::vector<std::pair<double, bool>>{{6, true}, {10, true}}));
}

TEST_F(SliderTest, ArtOfTheScenesOwnFollowsTheValue)
{
    auto* loading = find<Slider>("loading");
    ASSERT_TRUE(loading);
    loading->setNormalizedValue(0.25);
    EXPECT_DOUBLE_EQ(find<Picture>("bar")->fillAmount(), 0.25);
    // The scene sets no fill method on the bar.
    EXPECT_EQ(find<Picture>("bar")->fillMethod(), Picture::FillMethod::Horizontal);
    // The knob's centre goes to 20 + 90 = 110 in the slider's own coordinates; less half its
    // width, its left edge is at 90.
    EXPECT_DOUBLE_EQ(find<QQuickItem>("knob")->x(), 20 + 0.25 * 360 - 20);
}
