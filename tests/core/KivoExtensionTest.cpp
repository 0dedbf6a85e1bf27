#include "KivoExtension.h"
#include "Picture.h"
#include "QtPrinters.h"

#include <QQuickItem>
#include <gtest/gtest.h>

namespace {
class KivoExtensionTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        root.setPosition({100, 50});
        root.setZ(2);
        child.setParentItem(&root);
        child.setPosition({1, 2});
        child.setZ(3);
    }
    QQuickItem root;
    QQuickItem child;
};
}  // namespace

TEST_F(KivoExtensionTest, DepthChangesAloneInEitherSpace)
{
    KivoExtension::SetZ(&child, 5, KivoExtension::Space::Self);
    EXPECT_EQ(child.position(), QPointF(1, 2));
    EXPECT_EQ(child.z(), 5);
    KivoExtension::SetZ(&child, 5, KivoExtension::Space::World);
    EXPECT_EQ(child.z(), 3);  // the parent adds 2
    EXPECT_EQ(child.position(), QPointF(1, 2));
}

TEST_F(KivoExtensionTest, WorldPositionsAccountForTheParentsPlacement)
{
    root.setScale(2);
    root.setTransformOrigin(QQuickItem::TopLeft);
    KivoExtension::SetPosition(&child, 120, 70, 0);
    EXPECT_EQ(root.mapToScene(child.position()), QPointF(120, 70));
    EXPECT_EQ(child.position(), QPointF(10, 10));
    EXPECT_EQ(child.z(), -2);
    KivoExtension::SetPosition(&child, QVector3D(4, 5, 6), KivoExtension::Space::Self);
    EXPECT_EQ(child.position(), QPointF(4, 5));
    EXPECT_EQ(child.z(), 6);

    root.setRotation(30);
    KivoExtension::SetRotation(&child, 45, KivoExtension::Space::World);
    EXPECT_EQ(child.rotation(), 15);
    KivoExtension::SetRotation(&child, 45, KivoExtension::Space::Self);
    EXPECT_EQ(child.rotation(), 45);
}

TEST_F(KivoExtensionTest, ScaleByOneNumberOrByAxis)
{
    child.setSize({10, 10});
    child.setTransformOrigin(QQuickItem::TopLeft);
    KivoExtension::SetScale(&child, QVector3D(2, 3, 1));
    EXPECT_EQ(child.mapToItem(&root, QPointF(10, 10)), QPointF(21, 32));
    KivoExtension::SetScale(&child, 2.0F);
    EXPECT_EQ(child.scale(), 2);
    EXPECT_EQ(child.mapToItem(&root, QPointF(10, 10)), QPointF(21, 22));  // the axis scale is undone
}

TEST_F(KivoExtensionTest, ColourChangesKeepWhatTheyDoNotName)
{
    Picture image;
    image.setColor(QColor::fromRgbF(1, 0, 0, 1));
    KivoExtension::SetAlpha(&image, 0);
    EXPECT_EQ(image.color(), QColor::fromRgbF(1, 0, 0, 0));
    KivoExtension::SetColor(&image, 0, 1, 0);
    EXPECT_EQ(image.color(), QColor::fromRgbF(0, 1, 0, 0));
    KivoExtension::SetAlpha(&image, 7);
    EXPECT_EQ(image.color().alphaF(), 1);
}
