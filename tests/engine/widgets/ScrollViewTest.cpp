/*
 * Drives a ScrollView over a column of buttons and checks that its normalized position, content
 * offset and notices agree. SetUp lays the list out before it subscribes, so moves holds what a
 * test itself causes. The tests then scroll by position, by row or by pointer and read the offset
 * back from the flickable.
 */
#include "WidgetScene.h"
#include "widgets/Button.h"
#include "widgets/ScrollView.h"
#include "widgets/VerticalGroup.h"

namespace {
// Twenty rows of 100 in a view 400 high: 1600 to travel.
class ScrollViewTest : public WidgetScene {
protected:
    ScrollView* view = nullptr;
    VerticalGroup* list = nullptr;
    // Positions as the view reported them: horizontal in x, vertical in y.
    std::vector<QPointF> moves;

    void SetUp() override
    {
        load(R"(import QtQuick
import Halvex.Engine
Item {
    width: 1280; height: 720
    ScrollView {
        objectName: "rooms"; x: 100; y: 100; width: 600; height: 400
        content: list
        VerticalGroup {
            id: list; objectName: "list"; width: 600
            Repeater { model: 20; Button { objectName: "room_" + index; width: 600; height: 100 } }
        }
    }
})");
        view = find<ScrollView>("rooms");
        list = find<VerticalGroup>("list");
        ASSERT_TRUE(view && list);
        LayoutGroup::layoutAll(list);
        view->valueChanged.subscribe(life, [this](QPointF at) { moves.push_back(at); });
    }
    double contentY() const { return view->flickable()->property("contentY").toDouble(); }
    QQuickItem* row(int i) const { return list->childItems().at(i); }
};
}  // namespace

TEST_F(ScrollViewTest, NormalizedPositionsRoundTripWithOneAtTheTop)
{
    EXPECT_DOUBLE_EQ(view->verticalNormalizedPosition(), 1);
    struct Case {
        // The offset is (1 - set) * 1600: 0.25 gives 1200, and -2 is held at 0, giving 1600.
        // Neighbouring cases differ in position, so five sets make five notices.
        double set, contentY;
    } cases[] = {{0, 1600}, {0.25, 1200}, {1, 0}, {-2, 1600}, {0.5, 800}};
    for (const Case& c : cases) {
        view->setVerticalNormalizedPosition(c.set);
        EXPECT_DOUBLE_EQ(contentY(), c.contentY) << c.set;
        EXPECT_DOUBLE_EQ(view->verticalNormalizedPosition(), std::clamp(c.set, 0.0, 1.0)) << c.set;
    }
    ASSERT_EQ(moves.size(), 5u);
    EXPECT_EQ(moves[1], QPointF(0, 0.25));
    EXPECT_DOUBLE_EQ(view->horizontalNormalizedPosition(), 0);  // nothing to travel sideways
}

TEST_F(ScrollViewTest, RowsAddedThisFrameCountWhenScrollingToTheEnd)
{
    auto* late = new QQuickItem(list);
    late->setSize({600, 100});
    // Nothing lays the list out again first, so this call must count the new row itself: 21 * 100
    // - 400 = 1700.
    view->setVerticalNormalizedPosition(0);
    EXPECT_DOUBLE_EQ(contentY(), 1700);
}

TEST_F(ScrollViewTest, ScrollingToARowMovesTheLeastThatShowsIt)
{
    // Row 10 spans 1000 to 1100, below the view, so its bottom edge is brought to the view's; row
    // 2, later above it, is aligned by its top.
    view->scrollTo(row(10));
    EXPECT_DOUBLE_EQ(contentY(), 1100 - 400);
    view->scrollTo(row(8));  // already in view
    EXPECT_DOUBLE_EQ(contentY(), 700);
    view->scrollTo(row(2));
    EXPECT_DOUBLE_EQ(contentY(), 200);
}

TEST_F(ScrollViewTest, APlayerDragScrollsAndDoesNotClickTheRowItStartedOn)
{
    auto* room = qobject_cast<Button*>(row(3));
    int clicks = 0;
    room->clicked.subscribe(life, [&] { ++clicks; });
    QPoint at = centreOf(room);
    press(at);
    // The pointer travels 200 up, but a flickable uses part of a drag as its threshold, hence the
    // loose bound below.
    for (int i = 0; i < 10; ++i)
        moveTo(at -= QPoint(0, 20));
    release(at);
    EXPECT_GT(contentY(), 100);
    EXPECT_FALSE(moves.empty());
    EXPECT_LT(view->verticalNormalizedPosition(), 1);
    EXPECT_EQ(clicks, 0);
    EXPECT_FALSE(room->isPressed());
}
