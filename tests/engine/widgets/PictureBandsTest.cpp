/*
 * Compares pictures drawn in bands of rows with the same raster drawn whole, first on plain images
 * and then through a window. A recording paint engine stands in for the screen where the question
 * is how many rows and clip rectangles a draw used, which pixels cannot tell. The cache that makes
 * a shadow into a picture's raster is tested by itself, then used to make the reference image for
 * the window test. In the window tests the cache has to settle before a frame is stepped and
 * grabbed.
 */
#include "SceneFixture.h"
#include "widgets/Picture.h"
#include "widgets/PictureBands.h"
#include "widgets/PictureCache.h"

#include <QFile>
#include <cmath>
#include <QPaintEngine>
#include <QPainter>
#include <QPainterPath>
#include <QTemporaryDir>
#include <gtest/gtest.h>

using namespace std::chrono_literals;

namespace {
/// A card-like raster: rounded, every pixel its own colour, translucent at its edge.
QImage pattern(QSize size)
{
    QImage image(size, QImage::Format_ARGB32_Premultiplied);
    // A new QImage holds uninitialised memory, so without this the corners outside the rounded
    // rectangle would be noise.
    image.fill(Qt::transparent);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    QLinearGradient across(0, 0, size.width(), size.height());
    across.setColorAt(0, QColor(200, 30, 40));
    across.setColorAt(0.5, QColor(250, 240, 220));
    across.setColorAt(1, QColor(20, 90, 160));
    painter.setBrush(across);
    painter.setPen(QPen(QColor(10, 10, 10), 3));
    painter.drawRoundedRect(QRectF(1, 1, size.width() - 2, size.height() - 2), 7, 7);
    painter.drawLine(QPointF(8, 8), QPointF(size.width() - 8, size.height() - 8));
    return image;
}

/// A felt of stripes, so a pixel drawn twice over it or not at all shows.
QImage felt()
{
    // No fill is needed, as the loops set each pixel. Red runs from 20 to 79 and green from 90 to
    // 129.
    QImage image(320, 320, QImage::Format_ARGB32_Premultiplied);
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            image.setPixel(x, y, qRgb(20 + (x * 7 + y * 3) % 60, 90 + (x / 5) % 40, 60));
    return image;
}

/// Where a draw reached: the rows of the device each draw of an image could touch, within its clip.
class Rows : public QPaintEngine {
public:
    // With all features claimed, QPainter passes image draws on with their transform and clip
    // instead of emulating them by other calls, so what arrives here is what was asked.
    Rows() : QPaintEngine(AllFeatures) {}
    bool begin(QPaintDevice*) override { return true; }
    bool end() override { return true; }
    // The painter sends just the state that changed, marked by the dirty flags, so the members
    // hold the last known value of the rest between draws.
    void updateState(const QPaintEngineState& state) override
    {
        if (state.state() & DirtyTransform)
            m_transform = state.transform();
        if (state.state() & DirtyClipEnabled)
            m_clipped = state.isClipEnabled();
        if (state.state() & DirtyClipRegion) {
            // The bounding rectangle is enough to limit the rows, and the number of rectangles is
            // kept apart because the bounds lose it.
            m_clip = state.clipRegion().boundingRect();
            m_clipRects = state.clipRegion().rectCount();
            m_clipped = true;
        }
        if (state.state() & DirtyClipPath) {
            m_clip = state.clipPath().boundingRect().toAlignedRect();
            m_clipRects = 2;  // a path is no plain rectangle
            m_clipped = true;
        }
    }
    void drawPixmap(const QRectF& r, const QPixmap&, const QRectF&) override { reach(r); }
    void drawImage(const QRectF& r, const QImage&, const QRectF&, Qt::ImageConversionFlags) override { reach(r); }
    Type type() const override { return User; }

