/*
 * Exercises the tab strips, toggles, sliders, tab bar, buttons and list builder through their own
 * calls and through real mouse presses. Each test loads a small QML tree in which a helper
 * component sits inside the control it serves, changes the control, and reads colours, texts,
 * visibility or recorded events back from the neighbouring items. One fixture prepares a strip of
 * three tabs and a tabbed popup, and another adds a tap at an item's centre. Frames are stepped or
 * time is run only where a press, a fade or the building of rows needs it.
 */
#include "ButtonScaleClick.h"
#include "ButtonToggle.h"
#include "ScrollBarValueChange.h"
#include "ToggleUIEventCallback.h"
#include "UIPopupTabs.h"
#include "UISlider.h"
#include "UIToggle.h"
#include "WidgetsFixture.h"
#include "ListViewItem.h"
#include "managerTab.h"

#include <QTest>
#include <gmock/gmock.h>
#include <limits>

using namespace std::chrono_literals;

namespace {
// Names a picture by its bare file name and gives the full resource URL, the form in which the
// controls report their source.
const QUrl sprite(const char* name) { return QUrl(QStringLiteral("qrc:/qt/qml/Halvex/Ui/art/%1.svg").arg(QLatin1String(name))); }

// Holds three trees: a strip of three tabs in one exclusive group, a strip without tabs, and a
// popup with two tabs of its own.
class TabStripTest : public WidgetsFixture {
protected:
    UIToggleGroup* strip = nullptr;
    Toggle* tab[3] = {};

