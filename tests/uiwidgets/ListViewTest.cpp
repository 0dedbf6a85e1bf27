#include "InforViewAllObjec.h"
#include "UIListView.h"
#include "WidgetsFixture.h"
#include "widgets/Toggle.h"

#include <gmock/gmock.h>

namespace {
class ListViewTest : public WidgetsFixture {
protected:
    UIListView* list = nullptr;
    ScrollView* view = nullptr;

    void SetUp() override
    {
        loadWidgets(R"(
    Toggle { id: particles; objectName: "particles"; isOn: true }
    Label { id: heading; objectName: "heading" }
    ScrollView { id: view; objectName: "view"; width: 640; height: 300; horizontal: true
        content: VerticalGroup { id: rows; width: 900; spacing: 0 } }
    UIListView { objectName: "list"; scrollRect: view; verticalContent: rows; title: heading
        detailView: Component {
            Item { width: 900; height: 100
                Item { objectName: "badge"; visible: false }
                Item { objectName: "sparks"; visible: false; ParticleSystem { } }
                InforViewAllObjec { }
            }
        } })", "import QtQuick.Particles\n");
        list = find<UIListView>("list");
        view = find<ScrollView>("view");
        ASSERT_TRUE(list && view);
        find<UIManager>("ui_manager")->particleToggle = find<Toggle>("particles");
    }
    void rows(int n)
    {
        for (int i = 0; i < n; ++i)
            list->GetDetailView();
    }
    QQuickItem* part(int row, const char* name) const { return list->objectList[row]->findChild<QQuickItem*>(name); }
};

TEST_F(ListViewTest, ARowIsMadeOnlyWhenThePredicateAgreesAndLandsInTheContainer)
{
    EXPECT_EQ(list->GetDetailView([] { return false; }), nullptr);
    EXPECT_EQ(list->count(), 0);
    QQuickItem* row = list->GetDetailView([] { return true; });
    ASSERT_TRUE(row);
    EXPECT_EQ(row->parentItem(), list->container());
    EXPECT_TRUE(UIListView::GetUIView<InforViewAllObjec>(row));
    EXPECT_EQ(UIListView::GetUIView<Toggle>(row), nullptr);

    rows(2);
    list->Remove(list->objectList[1]);
    step();
    EXPECT_EQ(list->count(), 3);
    EXPECT_FALSE(list->objectList[1]);
    list->ClearList();
    EXPECT_EQ(list->count(), 0);
}

TEST_F(ListViewTest, ScrollingToAnEdgeMovesOnlyItsOwnAxis)
{
    rows(10);
    view->setHorizontalNormalizedPosition(0.25);
    list->ScrollTo(UIListView::ScrollPosision::Center);
    EXPECT_DOUBLE_EQ(view->verticalNormalizedPosition(), 0.5);
    EXPECT_DOUBLE_EQ(view->horizontalNormalizedPosition(), 0.25);
    list->ScrollVerticalToBottom();
    EXPECT_DOUBLE_EQ(view->verticalNormalizedPosition(), 0);
    list->ScrollVerticalToRight();
    EXPECT_DOUBLE_EQ(view->horizontalNormalizedPosition(), 1);
    list->ScrollVerticalToTop();
    list->ScrollVerticalToLeft();
    EXPECT_EQ(view->normalizedPosition(), QPointF(0, 1));
}

TEST_F(ListViewTest, SnappingBringsARowToTheTopAndIgnoresARowThatIsNotThere)
{
    rows(5);
    list->SnapTo(5);
    EXPECT_DOUBLE_EQ(view->verticalNormalizedPosition(), 1);
    list->SnapTo(2);
    EXPECT_NEAR(list->objectList[2]->mapToItem(view, QPointF()).y(), 0, 1e-6);
    list->SnapTo(4);  // the last row cannot reach the top: the view stops at its end
    EXPECT_DOUBLE_EQ(view->verticalNormalizedPosition(), 0);
}

TEST_F(ListViewTest, AFadedRowIsBroughtBackWithItsPartsAndParticlesFollowTheSwitch)
{
    rows(2);
    list->objectList[0]->setOpacity(0.3);
    step(2);
    EXPECT_DOUBLE_EQ(list->objectList[0]->opacity(), 1);
    EXPECT_TRUE(part(0, "badge")->isVisible());
    EXPECT_TRUE(part(0, "sparks")->isVisible());
    EXPECT_FALSE(part(1, "badge")->isVisible());  // a row at full opacity is left alone

    find<Toggle>("particles")->setIsOn(false);
    list->objectList[1]->setOpacity(0);
    step(2);
    EXPECT_TRUE(part(1, "badge")->isVisible());
    EXPECT_FALSE(part(1, "sparks")->isVisible());
}

TEST_F(ListViewTest, TheTitleTakesItsSizeAndSubtitleWithOutsideTextEscaped)
{
    list->FillTitle(QStringLiteral("30"), QStringLiteral("Bảng <b>xếp</b> hạng"), QStringLiteral("Tuần {1}"));
    auto* heading = find<Label>("heading");
    EXPECT_EQ(heading->text(), "Bảng <b>xếp</b> hạng\nTuần {1}");
    EXPECT_THAT(heading->markup().toStdString(), ::testing::StartsWith("<size=30>"));
}
}  // namespace