    std::vector<int> heights;
    /// The rectangles of each draw's clip: the painter counts a span for each on every row.
    std::vector<int> clipRects;

private:
    void reach(const QRectF& r)
    {
        // Rounded outwards, so a row touched in part counts in full: a 108-row image placed at y =
        // 100.25 reaches from 100 to 209, which is 109 rows before the clip is taken off.
        QRect area = m_transform.mapRect(r).toAlignedRect();
        if (m_clipped)
            area &= m_clip;
        // Both lists grow together, one entry a draw, so an index names the same draw in each. An
        // unclipped draw counts as one rectangle.
        heights.push_back(area.height());
        clipRects.push_back(m_clipped ? m_clipRects : 1);
    }
    QTransform m_transform;
    QRect m_clip;
    int m_clipRects = 1;
    bool m_clipped = false;
};

class RowsDevice : public QPaintDevice {
public:
    // Qt declares this const yet wants a pointer it can change, hence the mutable engine.
    QPaintEngine* paintEngine() const override { return &engine; }
    int metric(PaintDeviceMetric metric) const override
    {
        switch (metric) {
        // The same 320 by 320 as the felt, so a case meets the same device bounds in both draws.
        case PdmWidth: case PdmHeight: return 320;
        case PdmDepth: return 32;
        case PdmDpiX: case PdmDpiY: case PdmPhysicalDpiX: case PdmPhysicalDpiY: return 96;
        case PdmDevicePixelRatio: return 1;
        // Qt divides this metric by the same factor to get a fractional ratio, so the device
        // reports a ratio of exactly 1.
        case PdmDevicePixelRatioScaled: return int(devicePixelRatioFScale());
        default: return 0;
        }
    }
    mutable Rows engine;
};

// QTransform applies the last call first: a point is scaled, then turned, then moved, so (x, y) is
// where the raster's top left corner lands. With 0.3 across at (120.4, 90), the corner (78, 108)
// lands at (143.8, 198).
QTransform placed(double x, double y, double angle, double sx, double sy)
{
    QTransform t;
    t.translate(x, y);
    t.rotate(angle);
    t.scale(sx, sy);
    return t;
}

struct Case {
    const char* name;
    QTransform toScene;
    double opacity;
    QRegion clip;  // empty: all of it
    QRectF part{};  // of the raster, shown over the same part of the card's place (a bar filled in part); empty: all
};
}  // namespace

