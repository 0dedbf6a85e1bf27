/*
 * Checks panels that act when they are shown, switched or destroyed: a tabbed popup, the canvas
 * scaling, a panel that mutes the music and a delayed bottom bar. Each test loads a small QML
 * tree, changes visibility or calls the component, and reads the result from the items around it.
 * A recording menu stands in as the main menu service for the whole test, and the music bundle is
 * registered once for the suite. Timed effects are reached by running the engine's clock.
 */
#include "../UiFixture.h"
#include "AudioPlayer.h"
#include "CanvasHelper.h"
#include "MainMenuInput.h"
#include "bundles/AssetBundleManagement.h"
#include "BottomBarController.h"
#include "PopUpBehaviourScript.h"
#include "UiServices.h"
#include "widgets/GridGroup.h"
#include "widgets/Label.h"

using namespace std::chrono_literals;

namespace {
// Keeps each lock value in the order it arrived, so a test can see repeated calls as well as the
// final state.
class RecordingMenu : public MainMenuInput {
public:
    void ControlStatusRaycastMainMenu(bool lock) override { locks.push_back(lock); }
    std::vector<bool> locks;
};

class PanelsTest : public UiFixture {
protected:
    // GoogleTest calls this once, before the suite's first test, so the bundle is appended a
    // single time to the instance the tests share.
    static void SetUpTestSuite()
    {
        // The track names are enough: without an audio output nothing plays, yet the music's state follows.
        AssetBundleManagement::getIntance().appendBundle(
            UIManager::musicBundle,
            std::make_shared<ContentBundle>(UIManager::musicBundle, ":/nowhere", QStringList{"lobby.wav", "table.wav"}));
    }
    PanelsTest() { UiServices::set({.mainMenu = &menu}); }
    // The service holds a bare pointer to menu. This body runs before the members are destroyed,
    // so the pointer is cleared while the menu still exists.
    ~PanelsTest() override { UiServices::set({}); }
    RecordingMenu menu;
};
}  // namespace

// Headers, tabs and contents are matched by position, so one index selects a tab together with its
// content. The hidden cases and the unequal lists are checked before a popup is really shown.
TEST_F(PanelsTest, ATabbedPopupShowsTheContentOfItsTabAndRefusesWhenTheyDoNotPair)
{
    loadUi(R"(
Item {
    id: host
    objectName: "host"
    states: [ State { name: "Show" }, State { name: "Hide" } ]
    AnimationController {}
    PopUpBehaviourScript {
        objectName: "tabbed"
        popUp: popup
        headers: ["Nạp thẻ", "", "Lịch sử"]
        tabs: [t0, t1, t2]
        contents: [c0, c1, c2]
    }
    Item {
        id: popup
        objectName: "popup"
        GridGroup {
            objectName: "grid"
            cellWidth: 200; cellHeight: 90
            Toggle { id: t0; objectName: "t0"; Item { Label { objectName: "title0" } } }
            Toggle { id: t1; objectName: "t1"; Label {} }
            Toggle { id: t2; objectName: "t2" }
        }
        Item { id: c0; objectName: "c0" }
        Item { id: c1; objectName: "c1" }
        Item { id: c2; objectName: "c2" }
    }
}
)");
    auto* tabbed = find<PopUpBehaviourScript>("tabbed");
    auto* popup = find<QQuickItem>("popup");
    EXPECT_FALSE(popup->isVisible());
    EXPECT_EQ(find<Label>("title0")->text(), QStringLiteral("Nạp thẻ")) << "the first label inside the tab, however deep";
    EXPECT_FALSE(find<Toggle>("t1")->isVisible()) << "a tab with an empty header stays hidden";
    EXPECT_FALSE(find<Toggle>("t2")->isVisible()) << "so does one without a label";

    // Taking one content out makes the lists unequal; it is put back below because Show(2) needs
    // the third pair.
    QQuickItem* third = tabbed->contents.takeLast();
    tabbed->Show(0);
    EXPECT_FALSE(popup->isVisible()) << "three tabs and two contents: no show";
    tabbed->contents.append(third);

    tabbed->Show(2);
    EXPECT_TRUE(popup->isVisible());
    EXPECT_EQ(find<QQuickItem>("host")->state(), QStringLiteral("Show"));
    EXPECT_TRUE(find<Toggle>("t2")->isOn());
    EXPECT_FALSE(find<Toggle>("t0")->isOn());
    EXPECT_TRUE(find<QQuickItem>("c2")->isVisible());
    EXPECT_FALSE(find<QQuickItem>("c0")->isVisible());
    tabbed->Hide();
    EXPECT_EQ(find<QQuickItem>("host")->state(), QStringLiteral("Hide"));

    auto* grid = find<GridGroup>("grid");
    // Only the width follows the number passed in. Zero gives a width of zero instead of a
    // division by zero, and the height of 90 is left alone.
    tabbed->SetCellSize(3);
    EXPECT_EQ(grid->cellWidth(), 268);
    tabbed->SetCellSize(0);
    EXPECT_EQ(grid->cellWidth(), 0);
    EXPECT_EQ(grid->cellHeight(), 90);
}