    // A fatal failure here makes GoogleTest skip the test body, so the tests can use these
    // pointers without checking them again.
    void SetUp() override
    {
        loadWidgets(R"(
    Item { objectName: "strip"
        ToggleGroup { id: group }
        UIToggleGroup { objectName: "tabs" }
        Toggle { objectName: "tab0"; group: group; Label { text: "Nạp thẻ" } UIToggle { } }
        Toggle { objectName: "tab1"; group: group; Label { text: "Lịch sử" } UIToggle { } }
        Toggle { objectName: "tab2"; group: group; Label { text: "Đổi thưởng" } UIToggle { } }
    }
    Item { objectName: "bare"; UIToggleGroup { objectName: "empty" } }
    UIAnimation { id: panel; objectName: "panel"; animationIn: UIAnimation.FadeIn; animationOut: UIAnimation.FadeOut
        UIPopupTabs { objectName: "popup"; anim: panel; uiToggleGroup: tabs2 }
        Item { ToggleGroup { id: g2 } UIToggleGroup { id: tabs2 }
               Toggle { group: g2 } Toggle { group: g2 } } })");
        strip = find<UIToggleGroup>("tabs");
        for (int i = 0; i < 3; ++i)
            tab[i] = find<Toggle>(QStringLiteral("tab%1").arg(i));
        ASSERT_TRUE(strip && tab[0] && tab[1] && tab[2]);
    }
    // Both snapshots list the tabs by position, so one comparison covers the chosen tab and its
    // neighbours.
    std::vector<bool> on() const { return {tab[0]->isOn(), tab[1]->isOn(), tab[2]->isOn()}; }
    std::vector<bool> shown() const { return {tab[0]->isVisible(), tab[1]->isVisible(), tab[2]->isVisible()}; }
};

TEST_F(TabStripTest, ChoosingATabTurnsItAloneOnAndMinusOneMeansTheCurrentOne)
{
    // No tab has been chosen yet, so -1 has no current tab to stand for and all stay off.
    strip->IsOn(-1);
    EXPECT_EQ(on(), (std::vector<bool>{false, false, false}));
    EXPECT_EQ(strip->currentIndex(), -1);
    strip->IsOn(2);
    // Turning a tab on directly makes the group switch tab 2 off but leaves the strip's index at
    // 2, so the next IsOn(-1) goes back to tab 2.
    tab[0]->setIsOn(true);
    strip->IsOn(-1);
    EXPECT_EQ(on(), (std::vector<bool>{false, false, true}));
    // An index past the end turns the three tabs off and is still remembered as the current one.
    strip->IsOn(5);
    EXPECT_EQ(on(), (std::vector<bool>{false, false, false}));
    EXPECT_EQ(strip->currentIndex(), 5);
    tab[1]->setIsOn(true);
    strip->SetCurrentTab(1);
    EXPECT_EQ(strip->currentIndex(), 1);
    strip->SetCurrentTab(0);  // not on: no change
    EXPECT_EQ(strip->currentIndex(), 1);
}

TEST_F(TabStripTest, TabsShowHideAndLockByPosition)
{
    strip->isHideOnly(1);
    EXPECT_EQ(shown(), (std::vector<bool>{true, false, true}));
    // Sets each tab anew, whatever was hidden before: tab 0 goes and tab 1 stays hidden.
    strip->isShowOnly(2);
    EXPECT_EQ(shown(), (std::vector<bool>{false, false, true}));
    strip->isShowAll();
    EXPECT_EQ(shown(), (std::vector<bool>{true, true, true}));
    // The index names the tab that stays usable; the others are locked.
    strip->Disable(0);
    EXPECT_TRUE(tab[0]->interactable());
    EXPECT_FALSE(tab[1]->interactable() || tab[2]->interactable());
    strip->Enable();
    EXPECT_TRUE(tab[1]->interactable() && tab[2]->interactable());
}

TEST_F(TabStripTest, TabLabelsComeFromAListAsLongAsTheStrip)
{
    // Two texts for three tabs are refused as a whole, so even the first label keeps its text.
    strip->UpdateTextContent({"Thẻ cào", "Ví"});
    EXPECT_EQ(tab[0]->findChild<Label*>()->text(), "Nạp thẻ");
    strip->UpdateTextContent({"Thẻ cào", "Ví", "Ngân hàng"});
    EXPECT_EQ(tab[2]->findChild<Label*>()->text(), "Ngân hàng");

    auto* empty = find<UIToggleGroup>("empty");
    empty->IsOn(0);  // logged, and nothing else happens
    EXPECT_EQ(empty->currentIndex(), -1);
}

TEST_F(TabStripTest, ATabbedPopupOpensOnATabAndShowsAllTabsAgainBeforeItHides)
{
    auto* popup = find<UIPopupTabs>("popup");
    auto* panel = find<UIAnimation>("panel");
    ASSERT_TRUE(popup && panel);
    popup->Show(1);
    // The tab is on as soon as Show returns, before the panel has finished fading in.
    EXPECT_TRUE(popup->uiToggleGroup->GetToggles()[1]->isOn());
    run(0.5s);
    EXPECT_EQ(panel->state(), UIAnimation::State::IsShow);
    popup->HideOnly(0);
    EXPECT_FALSE(popup->uiToggleGroup->GetToggles()[0]->isVisible());
    bool hidden = false;
    // The hidden tab is visible again as soon as Hide is called, while the callback waits for the
    // fade-out to end.
    popup->Hide([&] { hidden = true; });
    EXPECT_TRUE(popup->uiToggleGroup->GetToggles()[0]->isVisible());
    run(0.5s);
    EXPECT_TRUE(hidden);
}

class ControlsTest : public WidgetsFixture {
protected:
    Lifetime life;
    // Presses and releases at the item's centre, with a frame after each so that the press is
    // handled before the release arrives. The events go to the window, so the tests that tap show
    // it first.
    void tap(QQuickItem* item)
    {
        const QPoint at = item->mapToScene(QPointF(item->width() / 2, item->height() / 2)).toPoint();
        QTest::mousePress(window.get(), Qt::LeftButton, {}, at);
        step();
        QTest::mouseRelease(window.get(), Qt::LeftButton, {}, at);
        step();
    }
};

TEST_F(ControlsTest, AToggleDimsShowsAndColoursItsPartsWithItsStateAndSaysWhoTurnedItOn)
{
    loadWidgets(R"(
    Toggle { id: t; objectName: "toggle"; x: 100; y: 100; width: 136; height: 106
        Picture { id: dim; objectName: "dim"; anchors.fill: parent }
        Item { id: mark; objectName: "mark" }
        Item { id: plain; objectName: "plain" }
        Label { objectName: "label"; text: "Âm thanh" }
        UIToggle { objectName: "look"; alphaIsOff: 0.3; elementsAlphaIsOff: [dim]; alphaIsOn: 1; elementsAlphaIsOn: [mark, plain]
                   colorIsOff: "#80FFFFFF" } })");
    window->show();
    auto* toggle = find<Toggle>("toggle");
    auto* look = find<UIToggle>("look");
    ASSERT_TRUE(toggle && look);
    std::vector<bool> turnedOn;
    look->eventOnChanged.subscribe(life, [&](bool byPlayer) { turnedOn.push_back(byPlayer); });
    EXPECT_DOUBLE_EQ(find<QQuickItem>("dim")->opacity(), 0.3);
    EXPECT_FALSE(find<QQuickItem>("mark")->isVisible());
    // The colour is written as #AARRGGBB, so 80 is the alpha: hexadecimal 80 is 128.
    EXPECT_EQ(find<Label>("label")->color(), QColor(255, 255, 255, 128));

    toggle->setIsOn(true);
    // An item in the "off" list takes alphaIsOff, 0.3, while the toggle is off and full opacity
    // once it is on; the items in the "on" list are hidden and shown instead.
    EXPECT_DOUBLE_EQ(find<QQuickItem>("dim")->opacity(), 1);
    EXPECT_TRUE(find<QQuickItem>("mark")->isVisible());
    EXPECT_EQ(find<Label>("label")->color(), QColor(255, 255, 255, 255));
    toggle->setIsOnWithoutNotify(false);  // the look follows a silent change too
    EXPECT_FALSE(find<QQuickItem>("mark")->isVisible());

    tap(toggle);
    EXPECT_TRUE(toggle->isOn());
    // Only turning on is reported: false for the call from code, true for the tap. The silent
    // change to off in between adds nothing.
    EXPECT_EQ(turnedOn, (std::vector<bool>{false, true}));
}

TEST_F(ControlsTest, AToggleCallbackRaisesOnAtStartAndThenOnOrOffWithWhoChangedIt)
{
    loadWidgets(R"(Label { id: log; objectName: "log" }
    Toggle { objectName: "toggle"; isOn: true; x: 100; y: 100; width: 100; height: 100
        ToggleUIEventCallback { onIsOnEvent: byPlayer => log.text += byPlayer ? "on by player;" : "on;"
                                onIsOffEvent: byPlayer => log.text += byPlayer ? "off by player;" : "off;" } })");
    window->show();
    auto* toggle = find<Toggle>("toggle");
    ASSERT_TRUE(toggle);
    toggle->setIsOn(false);
    tap(toggle);
    // The first entry comes from loading a toggle that is already on. It and the change from code
    // carry no player; the tap does.
    EXPECT_EQ(find<Label>("log")->text(), "on;off;on by player;");
}

// One row of the table below. The value is multiplied by scale and then limited by cap, where a
// cap of 0 means no limit.
struct BetCase {
    int scale;
    qint64 cap;
    QString unit;
    double value;
    QString shown;
};

class BetSlider : public ControlsTest, public ::testing::WithParamInterface<BetCase> {};

TEST_P(BetSlider, ShowsTheScaledCappedValueWithItsUnit)
{
    loadWidgets(R"(Label { id: amount; objectName: "amount" }
    Slider { objectName: "slider"; maximum: 10; UISlider { objectName: "bet"; sliderValue: amount } })");
    auto* bet = find<UISlider>("bet");
    ASSERT_TRUE(bet);
    // The scale, cap and unit are set before the value, because the label is read straight after
    // SetValue.
    bet->scaleValue = GetParam().scale;
    bet->MaxMoneyBet = GetParam().cap;
    bet->nameValue = GetParam().unit;
    bet->SetValue(GetParam().value);
    EXPECT_EQ(find<Label>("amount")->text(), GetParam().shown);
}

// In the first row 7 * 1000 = 7000 is cut to 5000 and shown as "5.000 Xu"; without a cap it stays
// "7.000 Xu". An empty unit leaves no space behind, and a scale of 1 keeps the fraction of 2.5.
// The last row multiplies 50,000,000 by 10 to check a large amount.
INSTANTIATE_TEST_SUITE_P(Table, BetSlider,
                         ::testing::Values(BetCase{1000, 5000, "Xu", 7, "5.000 Xu"}, BetCase{1000, 0, "Xu", 7, "7.000 Xu"},
                                           BetCase{1000, 0, "", 7, "7.000"}, BetCase{1, 0, "K", 2.5, "2.5 K"},
                                           BetCase{50'000'000, 0, "Xu", 10, "500.000.000 Xu"}));

TEST_F(ControlsTest, ThePokerRaiseRoundsHalvesToEvenAndTheLoadingBarSaysOnceWhenFull)
{
    loadWidgets(R"(Label { id: left; objectName: "left"; text: "Đang tải" } Label { id: right; objectName: "right" }
    Label { id: amount; objectName: "amount" }
    Slider { id: s; objectName: "slider"; maximum: 100
        UISlider { objectName: "bar"; statusLeft: left; statusRight: right; sliderValue: amount } }
    Slider { id: bar; objectName: "bar2"; ScrollBarValueChange { objectName: "steps" } })");
    auto* bar = find<UISlider>("bar");
    ASSERT_TRUE(bar);
    // Halves go to the even neighbour: 2.5 becomes 2 and gives 200, while 3.5 becomes 4 and gives
    // 400.
    bar->SetValue(2.5);
    EXPECT_EQ(bar->GetValuePoker(100), 200);
    bar->SetValue(3.5);
    EXPECT_EQ(bar->GetValuePoker(100), 400);
    // The cap applies to the raise as well, so 4 * 100 = 400 is cut to 300.
    bar->MaxMoneyBet = 300;
    EXPECT_EQ(bar->GetValuePoker(100), 300);
    // Four times half the largest qint64 doesn't fit in a qint64. A wrapped product could turn
    // negative and slip under the cap, so the result must still be 300.
    EXPECT_EQ(bar->GetValuePoker(std::numeric_limits<qint64>::max() / 2), 300) << "a product past the range stops at the most";

    find<Slider>("slider")->setValue(42);  // the amount follows any change of the slider
    EXPECT_EQ(find<Label>("amount")->text(), "42");

    int full = 0;
    bar->eventOnMaxValue.subscribe(life, [&] { ++full; });
    // The label rounds 99.6 to 100%, but the event looks at the value itself and waits for a full
    // 100.
    bar->Loading(QString(), 99.6);
    EXPECT_EQ(find<Label>("right")->text(), "100%");
    EXPECT_EQ(full, 0);
    bar->Loading(QString(), 100);
    // The bar is already full, so a second 100 changes the text without raising the event again.
    bar->Loading(QStringLiteral("Xong"), 100);
    EXPECT_EQ(full, 1);
    EXPECT_EQ(find<Label>("left")->text(), "Xong");
    // An empty text means "leave the label as it is", so the left one keeps its words.
    bar->Status(QString(), QStringLiteral("…"));
    EXPECT_EQ(find<Label>("left")->text(), "Xong");

    find<ScrollBarValueChange>("steps")->HandleValueChange(3.5);
    EXPECT_DOUBLE_EQ(find<Slider>("bar2")->value(), 0.5);
}

TEST_F(ControlsTest, ATabBarColoursItsChosenTabRestoresTheLastAndStopsAtItsEnds)
{
    // Raw QML can't call sprite(), so each %1 and %2 is replaced by a URL: the first is the
    // resting picture of a tab, the second the picture it shows while chosen.
    loadWidgets(QByteArray(R"(
    Item { id: pages; Item { objectName: "page0" } Item { objectName: "page1" } Item { objectName: "page2" } }
    Item { objectName: "bar"
        Picture { objectName: "img0"; source: "%1" } Picture { objectName: "img1"; source: "%1" }
        Picture { objectName: "img2"; source: "%1" }
        ManagerTab { objectName: "tabs"; autoGetChildImageTab: true; autoGetChildTabList: true; folderTabs: pages
            color: "#FFC800"; listSpriteTabIndex: ["%2", "%2", "%2"] } })")
                    .replace("%1", sprite("corner").toString().toUtf8())
                    .replace("%2", sprite("check").toString().toUtf8()));
    auto* tabs = find<managerTab>("tabs");
    ASSERT_TRUE(tabs);
    auto img = [this](int i) { return find<Picture>(QStringLiteral("img%1").arg(i)); };
    auto page = [this](int i) { return find<QQuickItem>(QStringLiteral("page%1").arg(i)); };
    EXPECT_EQ(img(0)->color(), QColor("#FFC800"));
    EXPECT_EQ(img(0)->source(), sprite("check"));
    // Tab 0 is chosen at loading, so stepping back stays at 0. Three steps forward go to 1, then
    // 2, and stop there.
    tabs->ActiveLast();
    EXPECT_EQ(tabs->index, 0);
    tabs->ActiveNext();
    tabs->ActiveNext();
    tabs->ActiveNext();
    EXPECT_EQ(tabs->index, 2);
    // A tab that is left gets back the picture it was loaded with and the colour white, so the bar
    // has to remember the original sources.
    EXPECT_EQ(img(0)->source(), sprite("corner"));
    EXPECT_EQ(img(1)->color(), QColor(Qt::white));
    EXPECT_EQ(img(2)->source(), sprite("check"));
    EXPECT_TRUE(page(2)->isVisible());
    EXPECT_FALSE(page(1)->isVisible());

    tabs->parentItem()->setVisible(false);  // shown again, the bar keeps one entry a tab
    tabs->parentItem()->setVisible(true);
    EXPECT_EQ(tabs->listImage.size(), 3);
    // If showing the bar again had added the three images a second time, the end would have moved
    // and this step would reach 3.
    tabs->ActiveNext();
    EXPECT_EQ(tabs->index, 2);
}

TEST_F(ControlsTest, AButtonTakesNamedSpritesAndOneClickActionFromCode)
{
    loadWidgets(QByteArray(R"(Button { objectName: "button"; width: 120; height: 80; x: 300; y: 300; picture: face
        Picture { id: face; objectName: "face"; anchors.fill: parent }
        ButtonToggle { objectName: "bet"; lstSprite: ["%1", "%2"] }
        ButtonScaleClick { } })")
                    .replace("%1", sprite("check").toString().toUtf8())
                    .replace("%2", sprite("corner").toString().toUtf8()));
    window->show();
    auto* bet = find<ButtonToggle>("bet");
    auto* button = find<Button>("button");
    ASSERT_TRUE(bet && button);
    step();
    // A sprite is chosen from lstSprite by its file name without path or extension. An unknown
    // name leaves the current picture in place.
    bet->SetImage(QStringLiteral("corner"));
    EXPECT_EQ(find<Picture>("face")->source(), sprite("corner"));
    bet->SetImage(QStringLiteral("missing"));
    EXPECT_EQ(find<Picture>("face")->source(), sprite("corner"));