TEST(PictureBands, EachBandIsTheWholeDrawClippedToItsRowsSoTheyMeetWithoutASeam)
{
    const QImage card = pattern({78, 108});
    // QRegion stores rows of rectangles, and these two share only the heights from 60 to 100, so
    // the region holds four: one above, two side by side, one below.
    const QRegion twoRects = QRegion(40, 30, 120, 70) + QRegion(170, 60, 90, 150);
    // Round three moving things: each band meets it as three rectangles side by side.
    const QRegion threeSideBySide = QRegion(90, 90, 30, 120) + QRegion(130, 90, 30, 120) + QRegion(170, 90, 40, 120);
    const std::vector<Case> cases{
        {"flying, turned", placed(150.3, 40.6, 37, 1, 1), 1, {}},
        {"flying, turned past half and grown", placed(190.5, 170.25, 212, 1.25, 1.25), 1, {}},
        {"a quarter turn", placed(230, 60, 90, 1, 1), 1, {}},
        {"turning face up, edge-on", placed(120.4, 90, 0, 0.3, 1), 1, {}},
        {"shrunk onto the felt", placed(60.75, 80.5, 0, 0.75, 0.75), 0.8, {}},
        {"at rest on whole pixels", placed(100, 100, 0, 1, 1), 1, {}},
        {"at rest between pixels", placed(100.5, 100.25, 0, 1, 1), 1, {}},
        {"tilted, in a change of two parts", placed(160.2, 50.7, -14, 1, 1), 1, twoRects},
        {"at rest, in a change of two parts", placed(120, 40, 0, 1, 1), 0.6, twoRects},
        {"at rest, in a change of three parts side by side", placed(100, 100, 0, 1, 1), 1, threeSideBySide},
        {"filled in part, at rest", placed(100, 100, 0, 1, 1), 1, {}, QRectF(0, 40, 78, 68)},
        {"filled in part, between pixels", placed(100.5, 100, 0, 1, 1), 1, {}, QRectF(0, 0, 39.5, 108)},
    };
    for (const Case& c : cases) {
        const QRectF rect = c.part.isEmpty() ? QRectF(card.rect()) : c.part;
        // Both start from the same felt, so a difference at the end can only come from the two
        // ways of drawing.
        QImage whole = felt(), banded = felt();
        {
            // As the renderer draws a picture's image node.
            QPainter painter(&whole);
            // Opacity is set on both painters, but the banded draw gets its transform and clip as
            // arguments rather than from the painter.
            painter.setOpacity(c.opacity);
            if (!c.clip.isEmpty())
                painter.setClipRegion(c.clip);
            painter.setRenderHint(QPainter::SmoothPixmapTransform);
            painter.setRenderHint(QPainter::Antialiasing, false);
            painter.setTransform(c.toScene);
            painter.drawImage(rect, card, rect);
        }
        {
            QPainter painter(&banded);
            painter.setOpacity(c.opacity);
            PictureBands::draw(painter, card, rect, rect, c.toScene, c.clip);
        }
        // Exact equality is what finds a seam: a translucent pixel drawn by two bands would come
        // out denser, and one drawn by none would show bare felt.
        EXPECT_EQ(banded, whole) << c.name;

        RowsDevice device;
        {
            QPainter painter(&device);
            // The same draw again with the same arguments, recorded instead of painted.
            PictureBands::draw(painter, card, rect, rect, c.toScene, c.clip);
        }
        // With no draw recorded, the loop below would check nothing and pass.
        ASSERT_FALSE(device.engine.heights.empty()) << c.name;
        for (size_t i = 0; i < device.engine.heights.size(); ++i) {
            EXPECT_LE(device.engine.heights[i], PictureBands::bandRows) << c.name << ": no draw hands its rows to the helper threads";
            // True for a card that is neither turned nor scaled and sits on whole pixels, such as
            // (100, 100) but not (100.5, 100.25).
            if (c.toScene.type() <= QTransform::TxTranslate && c.toScene.dx() == std::round(c.toScene.dx())
                && c.toScene.dy() == std::round(c.toScene.dy())) {
                // This holds for the clips of several rectangles too, so such a draw has to be
                // split by rectangle as well as by rows.
                EXPECT_EQ(device.engine.clipRects[i], 1) << c.name << ": a copy is a span a row, whatever the change's shape";
            }
        }
    }
}

TEST(PictureCache, AShadowIsMadeIntoTheArtsRasterOnceForEveryPictureShowingIt)
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("face.svg"));
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(R"(<svg xmlns="http://www.w3.org/2000/svg" width="20" height="30"><rect width="20" height="30" fill="#ffffff"/></svg>)");
    file.close();
    PictureCache cache;
    // An offset of 2 across and 4 down, a corner radius of 3, and black at alpha 77.
    const PictureShadow shadow{{2, 4}, 3, qRgba(0, 0, 0, 77)};
    const QImage first = cache.image(path, {20, 30}, Qt::white, shadow);
    const QImage again = cache.image(path, {20, 30}, Qt::white, shadow);
    // Equal keys mean the two images share one set of pixels; comparing contents would also pass
    // for two separate renders.
    EXPECT_EQ(first.cacheKey(), again.cacheKey()) << "one raster for every card of that face";
    EXPECT_EQ(cache.renders(), 1);
    // The art's 20 by 30 grows by the offset: 20 + 2 and 30 + 4.
    ASSERT_EQ(first.size(), QSize(22, 34)) << "room for the shadow beside the art";
    EXPECT_EQ(first.pixelColor(10, 10), QColor(Qt::white)) << "the art at the corner";
    // The art covers columns 0 to 19 and rows 0 to 29, the shadow columns 2 to 21 and rows 4 to
    // 33. So (21, 2) is outside both, while (21, 20) and (10, 32) meet the shadow alone.
    EXPECT_EQ(first.pixel(21, 2), 0u) << "nothing above the shadow";
    EXPECT_NEAR(qAlpha(first.pixel(21, 20)), 77, 1) << "the shadow, beside the art";
    EXPECT_NEAR(qAlpha(first.pixel(10, 32)), 77, 1) << "and under it";
    EXPECT_EQ(qRed(first.pixel(10, 32)), 0);

    // A greyed card: its art tinted, the shadow as it was.
    const QImage grey = cache.image(path, {20, 30}, QColor(128, 128, 128), shadow);
    EXPECT_EQ(cache.renders(), 2) << "the art alone, tinted, then its shadow";
    EXPECT_EQ(grey.pixelColor(10, 10), QColor(128, 128, 128));
    // The tint reaches the art but not the shadow, whose pixel is the same under white and under
    // grey.
    EXPECT_EQ(grey.pixel(10, 32), first.pixel(10, 32));
    // Without it, the art alone at its own size.
    EXPECT_EQ(cache.image(path, {20, 30}).size(), QSize(20, 30));
}