TEST_F(PanelsTest, TheCanvasKeepsItsHeightOnlyOnAScreenAtLeastTwiceAsWideAsHigh)
{
    loadUi(R"(
Item {
    objectName: "screen"
    CanvasScaler { id: scaler; objectName: "scaler" }
    CanvasHelper { objectName: "helper"; canvas: scaler }
}
)");
    auto* helper = find<CanvasHelper>("helper");
    auto* scaler = find<CanvasScaler>("scaler");
    using Rotation = CanvasHelper::GameRotationType;
    // The ratio is the long side over the short side as the rotation expects them: 2340 / 1080 =
    // 2.17 keeps the height (1), while 1920 / 1080 = 1.78 does not (0). In portrait it is height
    // over width, so 2340x1080 gives only 0.46.
    const struct {
        int width, height;
        Rotation rotation;
        double match;
    } cases[] = {{2340, 1080, Rotation::Landscape, 1}, {1920, 1080, Rotation::Landscape, 0},
                 {1080, 2340, Rotation::Portrait, 1}, {2340, 1080, Rotation::Portrait, 0}};
    for (const auto& c : cases) {
        helper->gameRotationType = c.rotation;
        helper->setScreenSize(c.width, c.height);
        EXPECT_EQ(scaler->matchWidthOrHeight(), c.match) << c.width << "x" << c.height;
    }
    find<QQuickItem>("screen")->setSize({2340, 1080});
    scaler->setMatchWidthOrHeight(1);
    EXPECT_DOUBLE_EQ(scaler->scale(), 1.5) << "the canvas's 720 rows fill the screen's 1080";
    scaler->setMatchWidthOrHeight(0);
    // With a match of 0 the width decides: 2340 / 1280 is about 1.83, where the height gave 1080 /
    // 720 = 1.5.
    EXPECT_DOUBLE_EQ(scaler->scale(), 2340.0 / 1280);
}

TEST_F(PanelsTest, AMutingPanelHidesTheMenuAndDestroyedStartsTheNextTrackTwice)
{
    loadUi(R"(
Item { id: panel; objectName: "panel"; visible: false; MuteSoundBackground {} }
)");
    auto* ui = UIManager::instance();
    // The names are those of the two files in the suite's bundle, without the extension. There
    // have to be two, so that moving to the next track shows as an index of 1.
    ui->defaultMusicName = {QStringLiteral("lobby"), QStringLiteral("table")};
    auto* panel = find<QQuickItem>("panel");
    panel->setVisible(true);
    run(1.2s);
    EXPECT_EQ(menu.locks, std::vector<bool>{true});
    engine->destroy(panel);
    // No frame is run after destroy, so both unlocks have to arrive within that call.
    EXPECT_EQ(menu.locks, std::vector<bool>({true, false, false}));
    EXPECT_EQ(ui->indexMusic(), 0);
    run(1.2s);
    EXPECT_EQ(ui->indexMusic(), 1) << "the second start fades the first track out and plays the next";
    EXPECT_TRUE(ui->musicAudioSource().isMusicPlaying());
}

TEST_F(PanelsTest, ABottomBarFollowsItsSettingASecondAfterItsObjectShows)
{
    // The bar is a sibling of the holder, not its child; a child would take its parent's
    // visibility and hide what the controller does.
    loadUi(R"(
Item { id: holder; objectName: "holder"; visible: false; BottomBarController { objectName: "controller"; obj: bar; isShow: true } }
Item { id: bar; objectName: "bar"; visible: false }
)");
    auto* bar = find<QQuickItem>("bar");
    find<QQuickItem>("holder")->setVisible(true);
    // Checks at 0.9 s and 1.1 s enclose the delay of one second. ShowBar, called directly, has no
    // delay.
    run(0.9s);
    EXPECT_FALSE(bar->isVisible());
    run(0.2s);
    EXPECT_TRUE(bar->isVisible());
    find<BottomBarController>("controller")->ShowBar(false);
    EXPECT_FALSE(bar->isVisible());
}