    QStringList clicks;
    bet->AddListener([&] { clicks << "first"; }, false);
    // The second argument decides whether earlier listeners are dropped: false adds to them, true
    // replaces them, so a click runs "second" alone.
    bet->AddListener([&] { clicks << "second"; }, true);
    button->click();
    EXPECT_EQ(clicks, QStringList{"second"});
    bet->RemoveAllListener();
    button->click();
    EXPECT_EQ(clicks, QStringList{"second"});

    // The scale is read twice: shortly after the tap, while the button is still enlarged, and 0.2
    // s later, when it must be back at exactly 1.
    tap(button);
    run(0.07s);
    EXPECT_GT(button->scale(), 1.05);
    run(0.2s);
    EXPECT_DOUBLE_EQ(button->scale(), 1);
}
}  // namespace

namespace {
TEST_F(ControlsTest, TheLooksTabsAndRowsFollowTheirState)
{
    loadWidgets(R"(ToggleGroup { id: strip }
    TabToggle { objectName: "day"; group: strip; text: "Hôm nay"; isOn: true }
    TabToggle { objectName: "week"; group: strip; text: "Tuần"; y: 120 }
    VerticalGroup { id: rows; width: 800 }
    ListViewItem { objectName: "builder"; folderParent: rows; isCrow: true; isMove: false
        itemView: Component { ListRow { width: 800 } } })");
    auto caption = [this](const char* tab) { return find<Toggle>(tab)->findChild<Label*>(); };
    ASSERT_TRUE(caption("day") && caption("week"));
    EXPECT_EQ(caption("day")->color(), QColor("#3A1004"));
    EXPECT_EQ(caption("week")->color(), QColor("#FBF1DA"));
    // The caption is dark on the chosen tab and light on the other. Turning "week" on switches
    // "day" off through the group, so its caption changes without being touched.
    find<Toggle>("week")->setIsOn(true);
    EXPECT_EQ(caption("day")->color(), QColor("#FBF1DA"));

    auto* builder = find<ListViewItem>("builder");
    ASSERT_TRUE(builder);
    // The callback fills the row the builder is working on, found through the builder's own index;
    // that index starts at 0, hence the + 1 for the rank. The builder is captured by value, so the
    // callback holds no reference to a local of this test.
    builder->CreateItem(4, [builder] { builder->GetInforViewAllObjectIndex()->labels[0]->setText(QString::number(builder->arrayIndex() + 1)); }, {});
    step(4);
    ASSERT_EQ(builder->count(), 4);
    // Index 2 is rank 3 and has a crown in place of its number; index 3 is rank 4 and shows the
    // number.
    EXPECT_FALSE(builder->GetListItem_InforViewAll(2)->labels[0]->isVisible());  // a crown stands in for the rank
    EXPECT_TRUE(builder->GetListItem_InforViewAll(3)->labels[0]->isVisible());
}
}  // namespace