namespace {
class BandedPictures : public SceneFixture {
protected:
    // The folder lasts as long as the fixture, so the files a scene names are there for the whole
    // test.
    QTemporaryDir dir;
};
}  // namespace

TEST_F(BandedPictures, ACardDrawnInBandsShowsAsTheSameRasterDrawnWholeAndItsShadowAsARectangleUnderIt)
{
    const QString face = dir.filePath(QStringLiteral("face.png"));
    ASSERT_TRUE(pattern({76, 104}).save(face));
    // The card's raster, its shadow made in, as the renderer's own image would draw it whole.
    const QString whole = dir.filePath(QStringLiteral("whole.png"));
    // These values have to match the shadow properties of CardFace in the scene below, or the
    // pairs would differ for a reason other than the bands.
    const PictureShadow shadow{{2, 4}, 7, QColor::fromRgbF(0, 0, 0, 0.3).rgba()};
    // The saved raster is 76 + 2 by 104 + 4, the 78 by 108 that the Image in each pair is given,
    // so it is shown unscaled before the pair's own transforms.
    ASSERT_TRUE(PictureCache::shared().image(face, {76, 104}, Qt::white, shadow).save(whole));
    window->setColor(QColor(20, 90, 60));
    window->resize(1100, 480);
    // Pairs: each card as a picture, drawn in bands, beside its raster as an image, 550 px on.
    const QString pair = QStringLiteral(
        "Item { x: %1; y: %2; rotation: %3; scale: %4; Item { width: 76; height: 104; "
        "transform: Scale { xScale: %5 } CardFace {} } }\n"
        "Item { x: %1 + 550; y: %2; rotation: %3; scale: %4; Item { width: 76; height: 104; "
        "transform: Scale { xScale: %5 } Image { width: 78; height: 108; smooth: true; source: \"%6\" } } }\n");
    QString cards;
    const struct { double x, y, angle, scale, turn; } placings[]{
        {40.5, 30.25, 30, 1, 1}, {200, 60, 212, 1.25, 1}, {330.4, 40, 0, 1, 0.3}, {60, 250, 0, 1, 1}, {200.5, 260, -10, 0.75, 1}};
    // Each arg() fills the lowest marker left, so the order is x, y, angle, scale, turn, then the
    // address. The address goes last because a percent sign in it could be taken for a marker by a
    // later call.
    for (const auto& p : placings)
        cards += pair.arg(p.x).arg(p.y).arg(p.angle).arg(p.scale).arg(p.turn).arg(QUrl::fromLocalFile(whole).toString());
    // The two values are filled in by one call, in a single pass, so percent signs inside the
    // cards' text are left alone.
    load(QStringLiteral("import QtQuick\nimport Halvex.Engine\nItem {\n"
                        "component CardFace: Picture { width: 76; height: 104; source: \"%1\"; "
                        "shadowOffset: Qt.point(2, 4); shadowRadius: 7; shadowColor: Qt.rgba(0, 0, 0, 0.3) }\n%2"
                        // The shadow as a translucent rectangle under the art, as cards had it.
                        "Item { x: 400; y: 300; Rectangle { x: 2; y: 4; width: 76; height: 104; radius: 7; "
                        "color: \"black\"; opacity: 0.3 } Picture { width: 76; height: 104; source: \"%1\" } }\n"
                        "Item { x: 950; y: 300; CardFace {} } }")
             .arg(QUrl::fromLocalFile(face).toString(), cards)
             .toUtf8());
    // Wait for the cache's work first, or the frame could be grabbed before the pictures are there
    // to draw.
    ASSERT_TRUE(PictureCache::shared().settle(5s));
    step();
    const QImage frame = window->grabWindow();
    // The renderer hands a drawing node its place in single precision: a pixel
    // on an unaliased edge may fall the other way, and no more.
    const auto apart = [](QRgb a, QRgb b) {
        // The largest difference among the three colour channels.
        return std::max({std::abs(qRed(a) - qRed(b)), std::abs(qGreen(a) - qGreen(b)), std::abs(qBlue(a) - qBlue(b))});
    };
    int edge = 0, drawn = 0;
    for (int y = 0; y < 480; ++y)
        for (int x = 0; x < 550; ++x) {
            const QRgb a = frame.pixel(x, y), b = frame.pixel(x + 550, y);
            // Counted on the reference half: a pixel that is not the window's background belongs
            // to a card or its shadow.
            drawn += b != qRgb(20, 90, 60);
            edge += apart(a, b) > 2;
        }
    // Two empty halves would agree perfectly, so enough has to be drawn for the comparison to mean
    // something.
    ASSERT_GT(drawn, 20000);
    // Fewer than one drawn pixel in a hundred may differ by more than 2: with 30000 drawn, at most
    // 299.
    EXPECT_LT(edge, drawn / 100) << "the bands draw the card as one whole draw does: " << edge << " of " << drawn;

    int worst = 0;
    // The card and its shadow span 400 to 478 by 300 to 408, and the loops take in four pixels
    // more on each side.
    for (int y = 296; y < 412; ++y)
        for (int x = 396; x < 482; ++x) {
            const QColor a = frame.pixelColor(x, y), b = frame.pixelColor(x + 550, y);
            worst = std::max({worst, std::abs(a.red() - b.red()), std::abs(a.green() - b.green()),
                              std::abs(a.blue() - b.blue())});
        }
    EXPECT_LE(worst, 2) << "the shadow made into the raster looks as the rectangle did";
    // The art ends at column 475 and the shadow at 477, so this pixel shows the shadow alone.
    // Without the check, a shadow missing from both sides would pass.
    EXPECT_NE(frame.pixelColor(477, 360), QColor(20, 90, 60)) << "a shadow is drawn";
}


