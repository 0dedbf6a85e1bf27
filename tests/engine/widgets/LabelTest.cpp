#include "WidgetScene.h"
#include "widgets/Label.h"
#include "widgets/StillLayer.h"

#include <QQmlProperty>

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

namespace {
/// The box of the bright pixels inside `area`: where text in white on black lands.
QRect inkOf(const QImage& shot, const QRect& area)
{
    QRect ink;
    for (int y = area.top(); y <= area.bottom(); ++y)
        for (int x = area.left(); x <= area.right(); ++x)
            if (qGray(shot.pixel(x, y)) > 128)
                ink |= QRect(x, y, 1, 1);
    return ink;
}

bool near(const QRect& a, const QRect& b)
{
    return std::abs(a.left() - b.left()) <= 1 && std::abs(a.right() - b.right()) <= 1 && std::abs(a.top() - b.top()) <= 1
           && std::abs(a.bottom() - b.bottom()) <= 1;
}
}  // namespace

// Outlined and large text is drawn once into a texture of its own: it must land
// where drawn text does, marks past the label's box and all, keep the label's
// size, and follow each change of its text by the next frame.
TEST_F(LabelTest, CachedTextLandsWhereDrawnTextDoesAndFollowsItsChanges)
{
    // The outline is the backdrop's colour, so only the text's place tells the two apart.
    load(R"(import QtQuick
import Halvex.Engine
Item {
    width: 640; height: 400
    Rectangle { anchors.fill: parent; color: "black" }
    Label { objectName: "drawn"; x: 20.5; y: 30.5; width: 420; height: 40; fontSize: 40; color: "white"; text: "Ổn định, quý khách" }
    Label { objectName: "cached"; x: 20.5; y: 130.5; width: 420; height: 40; fontSize: 40; color: "white"; outlineColor: "black"; text: "Ổn định, quý khách" }
    Label { objectName: "free"; x: 20; y: 230; fontSize: 40; color: "white"; text: "Ấy, khách" }
    Label { objectName: "freeCached"; x: 20; y: 330; fontSize: 40; color: "white"; outlineColor: "black"; text: "Ấy, khách" }
    Item {
        objectName: "panel"
        visible: false
        Label { objectName: "unseen"; x: 460; y: 30; fontSize: 40; color: "white"; outlineColor: "black"; text: "Ấy" }
    }
})");
    auto* drawn = find<Label>("drawn");
    auto* cached = find<Label>("cached");
    const QRect top(0, 0, 640, 100), below = top.translated(0, 100);
    // A texture takes in its text's change the frame after: the frame that
    // makes the text's nodes tells it that they changed.
    const auto compare = [&] {
        window->grabWindow();
        const QImage shot = window->grabWindow();
        const QRect a = inkOf(shot, top), b = inkOf(shot, below).translated(0, -100);
        EXPECT_TRUE(near(a, b)) << a.x() << "," << a.y() << " " << a.width() << "x" << a.height() << " against " << b.x()
                                << "," << b.y() << " " << b.width() << "x" << b.height();
        return a;
    };
    const QRect whole = compare();
    // The stacked marks of "Ổ" rise above the 40-pixel box.
    EXPECT_LT(whole.top(), 30);

    drawn->setText("Ổn");
    cached->setText("Ổn");
    EXPECT_LT(compare().width(), whole.width() / 3);

    // A label sizes itself to its text alone, however far its texture reaches.
    auto* free = find<Label>("free");
    auto* freeCached = find<Label>("freeCached");
    EXPECT_GT(free->width(), 100);
    EXPECT_NEAR(free->width(), freeCached->width(), 0.5);
    EXPECT_NEAR(free->height(), freeCached->height(), 0.5);
    const QImage shot = window->grabWindow();
    EXPECT_TRUE(near(inkOf(shot, QRect(0, 200, 640, 100)), inkOf(shot, QRect(0, 300, 640, 100)).translated(0, -100)));

    // A label never on screen holds no texture; shown, it takes one.
    auto* unseen = find<Label>("unseen");
    EXPECT_FALSE(unseen->seen());
    EXPECT_FALSE(unseen->layered());
    find<QQuickItem>("panel")->setVisible(true);
    EXPECT_TRUE(unseen->seen());
    EXPECT_TRUE(unseen->layered());
    EXPECT_FALSE(QQmlProperty::read(unseen->childItems().value(0), "layer.enabled").toBool())
        << "an image of its own, not a layer the software renderer paints again every frame";
}

