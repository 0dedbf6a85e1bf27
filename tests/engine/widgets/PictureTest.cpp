#include "widgets/Picture.h"
#include "widgets/PictureCache.h"

#include <QFile>
#include <QPainter>
#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <memory>
#include <vector>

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

/// A square SVG of one colour at `path`.
void writeSvg(const QString& path, const char* fill)
{
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    file.write(QByteArray(R"(<svg xmlns="http://www.w3.org/2000/svg" width="10" height="10">)")
               + R"(<rect width="10" height="10" fill=")" + fill + R"("/></svg>)");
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

TEST(Picture, PicturesOfOneArtShareOneRasterAndTintIt)
{
    QTemporaryDir dir;
    const QString path = dir.filePath("bar.svg");
    writeSvg(path, "#ffffff");
    PictureCache& cache = PictureCache::shared();
    const int before = cache.renders();

    std::vector<std::unique_ptr<Picture>> rows;
    for (int i = 0; i < 20; ++i) {
        rows.push_back(std::make_unique<Picture>());
        rows.back()->setSize({20, 20});
        rows.back()->setSourcePath(path);
        rows.back()->setColor(i % 2 ? QColor(255, 0, 0) : QColor(0, 0, 255));
    }
    for (auto& row : rows)
        ASSERT_TRUE(row->isLoaded());
    EXPECT_EQ(painted(*rows[0]), QColor(0, 0, 255));
    EXPECT_EQ(painted(*rows[1]), QColor(255, 0, 0));
    for (auto& row : rows)
        painted(*row);
    EXPECT_EQ(cache.renders() - before, 1) << "the same art at the same size is rasterised once, whatever its tint";

    rows[2]->setSize({16, 16});
    painted(*rows[2]);
    EXPECT_EQ(cache.renders() - before, 2) << "another size is another raster";
}

TEST(PictureCache, KeepsTheMostRecentlyUsedWithinItsBudgetAndForgetsByPrefix)
{
    QTemporaryDir dir;
    for (const char* name : {"a.svg", "b.svg", "c.svg"})
        writeSvg(dir.filePath(name), "#ffffff");
    const QSize size(10, 10);
    const qsizetype one = 10 * 10 * 4;
    PictureCache cache(2 * one + one / 2);
    auto rendersFor = [&](const char* name) {
        const int before = cache.renders();
        EXPECT_FALSE(cache.image(dir.filePath(name), size).isNull()) << name;
        return cache.renders() - before;
    };

    EXPECT_EQ(rendersFor("a.svg"), 1);
    EXPECT_EQ(rendersFor("b.svg"), 1);
    EXPECT_EQ(rendersFor("a.svg"), 0);
    EXPECT_EQ(rendersFor("c.svg"), 1) << "the budget holds two: b, the least recently used, goes";
    EXPECT_EQ(rendersFor("a.svg"), 0);
    EXPECT_EQ(rendersFor("b.svg"), 1);
    EXPECT_LE(cache.bytes(), 2 * one + one / 2);

    // A raster larger than the budget is drawn but never kept.
    EXPECT_EQ(cache.image(dir.filePath("a.svg"), {100, 100}).size(), QSize(100, 100));
    EXPECT_LE(cache.bytes(), 2 * one + one / 2);

    // New content under a forgotten prefix is read afresh, as a bundle's next version is.
    writeSvg(dir.filePath("b.svg"), "#000000");
    EXPECT_EQ(cache.image(dir.filePath("b.svg"), size).pixelColor(5, 5), QColor(Qt::white));
    cache.forget(dir.path() + QLatin1Char('/'));
    EXPECT_EQ(cache.image(dir.filePath("b.svg"), size).pixelColor(5, 5), QColor(Qt::black));
    EXPECT_TRUE(cache.image(dir.filePath("missing.svg"), size).isNull());
}
