/*
 * Checks a list builder that makes its rows one a frame, keeps them unseen until the last is made,
 * then shows the container and lets the rows fade in. CreateItem takes a row count, an action run
 * for each row and an action run when the list is complete; both read the builder's current index
 * to know where it is. The tests stop between frames to look at half-built lists, so their step
 * counts follow from one row being made inside CreateItem itself.
 */
#include "ListViewItem.h"
#include "WidgetsFixture.h"

#include <gmock/gmock.h>

using namespace std::chrono_literals;

namespace {
class ListBuilderTest : public WidgetsFixture {
protected:
    ListViewItem* builder = nullptr;
    QQuickItem* rows = nullptr;
    QQuickItem* spinner = nullptr;

    void SetUp() override
    {
        // The order in objs matters to the tests: 0 to 2 are the crowns by rank, and 3 is the item
        // that holds them.
        loadWidgets(R"(
    Item { id: spinner; objectName: "spinner" }
    ScrollView { objectName: "view"; width: 640; height: 400
        content: VerticalGroup { id: rows; objectName: "rows"; width: 640; spacing: 8 } }
    ListViewItem { objectName: "builder"; folderParent: rows; loading: spinner
        itemView: Component {
            Item { width: 640; height: 80
                Picture { id: back; anchors.fill: parent }
                Item { id: body; width: 640; height: 80; Label { id: name; x: 24 } }
                Item { id: crowns; visible: false
                    Picture { id: gold; visible: false } Picture { id: silver; visible: false }
                    Picture { id: bronze; visible: false } }
                InforViewAllObjec { labels: [name]; images: [back]; objs: [gold, silver, bronze, crowns]; contents: body }
            }
        } })");
        builder = find<ListViewItem>("builder");
        rows = find<QQuickItem>("rows");
        spinner = find<QQuickItem>("spinner");
        ASSERT_TRUE(builder && rows && spinner);
    }

