#include "WidgetScene.h"
#include "widgets/Label.h"

using LabelTest = WidgetScene;

TEST_F(LabelTest, ALabelWithoutASizeTakesItsTextsAndOneWithAWidthElides)
{
    load(R"(import QtQuick
import Halvex.Engine
Item {
    Label { objectName: "free"; text: "Xếp hạng" }
    Label { objectName: "narrow"; width: 40; text: "Lễ hội Trống Đồng" }
})");
    auto* free = find<Label>("free");
    const double before = free->width();
    EXPECT_GT(before, 40);
    free->setText("Xếp hạng tuần");
    EXPECT_GT(free->width(), before);

    auto* narrow = find<Label>("narrow");
    EXPECT_DOUBLE_EQ(narrow->width(), 40);
    EXPECT_LE(narrow->contentWidth(), 40);
    EXPECT_EQ(narrow->shownText(), "Lễ hội Trống Đồng");
}
