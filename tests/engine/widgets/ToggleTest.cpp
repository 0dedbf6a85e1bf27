/*
 * Checks a strip of three toggles in one group, of which tab0 starts on. Taps and calls from code
 * go in, and the tests compare the toggles' states, the group's current toggle and the ordered
 * notices that come out. SetUp subscribes after loading, so the initial choice is not among the
 * notices.
 */
#include "WidgetScene.h"
#include "widgets/Toggle.h"

#include <gmock/gmock.h>

namespace {
struct Notice {
    QString toggle;
    bool isOn, byPlayer;
    bool operator==(const Notice&) const = default;
};

// GoogleTest finds this by argument-dependent lookup, so it must stay in the namespace of Notice
// for failures to print readable text.
void PrintTo(const Notice& n, std::ostream* out)
{
    *out << n.toggle.toStdString() << (n.isOn ? " on" : " off") << (n.byPlayer ? " by player" : " by code");
}

class ToggleTest : public WidgetScene {
protected:
    Toggle* tabs[3] = {};
    ToggleGroup* group = nullptr;
    std::vector<Notice> notices;

    void SetUp() override
    {
        load(R"(import QtQuick
import Halvex.Engine
Item {
    width: 1280; height: 720
    ToggleGroup { id: strip; objectName: "strip" }
    Toggle { objectName: "tab0"; x: 0; width: 136; height: 106; group: strip; isOn: true; graphic: mark
        Item { id: mark; objectName: "mark" } }
    Toggle { objectName: "tab1"; x: 200; width: 136; height: 106; group: strip }
    Toggle { objectName: "tab2"; x: 400; width: 136; height: 106; group: strip }
})");
        group = find<ToggleGroup>("strip");
        ASSERT_TRUE(group);
        for (int i = 0; i < 3; ++i) {
            tabs[i] = find<Toggle>(QStringLiteral("tab%1").arg(i));
            ASSERT_TRUE(tabs[i]);
            // The index is captured by value, since the loop's variable is gone by the time a
            // notice arrives.
            tabs[i]->valueChanged.subscribe(life, [this, i](bool on, bool byPlayer) {
                notices.push_back({QStringLiteral("tab%1").arg(i), on, byPlayer});
            });
        }
    }
    std::vector<bool> states() const { return {tabs[0]->isOn(), tabs[1]->isOn(), tabs[2]->isOn()}; }
};
}  // namespace

TEST_F(ToggleTest, APlayerTapSwitchesTheGroupAndSaysSo)
{
    tap(centreOf(tabs[2]));
    EXPECT_EQ(states(), (std::vector<bool>{false, false, true}));
    // The toggle that loses its place reports first, and its notice also counts as the player's,
    // though the tap was on another.
    EXPECT_EQ(notices, (std::vector<Notice>{{"tab0", false, true}, {"tab2", true, true}}));
    EXPECT_FALSE(find<QQuickItem>("mark")->isVisible());
    EXPECT_EQ(group->current(), tabs[2]);

    notices.clear();
    tap(centreOf(tabs[2]));  // the one that is on stays on: the group allows no switching off
    EXPECT_TRUE(tabs[2]->isOn());
    EXPECT_TRUE(notices.empty());
}

TEST_F(ToggleTest, CodeChangesSayTheyAreFromCodeAndSilentOnesSayNothing)
{
    tabs[1]->setIsOn(true);
    EXPECT_EQ(notices, (std::vector<Notice>{{"tab0", false, false}, {"tab1", true, false}}));

    notices.clear();
    // The silent path still keeps one toggle on: tab1 goes off without a notice, and tab0's mark
    // shows again.
    tabs[0]->setIsOnWithoutNotify(true);
    EXPECT_EQ(states(), (std::vector<bool>{true, false, false}));
    EXPECT_TRUE(notices.empty());
    EXPECT_TRUE(find<QQuickItem>("mark")->isVisible());

    // Code may leave a strip with nothing chosen.
    tabs[0]->setIsOn(false);
    // Switching off was not allowed on this group; that rule holds back a player's tap, not
    // setIsOn.
    EXPECT_FALSE(group->anyOn());
}

TEST_F(ToggleTest, WithSwitchingOffAllowedAPlayerTurnsTheLastOneOff)
{
    group->setAllowSwitchOff(true);
    tap(centreOf(tabs[0]));
    EXPECT_EQ(states(), (std::vector<bool>{false, false, false}));
    EXPECT_EQ(notices, (std::vector<Notice>{{"tab0", false, true}}));
}

TEST_F(ToggleTest, ANonInteractableToggleIgnoresTapsAndALeaverIsForgotten)
{
    tabs[1]->setInteractable(false);
    tap(centreOf(tabs[1]));
    EXPECT_FALSE(tabs[1]->isOn());

    // This is the toggle that is on, so the group loses its current one. The pointer in tabs[0]
    // dangles from here, so states() must not be called again in this test.
    delete tabs[0];
    // The order in which the group lists its toggles is left open.
    EXPECT_THAT(group->toggles(), ::testing::UnorderedElementsAre(tabs[1], tabs[2]));
    tabs[2]->setIsOn(true);
    EXPECT_EQ(group->current(), tabs[2]);
}
