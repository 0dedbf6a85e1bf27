/*
 * Runs the number and text widgets inside small QML scenes and checks what their labels show as
 * time goes on. The counting tests share one scene made in SetUp, while the badge, floating text
 * and alignment tests load their own. A test sets a widget going, moves the engine on with step()
 * or run(), then looks at the text, opacity or padding. Later parts of a test build on the state
 * and the time left by earlier ones, so their order matters.
 */
#include "AutoAlignOfText.h"
#include "ChangeTextRealtimeUI.h"
#include "CountView.h"
#include "CounterEffect.h"
#include "NumberAddEffect.h"
#include "SceneFixture.h"
#include "TextEffext.h"
#include "pool/ObjectPool.h"

#include <QQmlComponent>
#include <gmock/gmock.h>

using namespace std::chrono_literals;

namespace {
class CountingLabelTest : public SceneFixture {
protected:
    NumberAddEffect* money = nullptr;
    Label* label = nullptr;
    // Text changes since stepsUntil last began. Starting again from 0 there keeps the writes of
    // the preparation out of the result.
    int writes = 0;

    void SetUp() override
    {
        load(R"(import QtQuick
import Halvex.Engine
import Halvex.Ui
Item {
    width: 1280; height: 720
    Label { objectName: "money"; NumberAddEffect { objectName: "count" } }
    Label { id: jackpot; objectName: "jackpot"; text: "Hũ" }
    CounterEffect { objectName: "counter"; txtNumber: [jackpot]; speedCounter: 0.5; typerun: CounterEffect.single }
})");
        money = find<NumberAddEffect>("count");
        label = find<Label>("money");
        // A failed ASSERT in SetUp keeps the test body from running, so the tests use both
        // pointers without checking them again.
        ASSERT_TRUE(money && label);
        QObject::connect(label, &Label::textChanged, [this] { ++writes; });
        step();
    }
    /// Fixed steps until the label shows `text`, at most `limit`; -1 if it never does.
    int stepsUntil(const QString& text, int limit = 400)
    {
        // The result counts text changes, not frames: a label that waits a few steps and then
        // jumps to its text gives 1. The limit has to stay above the longest count in the table,
        // 121 steps, or a count that is merely long would read as -1.
        writes = 0;
        for (int frame = 0; frame < limit; ++frame) {
            step();
            if (label->text() == text)
                return writes;
        }
        return -1;
    }
};

struct Count {
    qint64 from, to;
    double speed;
    qint64 step;
    int writes;  // fixed steps that change the label on the way
};

class CountingSteps : public CountingLabelTest, public ::testing::WithParamInterface<Count> {};

TEST_P(CountingSteps, ARiseCountsInStepsSizedToTheJumpAndAFallShowsAtOnce)
{
    const Count c = GetParam();
    // Full digits make neighbouring amounts differ as text. In a shortened format several steps
    // could look alike, and textChanged would then count too few writes.
    money->type = NumberAddEffect::FormatType::ToFull;
    // The fourth argument puts the start amount up without a count, so the next FillData has a
    // known value to set out from.
    money->FillData(c.from, QString(), 1, true, false, false);
    step(2);
    money->FillData(c.to, QStringLiteral("Xu"), c.speed, false, false, false);
    EXPECT_EQ(money->step, c.step);
    EXPECT_EQ(stepsUntil(money->format(c.to)), c.writes);
    // Ten steps beyond the arrival would reveal an overshoot or a count that carries on.
    step(10);
    EXPECT_EQ(money->getValue(), c.to);  // never past the target
}

// The steps fit rise × speed / 120, cut to a whole number and at least 1. A rise of 120,000 at
// speed 1 gives 1,000 and 120 writes; 240,000 at speed 2 gives 4,000 and 60. A rise of 100 would
// come to 0, so it goes by 1 in 100 writes, at speed 0 too. For 1,000,000,000 the step is
// 8,333,333: 120 of them end 40 short, and write 121 adds just those 40.
INSTANTIATE_TEST_SUITE_P(Table, CountingSteps,
                         ::testing::Values(Count{1'000, 121'000, 1, 1'000, 120}, Count{1'000, 241'000, 2, 4'000, 60},
                                           Count{1'000, 1'100, 1, 1, 100}, Count{1'000, 1'100, 0, 1, 100},
                                           Count{121'000, 1'000, 1, 1, 1}, Count{1'000, 1'000'001'000, 1, 8'333'333, 121}));

TEST_F(CountingLabelTest, AFreshLabelShowsItsFirstAmountAtOnceWithItsUnit)
{
    money->FillData(5'000, QStringLiteral("Xu"), 1, false, false, false);
    EXPECT_EQ(stepsUntil(QStringLiteral("5.000 Xu")), 1);
    money->subname.clear();
    money->FillData(1'234'567, QString(), 1, true, false, false);
    step(2);
    EXPECT_EQ(label->text(), "1.23M");
    money->type = NumberAddEffect::FormatType::ToK;
    money->FillData(15'900, QString(), 1, true, false, false);
    step(2);
    // Amounts are cut, not rounded: 15,900 is 15.9 thousand and shows as 15K, where rounding would
    // give 16K.
    EXPECT_EQ(label->text(), "15K");
}

TEST_F(CountingLabelTest, TheChipChangeJoinsEveryAmountButTheEndOfAMatch)
{
    money->setChipChange(500);
    money->FillData(1'000, QString(), 1, true, false, false);
    // The target is already set when FillData returns, so no step is needed: 1,000 + 500 = 1,500.
    // With the last argument true the 500 is left out.
    EXPECT_EQ(money->next, 1'500);
    money->FillData(1'000, QString(), 1, true, false, true);
    EXPECT_EQ(money->next, 1'000);
}

TEST_F(CountingLabelTest, TextModeStopsTheCountUntilTheNextAmount)
{
    money->FillData(1'000, QString(), 1, true, false, false);
    money->FillData(50'000, QString(), 1, false, false, false);
    // The count is still far from its end here: 49,000 / 120 gives steps of 408. If setText did
    // not stop it, the 20 steps below would write over the words.
    step(5);
    money->setText(QStringLiteral("Đang chờ"));
    step(20);
    EXPECT_EQ(label->text(), "Đang chờ");
    // This is the same amount as before the words, and it still has to be counted and shown rather
    // than passed over as already asked for.
    money->FillData(50'000, QString(), 1, false, false, false);
    EXPECT_NE(stepsUntil(QStringLiteral("50.000")), -1);
}

TEST_F(CountingLabelTest, AHiddenLabelHoldsItsCountAndGoesOnWhenShown)
{
    money->FillData(1'000, QString(), 1, true, false, false);
    money->FillData(121'000, QString(), 1, false, false, false);
    // A rise of 120,000 takes 120 steps, so the count is under way at all three readings and an
    // unchanged value cannot come from having arrived.
    step(30);
    const qint64 reached = money->getValue();
    label->setVisible(false);
    step(30);
    EXPECT_EQ(money->getValue(), reached);
    label->setVisible(true);
    step(30);
    EXPECT_GT(money->getValue(), reached);
}

TEST_F(CountingLabelTest, ACounterShowsItsTargetGroupedAtItsFirstTickOrPlainAtOnce)
{
    auto* counter = find<CounterEffect>("counter");
    auto* jackpot = find<Label>("jackpot");
    ASSERT_TRUE(counter && jackpot);
    EXPECT_EQ(counter->valueData, 0);  // a label that is no number reads as 0

    counter->isRun = false;
    counter->valueNext = 1'234'567;
    counter->Run();
    EXPECT_EQ(jackpot->text(), "1234567");

    counter->isRun = true;
    counter->valueNext = 2'500'000;
    counter->Run();
    // With speedCounter at 0.5 the first tick falls between the readings at 0.45 s and 0.55 s.
    // Until then the plain text of the earlier Run has to stand.
    run(0.45s);
    EXPECT_EQ(jackpot->text(), "1234567");
    run(0.1s);
    EXPECT_EQ(jackpot->text(), "2.500.000");

    money->counterEffect = counter;  // a money label can hand its amounts to the counter
    money->isCounterEffect = true;
    money->FillData(7'000, QString(), 1, false, false, false);
    run(0.55s);
    EXPECT_EQ(jackpot->text(), "7.000");
    EXPECT_TRUE(money->isText);

    counter->setRunning(false);  // a single counter remembers its amount and resets
    EXPECT_EQ(counter->valueData, 7'000);
    EXPECT_EQ(jackpot->text(), "0");
    EXPECT_EQ(counter->valueNext, 0);
}

TEST_F(CountingLabelTest, LabelsGetAWordReplacedOnlyWhereTheyAreShown)
{
    QQmlComponent part(&qml);
    part.setData(R"(import QtQuick
import Halvex.Engine
import Halvex.Ui
Item {
    Label { objectName: "a"; text: "Nạp Xu ngay" }
    Label { objectName: "b"; text: "Xu"; visible: false }
    ChangeTextRealtimeUI { target: "Xu"; relace: "Vàng" }
})", QUrl("qrc:/test/Part.qml"));
    QQuickItem* panel = engine->instantiate(part, label->parentItem());
    ASSERT_TRUE(panel);
    // The word is replaced inside a longer text, while the hidden label keeps it although the word
    // is its whole text.
    panel->findChild<ChangeTextRealtimeUI*>()->ActiveChangeText();
    EXPECT_EQ(panel->findChild<Label*>("a")->text(), "Nạp Vàng ngay");
    EXPECT_EQ(panel->findChild<Label*>("b")->text(), "Xu");
}

class BadgeAndTextTest : public SceneFixture {};

TEST_F(BadgeAndTextTest, ABadgeHidesAtZeroAndWritesItsCountATenthLater)
{
    load(R"(import QtQuick
import Halvex.Engine
import Halvex.Ui
Item {
    Item { id: circle; objectName: "circle"
        Label { objectName: "count"; NumberAddEffect { id: count } } }
    CountView { objectName: "badge"; circle: circle; countNumb: count }
})");
    auto* badge = find<CountView>("badge");
    auto* circle = find<QQuickItem>("circle");
    auto* count = find<Label>("count");
    ASSERT_TRUE(badge && circle && count);
    step();
    badge->FillData(0);
    EXPECT_FALSE(circle->isVisible());
    badge->FillData(3);
    EXPECT_TRUE(circle->isVisible());
    // The circle appears at once but its number follows about 0.1 s later: not yet there at 0.08
    // s, written by 0.13 s.
    run(0.08s);
    EXPECT_NE(count->text(), "3");
    run(0.05s);
    EXPECT_EQ(count->text(), "3");
}

TEST_F(BadgeAndTextTest, AFloatingTextFadesInHoldsFadesOutAndGoesBackToItsPool)
{
    QQuickItem* root = load(R"(import QtQuick
Item { width: 1280; height: 720 })");
    QQmlComponent prefab(&qml);
    prefab.setData(R"(import QtQuick
import Halvex.Engine
import Halvex.Ui
Item {
    Picture { id: back; objectName: "back"; width: 200; height: 60 }
    Label { id: words; objectName: "words" }
    TextEffext { contentTxt: words; backgroundImg: back; totalTimeAnimation: 1 }
})", QUrl("qrc:/test/FloatingText.qml"));
    ObjectPool pool(*engine, &prefab, root);
    // The last argument replaces the prefab's time of 1 with 2 s. The text is full by 0.6 s, still
    // full at 1.38 s, fading by 1.48 s and back in the pool by 2.03 s.
    TextEffext* text = TextEffext::show(pool, root, QStringLiteral("+50.000"), 2);
    ASSERT_TRUE(text);
    auto* words = text->contentTxt.data();
    EXPECT_EQ(words->text(), "+50.000");
    EXPECT_DOUBLE_EQ(words->opacity(), 0);
    // Faded on each frame it shows, its text draws from a texture till it goes.
    run(0.1s);
    EXPECT_GT(words->opacity(), 0);
    EXPECT_TRUE(words->layered()) << "fading in";
    run(0.5s);  // 0.62 s, on the frames' clock
    EXPECT_DOUBLE_EQ(words->opacity(), 1);
    EXPECT_DOUBLE_EQ(text->backgroundImg->opacity(), 1);
    run(0.76s);  // 1.38 s
    EXPECT_DOUBLE_EQ(words->opacity(), 1);
    run(0.1s);
    EXPECT_LT(words->opacity(), 1);
    EXPECT_TRUE(words->layered()) << "fading out";
    EXPECT_EQ(pool.idleCount(), 0);
    run(0.55s);  // 2.03 s
    EXPECT_EQ(pool.idleCount(), 1);
    EXPECT_FALSE(words->layered()) << "back in its pool";

    TextEffext* again = TextEffext::show(pool, root, QStringLiteral("-1.000"));
    EXPECT_EQ(again, text);
    EXPECT_DOUBLE_EQ(again->totalTimeAnimation, 2);  // a time of 0 keeps the last one
    // Shown again before it went, it is held once and let go once.
    run(0.5s);
    again->SetData(QStringLiteral("-2.000"), 0, 0);
    EXPECT_TRUE(words->layered());
    // SetData starts the 2 s afresh. After 1.9 s the text is still out, though 2.4 s have gone
    // since show; 0.15 s later it is back, and a count of 1 shows it was not returned twice.
    run(1.9s);
    EXPECT_EQ(pool.idleCount(), 0);
    run(0.15s);
    EXPECT_EQ(pool.idleCount(), 1);
    EXPECT_FALSE(words->layered()) << "shown twice, held once";
}

TEST_F(BadgeAndTextTest, AShortTextSitsInTheMiddleOfItsAreaAndALongOneAtTheTop)
{
    load(R"(import QtQuick
import Halvex.Engine
import Halvex.Ui
Item {
    Item { id: area; objectName: "area"; width: 600 }
    VerticalGroup { id: column; objectName: "column"; Label { id: words; objectName: "words"; text: "Chào mừng" } }
    AutoAlignOfText { objectName: "align"; txt: words; rectTranMarkScrollView: area; verticalContent: column; duration: 0.2 }
})");
    auto* area = find<QQuickItem>("area");
    auto* column = find<LayoutGroup>("column");
    auto* words = find<Label>("words");
    auto* align = find<AutoAlignOfText>("align");
    ASSERT_TRUE(area && column && words && align);
    const double text = words->implicitHeight();
    ASSERT_GT(text, 0);
    area->setHeight(200 + text);
    // The alignment made on its own waits for duration, 0.2 s: nothing at 0.15 s, done by 0.25 s.
    // The direct call further down takes effect without that wait.
    run(0.15s);
    EXPECT_DOUBLE_EQ(column->topPadding(), 0);
    run(0.1s);
    // The padding fits half the spare height plus 20: 200 / 2 + 20 = 120. When the text is 100
    // taller than the area, the half is not taken negative and 20 remains.
    EXPECT_DOUBLE_EQ(column->topPadding(), 120);
    area->setHeight(text - 100);
    align->excuteChangeAlignOfText();
    EXPECT_DOUBLE_EQ(column->topPadding(), 20);
}
}  // namespace
