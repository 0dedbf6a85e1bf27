#include "widgets/Picture.h"

#include <QPainter>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {
/// What `picture` paints over black, read at its centre.
QColor painted(Picture& picture)
{
    QImage canvas(20, 20, QImage::Format_ARGB32_Premultiplied);
    canvas.fill(Qt::black);
    QPainter painter(&canvas);
    picture.paint(&painter);
    painter.end();
    return canvas.pixelColor(10, 10);
}
}  // namespace

TEST(Picture, ColourAndStateColourMultiplyAndAlphaFades)
{
    QTemporaryDir dir;
    QImage white(4, 4, QImage::Format_ARGB32);
    white.fill(Qt::white);
    ASSERT_TRUE(white.save(dir.filePath("white.png")));

    Picture picture;
    picture.setSize({20, 20});
    picture.setSourcePath(dir.filePath("white.png"));
    ASSERT_TRUE(picture.isLoaded());

    struct Case {
        QColor color, state, expected;
    } cases[] = {
        {Qt::white, Qt::white, Qt::white},
        {QColor(255, 0, 0), Qt::white, QColor(255, 0, 0)},
        {QColor(255, 0, 0), QColor(128, 128, 128), QColor(128, 0, 0)},
        {QColor(255, 255, 255, 0), Qt::white, Qt::black},  // a transparent picture shows nothing
        {QColor(255, 255, 255, 128), Qt::white, QColor(128, 128, 128)},
    };
    for (const Case& c : cases) {
        picture.setColor(c.color);
        picture.setStateColor(c.state);
        const QColor got = painted(picture);
        EXPECT_NEAR(got.red(), c.expected.red(), 2) << c.color.name(QColor::HexArgb).toStdString();
        EXPECT_NEAR(got.green(), c.expected.green(), 2) << c.color.name(QColor::HexArgb).toStdString();
    }
}
