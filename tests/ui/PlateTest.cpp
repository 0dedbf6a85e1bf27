#include "SceneFixture.h"
#include "PlateOutline.h"
#include "widgets/StillLayer.h"

#include <QImage>

namespace {
class PlateTest : public SceneFixture {
protected:
    void SetUp() override
    {
        // Images are taken from drawn frames: a window on screen.
        window->show();
        // The same plate twice, drawn as it is and from its image, and a chip that moves over the second.
        load(R"(import QtQuick
import Halvex.Ui
Rectangle {
    width: 480; height: 160
    color: "#203040"
    Plate { objectName: "drawn"; x: 20; y: 30; width: 160; height: 80; gloss: true; shadowDepth: 2; layered: false }
    Plate { objectName: "imaged"; x: 240; y: 30; width: 160; height: 80; gloss: true; shadowDepth: 2 }
    Rectangle { objectName: "chip"; x: 450; y: 0; width: 24; height: 24; radius: 12; color: "gold" }
})");
        imaged = find<QQuickItem>(QStringLiteral("imaged"));
        ASSERT_TRUE(imaged);
        image = imaged->findChild<StillLayer*>();
        ASSERT_TRUE(image);
    }
    /// The plate's art, made while its image is taken; null once the image stands in.
    QQuickItem* art() const
    {
        for (QQuickItem* item : image->source()->childItems())
            if (item->objectName() == QLatin1String("plateArt"))
                return item;
        return nullptr;
    }
    QImage frame()
    {
        window->grabWindow();
        step();
        return window->grabWindow();
    }
    /// The largest difference of a channel between the two plates' places, shadows and all: a stale
    /// or misplaced image differs by far more than the rounding of the shadow's blend.
    static int difference(const QImage& shot)
    {
        int most = 0;
        for (int y = 0; y < 160; ++y)
            for (int x = 0; x < 200; ++x) {
                const QRgb a = shot.pixel(x + 10, y), b = shot.pixel(x + 230, y);
                most = std::max({most, std::abs(qRed(a) - qRed(b)), std::abs(qGreen(a) - qGreen(b)),
                                 std::abs(qBlue(a) - qBlue(b))});
            }
        return most;
    }

    QQuickItem* imaged = nullptr;
    StillLayer* image = nullptr;
};
}  // namespace

// A plate is drawn from an image of itself and its shadow, pixel for pixel as
// the plate would be drawn; the image is taken again when its face or size
// changes, and never when something moves over it.
TEST_F(PlateTest, APlateDrawsFromAnImageOfItsLookTakenAgainOnlyWhenItChanges)
{
    QImage shot;
    for (int i = 0; i < 5 && !image->isDrawn(); ++i)
        shot = frame();
    ASSERT_TRUE(image->isDrawn());
    shot = frame();
    if (const QString folder = qEnvironmentVariable("HALVEX_SHOTS"); !folder.isEmpty())
        shot.save(folder + "/plates.png");
    EXPECT_LE(difference(shot), 2) << "the shadow's blend rounds a level or two apart";
    EXPECT_EQ(image->rasterCount(), 1);
    EXPECT_EQ(art(), nullptr) << "the art is let go once its image stands in";

    auto* chip = find<QQuickItem>(QStringLiteral("chip"));
    for (int y = 0; y <= 120; y += 8) {
        chip->setPosition({260, qreal(y)});
        frame();
    }
    chip->setVisible(false);
    EXPECT_EQ(image->rasterCount(), 1) << "a chip moving over it takes nothing";
    EXPECT_LE(difference(frame()), 2) << "where the chip went, the plate again";

    // Each change of its look or size is taken once, a frame later.
    const QList<QColor> jade{QColor("#0F7A55"), QColor("#0A5A3E")};
    auto* drawn = find<QQuickItem>(QStringLiteral("drawn"));
    for (auto* plate : {drawn, imaged})
        plate->setProperty("face", QVariant::fromValue(jade));
    EXPECT_NE(art(), nullptr) << "made again for the next image";
    frame();
    EXPECT_LE(difference(frame()), 2);
    EXPECT_EQ(image->rasterCount(), 2);
    for (auto* plate : {drawn, imaged})
        plate->setWidth(120);
    frame();
    EXPECT_LE(difference(frame()), 2) << "narrower, and nothing of the wider image left beside it";
    EXPECT_EQ(image->rasterCount(), 3);
    EXPECT_EQ(art(), nullptr);

    // Out of sight it makes no art, even with a change due; shown, it makes
    // its art, takes it and lets it go.
    imaged->setVisible(false);
    imaged->setWidth(140);
    frame();
    EXPECT_EQ(art(), nullptr) << "a hidden plate holds no art";
    imaged->setVisible(true);
    EXPECT_NE(art(), nullptr);
    for (int i = 0; i < 5 && art(); ++i)
        frame();
    EXPECT_EQ(art(), nullptr);
    EXPECT_EQ(image->rasterCount(), 4);
}