TEST_F(BandedPictures, APictureShowsOnlyWithinItsClipAndNothingOfItWhollyOutside)
{
    // A lobby tile past the right end of its row's clip showed whole at the screen's edge.
    const QString white = dir.filePath(QStringLiteral("white.png"));
    QImage art(100, 100, QImage::Format_ARGB32_Premultiplied);
    art.fill(Qt::white);
    ASSERT_TRUE(art.save(white));
    window->setColor(Qt::black);
    window->resize(300, 300);
    // The clip spans 10 to 60 both ways. The first picture starts at x = 40, so 20 of its 100
    // columns show; the second starts at (70, 70), wholly past the clip.
    load(QStringLiteral("import QtQuick\nimport Halvex.Engine\nItem {\n"
                        "Item { x: 10; y: 10; width: 50; height: 50; clip: true\n"
                        "Picture { x: 30; width: 100; height: 100; source: \"%1\" }\n"
                        "Picture { x: 60; y: 60; width: 100; height: 100; source: \"%1\" } }\n"
                        "Picture { x: 200; width: 50; height: 50; source: \"%1\" } }")
             .arg(QUrl::fromLocalFile(white).toString())
             .toUtf8());
    ASSERT_TRUE(PictureCache::shared().settle(5s));
    step();
    const QImage frame = window->grabWindow();
    EXPECT_EQ(frame.pixelColor(50, 20), QColor(Qt::white)) << "the part within the clip";
    EXPECT_EQ(frame.pixelColor(90, 20), QColor(Qt::black)) << "the part past it";
    // The first picture, unclipped, would reach this point too, so it stays black only if both are
    // held back.
    EXPECT_EQ(frame.pixelColor(100, 100), QColor(Qt::black)) << "a picture wholly past its clip";
    EXPECT_EQ(frame.pixelColor(220, 20), QColor(Qt::white)) << "one with no clip";
}
