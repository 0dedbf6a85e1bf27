/*
 * Loads a column, a row and a grid, lays each out on request and compares the children's
 * rectangles with sums worked out by hand. Sizes flow both ways: a group places and may size its
 * children, and the column and grid take their own height from the result. Layout is run with
 * layoutAll before the rectangles are read, and again after a child changes.
 */
#include "WidgetScene.h"
#include "widgets/GridGroup.h"
#include "widgets/HorizontalGroup.h"
#include "widgets/Label.h"
#include "widgets/VerticalGroup.h"

namespace {
class LayoutGroupTest : public WidgetScene {
protected:
    QRectF rectOf(const QString& name) const
    {
        auto* item = find<QQuickItem>(name);
        // A name not found gives an empty rectangle, so the comparison fails instead of
        // dereferencing null.
        return item ? QRectF(item->position(), item->size()) : QRectF();
    }
};
}  // namespace

TEST_F(LayoutGroupTest, AColumnStacksVisibleChildrenAndGrowsWithThem)
{
    load(R"(import QtQuick
import Halvex.Engine
Item {
    VerticalGroup {
        objectName: "list"; width: 300
        spacing: 12; topPadding: 10; leftPadding: 20; rightPadding: 20; bottomPadding: 10
        controlChildWidth: true
        Item { objectName: "a"; height: 50 }
        Item { objectName: "hidden"; height: 500; visible: false }
        Label { objectName: "b"; text: "Hàng hai" }
    }
})");
    auto* list = find<VerticalGroup>("list");
    LayoutGroup::layoutAll(list);
    const double b = find<Label>("b")->implicitHeight();
    // The width is 300 - 20 - 20 = 260. The next child starts at 10 + 50 + 12 = 72, so the hidden
    // one costs neither its height nor a gap.
    EXPECT_EQ(rectOf("a"), QRectF(20, 10, 260, 50));
    EXPECT_EQ(rectOf("b"), QRectF(20, 72, 260, b));
    EXPECT_DOUBLE_EQ(list->height(), 10 + 50 + 12 + b + 10);

    find<QQuickItem>("hidden")->setVisible(true);
    LayoutGroup::layoutAll(list);
    EXPECT_DOUBLE_EQ(rectOf("b").y(), 10 + 50 + 12 + 500 + 12);
}

TEST_F(LayoutGroupTest, ARowOverlapsWithNegativeSpacingAndCentresItsChildren)
{
    load(R"(import QtQuick
import Halvex.Engine
Item {
    HorizontalGroup {
        objectName: "hand"; width: 400; height: 200
        spacing: -18; childAlignment: Qt.AlignHCenter | Qt.AlignVCenter
        Item { objectName: "c0"; width: 76; height: 104 }
        Item { objectName: "c1"; width: 76; height: 104 }
        Item { objectName: "c2"; width: 76; height: 104 }
    }
})");
    LayoutGroup::layoutAll(find<QQuickItem>("hand"));
    const double row = 3 * 76 - 2 * 18;  // 192
    // The row starts at (400 - 192) / 2 = 104, and each child sits (200 - 104) / 2 = 48 down.
    EXPECT_EQ(rectOf("c0"), QRectF((400 - row) / 2, 48, 76, 104));
    // A card's step is its width less the overlap: 76 - 18 = 58.
    EXPECT_DOUBLE_EQ(rectOf("c2").x() - rectOf("c1").x(), 58);
}

TEST_F(LayoutGroupTest, AGridFillsRowsOfFixedCells)
{
    load(R"(import QtQuick
import Halvex.Engine
Item {
    GridGroup {
        objectName: "tiles"; width: 520
        cellWidth: 244; cellHeight: 222; spacing: 16
        Repeater { model: 3; Item {} }
    }
})");
    auto* tiles = find<GridGroup>("tiles");
    LayoutGroup::layoutAll(tiles);
    // Two cells and their gap need 504 of the 520 pixels; three would need 764.
    EXPECT_EQ(tiles->columnsInUse(), 2);
    const auto cell = [tiles](int i) {
        const QQuickItem* tile = tiles->childItems().at(i);  // the Repeater puts them before itself
        return QRectF(tile->position(), tile->size());
    };
    EXPECT_EQ(cell(0), QRectF(0, 0, 244, 222));
    EXPECT_EQ(cell(1), QRectF(260, 0, 244, 222));
    // The third cell wraps to the next row, at 222 + 16 = 238.
    EXPECT_EQ(cell(2), QRectF(0, 238, 244, 222));
    EXPECT_DOUBLE_EQ(tiles->height(), 2 * 222 + 16);
}