// A plate that keeps its art makes it once: a new size or a show after a hide
// takes a new image of the same art, which is never drawn over its image.
TEST_F(PlateTest, APlateThatKeepsItsArtMakesItOnceAndTakesItAgainAtEachChange)
{
    imaged->setProperty("keepsArt", true);
    for (int i = 0; i < 5 && !image->isDrawn(); ++i)
        frame();
    ASSERT_TRUE(image->isDrawn());
    const QPointer<QQuickItem> made = art();
    ASSERT_TRUE(made) << "kept once its image stands in";
    EXPECT_FALSE(image->source()->isVisible()) << "the image, not the art, is drawn";
    EXPECT_LE(difference(frame()), 2);

    const int rasters = image->rasterCount();
    imaged->setWidth(120);
    find<QQuickItem>(QStringLiteral("drawn"))->setWidth(120);
    frame();
    EXPECT_LE(difference(frame()), 2) << "narrower, from the same art";
    imaged->setVisible(false);
    imaged->setWidth(160);
    find<QQuickItem>(QStringLiteral("drawn"))->setWidth(160);
    frame();
    imaged->setVisible(true);
    for (int i = 0; i < 5 && !image->isDrawn(); ++i)
        frame();
    EXPECT_LE(difference(frame()), 2) << "shown again at its new width";
    EXPECT_EQ(image->rasterCount(), rasters + 2);
    EXPECT_EQ(art(), made.data()) << "the art made once, never again";
}

// What the plate's outline reads, as a script wrote it before: the path data, and so its drawing, stand as they were.
TEST(PlateOutlineTest, ARoundedRectReadsAsAScriptWritesItsFiguresWithTheRadiusKeptWithinHalfTheShorterSide)
{
    struct Case {
        qreal width, height, radius;
        const char* path;
    };
    const Case cases[] = {
        {160, 80, 12, "M12 0H148A12 12 0 0 1 160 12V68A12 12 0 0 1 148 80H12A12 12 0 0 1 0 68V12A12 12 0 0 1 12 0Z"},
        {100, 40, 30, "M20 0H80A20 20 0 0 1 100 20V20A20 20 0 0 1 80 40H20A20 20 0 0 1 0 20V20A20 20 0 0 1 20 0Z"},
        {46.5, 20, 2.25,
         "M2.25 0H44.25A2.25 2.25 0 0 1 46.5 2.25V17.75A2.25 2.25 0 0 1 44.25 20H2.25A2.25 2.25 0 0 1 0 17.75V2.25A2.25 "
         "2.25 0 0 1 2.25 0Z"},
        {10, 10, -3, "M0 0H10A0 0 0 0 1 10 0V10A0 0 0 0 1 10 10H0A0 0 0 0 1 0 10V0A0 0 0 0 1 0 0Z"},
        {0.1 + 0.2, 1, 0,
         "M0 0H0.30000000000000004A0 0 0 0 1 0.30000000000000004 0V1A0 0 0 0 1 0.30000000000000004 1H0A0 0 0 0 1 0 1V0A0 0 "
         "0 0 1 0 0Z"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(PlateOutline::roundedRect(c.width, c.height, c.radius), QString::fromLatin1(c.path))
            << c.width << "x" << c.height << " r" << c.radius;
}