    int liveRows() const
    {
        // A deleted row leaves an empty place in listItem, so this can be lower than count().
        return int(std::count_if(builder->listItem.begin(), builder->listItem.end(), [](const auto& row) { return row; }));
    }
    InforViewAllObjec* holder(int i) const { return builder->GetListItem_InforViewAll(i); }
    /// Made, but not seen, not tappable and its parts not yet alive.
    bool waiting(int i) const
    {
        QQuickItem* row = builder->listItem[i];
        return row->opacity() == 0 && !row->isEnabled() && !holder(i)->isActive();
    }
    bool crowned(int i, int rank) const
    {
        // An item in a hidden parent counts as not visible in Qt Quick, so a crown shows when both
        // its holder and the crown itself are switched on.
        return holder(i)->objs[3]->isVisible() && holder(i)->objs[rank]->isVisible();
    }
};

TEST_F(ListBuilderTest, RowsComeOneAFrameEachFilledAtItsOwnIndexThenTheListFinishes)
{
    builder->isCrow = true;
    std::vector<int> filled;
    int finishedAt = -1;
    builder->CreateItem(
        4,
        [&] {
            filled.push_back(builder->arrayIndex());
            builder->GetInforViewAllObjectIndex()->labels[0]->setText(QStringLiteral("Người chơi %1").arg(builder->arrayIndex()));
        },
        [&] { finishedAt = builder->arrayIndex(); });
    // The first row exists before any step. One step makes the second, two more the third and
    // fourth, and the fourth step finishes the list, which is why the closing action reads index
    // 4.
    EXPECT_EQ(builder->count(), 1);
    EXPECT_TRUE(waiting(0));
    EXPECT_TRUE(spinner->isVisible());
    step();
    EXPECT_EQ(builder->count(), 2);
    EXPECT_TRUE(waiting(0) && waiting(1));
    step(3);
    EXPECT_EQ(filled, (std::vector<int>{0, 1, 2, 3}));
    EXPECT_EQ(finishedAt, 4);
    EXPECT_TRUE(rows->isVisible());
    EXPECT_FALSE(spinner->isVisible());
    EXPECT_TRUE(holder(3)->isActive());
    EXPECT_TRUE(builder->listItem[3]->isEnabled());
    EXPECT_EQ(holder(3)->labels[0]->text(), "Người chơi 3");

    EXPECT_TRUE(crowned(0, 0));
    EXPECT_TRUE(crowned(1, 1));
    EXPECT_TRUE(crowned(2, 2));
    EXPECT_FALSE(holder(3)->objs[3]->isVisible());
    // The background goes by turns: even places take color1, odd ones color2.
    EXPECT_EQ(holder(0)->images[0]->color(), ListViewItem::color1());
    EXPECT_EQ(holder(1)->images[0]->color(), ListViewItem::color2());
    EXPECT_EQ(holder(2)->images[0]->color(), ListViewItem::color1());
}

TEST_F(ListBuilderTest, AnEmptyListSaysSoAndKeepsTheRowsItHad)
{
    builder->CreateItem(2, {}, {});
    step(3);
    int actions = 0;
    // A count of 0 ends in the message before anything is removed, so the two earlier rows stay
    // and neither action runs.
    builder->CreateItem(0, [&] { ++actions; }, [&] { ++actions; });
    step();
    EXPECT_EQ(toast(), "Danh sách trống..!!!");
    EXPECT_FALSE(spinner->isVisible());
    EXPECT_EQ(liveRows(), 2);
    EXPECT_EQ(actions, 0);
}

TEST_F(ListBuilderTest, ANewBuildStopsTheOneUnderWaySoRowsNeverMix)
{
    int firstFinished = 0;
    builder->CreateItem(10, {}, [&] { ++firstFinished; });
    step(3);
    builder->CreateItem(3, [&] { builder->GetInforViewAllObjectIndex()->str = {"second"}; }, {});
    // Four of the ten rows exist by now. Twelve more steps would be enough for the first build to
    // finish, so its closing action staying at 0 shows it was stopped and not just slow.
    step(12);
    EXPECT_EQ(firstFinished, 0);
    EXPECT_EQ(builder->count(), 3);
    EXPECT_EQ(liveRows(), 3);
    // Looks at the container itself, since rows left over from the first build would no longer be
    // found through listItem.
    const auto inContainer = rows->childItems();
    EXPECT_EQ(std::count_if(inContainer.begin(), inContainer.end(), [](QQuickItem* row) { return row->isVisible(); }), 3);
    for (int i = 0; i < 3; ++i)
        EXPECT_EQ(holder(i)->str, QStringList{"second"});
}

TEST_F(ListBuilderTest, TheBuiltListRisesFromBelowWhileItsRowsFadeInOneAfterAnother)
{
    builder->CreateItem(6, {}, {});
    step(6);
    ASSERT_TRUE(rows->isVisible());
    EXPECT_DOUBLE_EQ(builder->listItem[5]->opacity(), 0);  // never drawn whole before its entrance
    EXPECT_GT(rows->mapToScene(QPointF()).y(), 720);
    run(0.2s);
    const double rising = rows->mapToScene(QPointF()).y();
    EXPECT_GT(rising, 1);
    EXPECT_LT(rising, 720);
    const double early[] = {builder->listItem[0]->opacity(), builder->listItem[5]->opacity()};
    EXPECT_GT(early[0], early[1]);
    run(1.5s);
    EXPECT_NEAR(rows->mapToScene(QPointF()).y(), 0, 0.5);
    EXPECT_DOUBLE_EQ(builder->listItem[5]->opacity(), 1);
}

TEST_F(ListBuilderTest, ALongListsRowsComeToLifeAFewAFrameEachEntranceTimedFromTheShowing)
{
    constexpr int n = 45;
    double shownAt = -1;
    builder->CreateItem(n, {}, [&] { shownAt = engine->clock().time(); });
    // One row comes from the call and 44 from the steps, so the 45th step is the one that shows
    // the list and notes the time.
    step(n);
    ASSERT_GE(shownAt, 0);
    // Those in view first, the rest in later frames.
    EXPECT_TRUE(holder(ListViewItem::rowsAliveAFrame - 1)->isActive());
    EXPECT_TRUE(waiting(ListViewItem::rowsAliveAFrame));
    // One batch is alive already, so this whole-number division gives enough frames for the rest,
    // a last partial batch included.
    step(n / ListViewItem::rowsAliveAFrame);
    EXPECT_TRUE(holder(n - 1)->isActive());
    EXPECT_TRUE(builder->listItem[n - 1]->isEnabled());

    // The last row came to life four frames late, and still fades in at its place's time.
    const double due = shownAt + builder->timeDeloy * (n - 1);
    QQuickItem* last = builder->listItem[n - 1];
    // Timed from the showing, the last row starts at timeDeloy × 44 after it. The readings just
    // before and just after that moment would catch an entrance timed from when the row came to
    // life. Stepping by the clock keeps this independent of the frame length.
    while (engine->clock().time() < due - 0.032)
        step();
    EXPECT_DOUBLE_EQ(last->opacity(), 0);
    while (engine->clock().time() < due + 0.048)
        step();
    EXPECT_GT(last->opacity(), 0);
}

TEST_F(ListBuilderTest, HidingTheBuilderStopsItsBuildWhereItIs)
{
    bool finished = false;
    builder->CreateItem(8, {}, [&] { finished = true; });
    step(2);
    builder->parentItem()->setVisible(false);
    step(10);
    // One row from the call and two from the steps make 3. Ten more frames would have been enough
    // for all 8, had the build gone on.
    EXPECT_EQ(builder->count(), 3);
    EXPECT_FALSE(finished);
    EXPECT_FALSE(builder->building());
    builder->DeleteListItem();
    EXPECT_EQ(builder->count(), 3);  // the places stay until the next build
    // The rows themselves are gone after the next step, so nothing is said about them straight
    // after DeleteListItem.
    step();
    EXPECT_EQ(liveRows(), 0);
}
}  // namespace