// A fade holds the labels it passes over to textures of their own: the held
// text lands where it was drawn, and holds are counted, so the first of two
// nested fades to end leaves the text on its texture.
TEST_F(LabelTest, HeldTextDrawsFromATextureWhereItWasAndHoldsAreCounted)
{
    load(R"(import QtQuick
import Halvex.Engine
Item {
    width: 640; height: 200
    Rectangle { anchors.fill: parent; color: "black" }
    Item {
        objectName: "group"
        Label { objectName: "plain"; x: 20.5; y: 30.5; width: 420; height: 40; fontSize: 40; color: "white"; text: "Ổn định, quý khách" }
    }
})");
    auto* group = find<QQuickItem>("group");
    auto* plain = find<Label>("plain");
    const auto ink = [&] {
        window->grabWindow();
        return inkOf(window->grabWindow(), QRect(0, 0, 640, 200));
    };
    const QRect drawn = ink();
    EXPECT_FALSE(plain->layered());

    Label::holdTexturesWithin(group, true);
    Label::holdTexturesWithin(group, true);
    EXPECT_TRUE(plain->layered());
    const QRect held = ink();
    EXPECT_TRUE(near(drawn, held)) << held.x() << "," << held.y() << " " << held.width() << "x" << held.height();
    EXPECT_NEAR(plain->width(), 420, 0.5);

    Label::holdTexturesWithin(group, false);
    EXPECT_TRUE(plain->layered()) << "the other fade still runs";
    Label::holdTexturesWithin(group, false);
    Label::holdTexturesWithin(group, false);  // one more release than holds lets nothing go twice
    EXPECT_FALSE(plain->layered());
    EXPECT_TRUE(near(drawn, ink()));
    Label::holdTexturesWithin(group, true);
    EXPECT_TRUE(plain->layered());
}

// An outlined label's image is taken again for each change of its text, a
// frame later, and not when the label moves by whole pixels.
TEST_F(LabelTest, AnOutlinedLabelsImageIsTakenAgainForItsTextNotForAMove)
{
    window->show();
    load(R"(import QtQuick
import Halvex.Engine
Item {
    width: 640; height: 200
    Rectangle { anchors.fill: parent; color: "black" }
    Label { objectName: "count"; x: 20; y: 30; fontSize: 40; color: "white"; outlineColor: "black"; text: "1.000.000" }
})");
    auto* count = find<Label>("count");
    auto* image = count->findChild<StillLayer*>();
    ASSERT_TRUE(image);
    const auto frame = [&] {
        window->grabWindow();
        step();
        return inkOf(window->grabWindow(), QRect(0, 0, 640, 200));
    };
    QRect ink;
    for (int i = 0; i < 5 && !image->isDrawn(); ++i)
        ink = frame();
    ASSERT_TRUE(image->isDrawn());
    EXPECT_EQ(image->rasterCount(), 1);
    EXPECT_GT(ink.width(), 100);

    for (int x = 21; x <= 25; ++x) {
        count->setX(x);
        ink = frame();
    }
    EXPECT_EQ(image->rasterCount(), 1) << "a move by whole pixels takes nothing";
    EXPECT_NEAR(ink.left(), 25 + 2, 3) << "the image moves with the label";

    count->setText("10");
    frame();
    ink = frame();
    EXPECT_EQ(image->rasterCount(), 2);
    EXPECT_LT(ink.width(), 60) << "the new text shows";
}
