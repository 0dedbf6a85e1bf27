#include "SceneFixture.h"
#include "widgets/PictureCache.h"
#include "widgets/StillLayer.h"

#include <QFile>
#include <QQuickItemGrabResult>
#include <QTemporaryDir>
#include <gtest/gtest.h>

using namespace std::chrono_literals;

namespace {
class StillLayerTest : public SceneFixture {
protected:
    void SetUp() override
    {
        window->setColor(Qt::black);
        // Taken from a drawn frame: a window on screen.
        window->show();
        QFile file(dir.filePath("white.svg"));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
        file.write(R"(<svg xmlns="http://www.w3.org/2000/svg" width="10" height="10"><rect width="10" height="10" fill="#ffffff"/></svg>)");
        file.close();
        // A red backdrop with a white picture, drawn once; a blue square that moves over it.
        load(QStringLiteral("import QtQuick\nimport Halvex.Engine\nItem { width: 200; height: 200\n"
                            "  Item { id: still; objectName: \"still\"; width: 200; height: 200\n"
                            "    Rectangle { anchors.fill: parent; color: \"red\" }\n"
                            "    Picture { x: 100; y: 100; width: 50; height: 50; source: \"%1\" } }\n"
                            "  StillLayer { objectName: \"layer\"; anchors.fill: still; source: still; readable: true }\n"
                            "  Item { objectName: \"group\"; y: 160\n"
                            "    Rectangle { id: face; objectName: \"face\"; width: 40; height: 40; color: \"green\" }\n"
                            "    StillLayer { objectName: \"held\"; anchors.fill: face; source: face; holdsLast: true } }\n"
                            "  Rectangle { objectName: \"mover\"; width: 20; height: 20; color: \"blue\" } }")
                 .arg(QUrl::fromLocalFile(dir.filePath("white.svg")).toString())
                 .toUtf8());
        layer = find<StillLayer>(QStringLiteral("layer"));
        still = find<QQuickItem>(QStringLiteral("still"));
        held = find<StillLayer>(QStringLiteral("held"));
        face = find<QQuickItem>(QStringLiteral("face"));
        ASSERT_TRUE(layer && still && held && face);
    }
    void TearDown() override { StillLayer::setFrameBudget(6); }
    /// Frames until the layer stands drawn, at most forty.
    bool framesUntilDrawn(StillLayer* which = nullptr)
    {
        which = which ? which : layer;
        for (int i = 0; i < 40 && !which->isDrawn(); ++i) {
            window->grabWindow();
            step();
        }
        return which->isDrawn();
    }
    void frame()
    {
        window->grabWindow();
        step();
    }
    QColor shown(QPoint at) { return window->grabWindow().pixelColor(at); }
    /// The most levels of a shade any pixel of `a` lies from the same of `b`, in any channel.
    static int levelsApart(const QImage& a, const QImage& b)
    {
        int apart = 0;
        for (int y = 0; y < std::min(a.height(), b.height()); ++y)
            for (int x = 0; x < std::min(a.width(), b.width()); ++x) {
                const QRgb p = a.pixel(x, y), q = b.pixel(x, y);
                apart = std::max({apart, std::abs(qRed(p) - qRed(q)), std::abs(qGreen(p) - qGreen(q)), std::abs(qBlue(p) - qBlue(q))});
            }
        return apart;
    }

    QTemporaryDir dir;
    StillLayer* layer = nullptr;
    QQuickItem* still = nullptr;
    StillLayer* held = nullptr;
    QQuickItem* face = nullptr;
};
}  // namespace

TEST_F(StillLayerTest, TakesItsSourceOnceTheArtIsInAndAgainOnlyWhenItsSizeChanges)
{
    // While the picture's raster is being made the source is drawn as it is.
    window->grabWindow();
    step();
    EXPECT_FALSE(layer->isDrawn());
    EXPECT_TRUE(still->isVisible());

    ASSERT_TRUE(PictureCache::shared().settle(5s));
    ASSERT_TRUE(framesUntilDrawn());
    EXPECT_FALSE(still->isVisible()) << "the image stands in for the source";
    EXPECT_EQ(layer->rasterCount(), 1);
    EXPECT_EQ(shown({60, 60}), QColor(Qt::red));
    EXPECT_EQ(shown({125, 125}), QColor(Qt::white)) << "the picture's art is in the image";
    // The image is drawn in bands of rows; the picture's edges and the rows where two bands meet stand where they were.
    for (const auto& [row, colour] : {std::pair{99, QColor(Qt::red)}, {100, Qt::white}, {127, Qt::white}, {128, Qt::white},
                                      {149, Qt::white}, {150, Qt::red}, {159, Qt::red}, {160, Qt::red}, {199, Qt::red}})
        EXPECT_EQ(shown({125, row}), colour) << "row " << row;

    // Something moving over it is drawn over the same image, frame after frame.
    auto* mover = find<QQuickItem>(QStringLiteral("mover"));
    for (int x = 0; x < 160; x += 20) {
        mover->setPosition({qreal(x), qreal(x)});
        step();
        EXPECT_EQ(shown({x + 10, x + 10}), QColor(Qt::blue));
    }
    EXPECT_EQ(shown({10, 10}), QColor(Qt::red)) << "where the square was, the backdrop again";
    EXPECT_EQ(layer->rasterCount(), 1) << "nothing moving over it takes it again";

    // A new size is new art: the source shows until it is taken again.
    still->setHeight(150);
    EXPECT_FALSE(layer->isDrawn());
    EXPECT_TRUE(still->isVisible());
    ASSERT_TRUE(framesUntilDrawn());
    EXPECT_EQ(layer->rasterCount(), 2);
    EXPECT_EQ(shown({60, 175}), QColor(Qt::black)) << "below the shorter source, nothing";
}

// A part that changes on screen (a plate's face, a count running up) keeps its
// last image until the new one is in: the part itself is never drawn in between.
// Changed out of sight, it shows as it is now when it comes back, never a frame
// of what it was.
TEST_F(StillLayerTest, HoldingItsLastImageItTakesEachChangeOnceAndNeverShowsAStaleOneComingBack)
{
    ASSERT_TRUE(framesUntilDrawn(held));
    EXPECT_EQ(shown({20, 180}), QColor(0, 128, 0)) << "QML's green";

    face->setProperty("color", QColor(Qt::yellow));
    held->redraw();
    held->redraw();  // two changes before a frame are one take
    EXPECT_TRUE(held->isDrawn());
    EXPECT_FALSE(face->isVisible()) << "the last image stands in while the change is taken";
    frame();
    frame();
    EXPECT_EQ(shown({20, 180}), QColor(Qt::yellow));
    EXPECT_EQ(held->rasterCount(), 2);
    EXPECT_FALSE(face->isVisible());

    auto* mover = find<QQuickItem>(QStringLiteral("mover"));
    for (int y = 150; y <= 190; y += 10) {
        mover->setPosition({10, qreal(y)});
        frame();
    }
    EXPECT_EQ(held->rasterCount(), 2) << "what moves over it takes nothing";

    auto* group = find<QQuickItem>(QStringLiteral("group"));
    group->setVisible(false);
    face->setProperty("color", QColor(Qt::cyan));
    held->redraw();
    group->setVisible(true);
    EXPECT_EQ(shown({20, 180}), QColor(Qt::cyan)) << "the first frame back shows it as it is";
    ASSERT_TRUE(framesUntilDrawn(held));
    EXPECT_EQ(shown({20, 180}), QColor(Qt::cyan));
    EXPECT_EQ(held->rasterCount(), 3);
}

// What an image stands in for is still on screen, for whatever reads the screen
// (a turning wheel's texts), while the image shows, and no longer once the layer
// is hidden or the source shows again.
TEST_F(StillLayerTest, WhatItsImageShowsCountsAsOnScreenOnlyWhileTheImageShows)
{
    ASSERT_TRUE(PictureCache::shared().settle(5s));
    ASSERT_TRUE(framesUntilDrawn());
    QQuickItem* backdrop = still->childItems().value(0);
    ASSERT_TRUE(backdrop);
    EXPECT_FALSE(backdrop->isVisible());
    EXPECT_TRUE(StillLayer::drawsInImage(still));
    EXPECT_TRUE(StillLayer::drawsInImage(backdrop));
    EXPECT_FALSE(StillLayer::drawsInImage(find<QQuickItem>(QStringLiteral("mover")))) << "not in any image";
    ASSERT_TRUE(framesUntilDrawn(held));
    EXPECT_FALSE(StillLayer::drawsInImage(face)) << "a layer not readable keeps its source off screen";

    layer->setVisible(false);
    EXPECT_FALSE(StillLayer::drawsInImage(backdrop)) << "a hidden layer shows nothing";
    layer->setVisible(true);
    still->setHeight(150);
    EXPECT_FALSE(StillLayer::drawsInImage(backdrop)) << "the source shows itself again";
    ASSERT_TRUE(framesUntilDrawn());
    EXPECT_TRUE(StillLayer::drawsInImage(backdrop));

    // Taken again with its last image held in its place, it shows what the source shows then.
    layer->setHoldsLast(true);
    QQuickItem* picture = still->childItems().value(1);
    ASSERT_TRUE(picture);
    picture->setVisible(false);
    layer->redraw();
    const int rasters = layer->rasterCount();
    for (int i = 0; i < 10 && layer->rasterCount() == rasters; ++i)
        frame();
    ASSERT_EQ(layer->rasterCount(), rasters + 1);
    EXPECT_FALSE(StillLayer::drawsInImage(picture)) << "hidden before the image was taken again";
    EXPECT_TRUE(StillLayer::drawsInImage(backdrop));
    EXPECT_FALSE(still->isVisible());
    EXPECT_EQ(shown({125, 125}), QColor(Qt::red));
    // Shown again under the hidden source, it is in the next image.
    picture->setVisible(true);
    layer->redraw();
    for (int i = 0; i < 10 && layer->rasterCount() == rasters + 1; ++i)
        frame();
    ASSERT_EQ(layer->rasterCount(), rasters + 2);
    EXPECT_EQ(shown({125, 125}), QColor(Qt::white));
    EXPECT_TRUE(StillLayer::drawsInImage(picture));
}

namespace {
constexpr const char* largeSource =
    "import QtQuick\nimport Halvex.Engine\nItem { width: 600; height: 700\n"
    "  Item { id: big; objectName: \"big\"; width: 600; height: 700\n"
    "    Rectangle { anchors.fill: parent\n"
    "      gradient: Gradient { GradientStop { position: 0; color: \"navy\" } GradientStop { position: 1; color: \"orange\" } } }\n"
    "    Rectangle { x: 200; y: 240; width: 200; height: 200; rotation: 30; radius: 40; antialiasing: true; color: \"white\" }\n"
    "    Text { x: 20; y: 318; text: \"Hũ vàng 1.250.000\"; font.pixelSize: 40; color: \"black\" }\n"
    "    Rectangle { objectName: \"top\"; x: 20; y: 20; width: 60; height: 60; color: \"green\" }\n"
    "    Rectangle { objectName: \"bottom\"; x: 450; y: 640; width: 100; height: 50; color: \"green\" } }\n"
    "  StillLayer { objectName: \"big_still\"; anchors.fill: big; source: big } }";
}  // namespace

// A source too large to render on one frame is taken a band of rows a frame,
// its first band a fifth of a screen, the later ones as tall as what the last
// cost allows in a frame's budget (none here: the fewest rows a band takes):
// the joined image is the source pixel for pixel across the bands' seams, a
// change asked for while the bands are being taken takes them all again, and
// a source of few rows is one grab.
TEST_F(StillLayerTest, ALargeSourceIsTakenInBandsOverFramesAndJoinedWithoutSeams)
{
    StillLayer::setFrameBudget(0);
    window->resize(600, 700);
    load(largeSource);
    auto* big = find<QQuickItem>(QStringLiteral("big"));
    auto* bigStill = find<StillLayer>(QStringLiteral("big_still"));
    ASSERT_TRUE(big && bigStill);
    const int rows = StillLayer::partRows(600);
    ASSERT_LT(rows, 700);
    constexpr int fewest = 32;
    const int first = 1 + (700 - rows + fewest - 1) / fewest;
    const int again = (700 + fewest - 1) / fewest;

    // What the image must show: the source taken whole, on the first frame, as a source of few rows is.
    const QSharedPointer<QQuickItemGrabResult> grab = big->grabToImage();
    ASSERT_TRUE(grab);
    QImage whole;
    QObject::connect(grab.data(), &QQuickItemGrabResult::ready, [&] { whole = grab->image(); });
    frame();
    ASSERT_FALSE(whole.isNull());
    int frames = 1;
    while (!bigStill->isDrawn() && frames < 40) {
        EXPECT_TRUE(big->isVisible()) << "the source shows while its bands are taken";
        EXPECT_TRUE(bigStill->isTaking());
        frame();
        ++frames;
    }
    ASSERT_TRUE(bigStill->isDrawn());
    EXPECT_EQ(bigStill->partCount(), first) << "a fifth of a screen, then the fewest rows a band a frame";
    EXPECT_GE(frames, first);
    EXPECT_EQ(bigStill->rasterCount(), 1);
    EXPECT_FALSE(big->isVisible());
    const QImage joined = window->grabWindow().copy(0, 0, 600, 700).convertToFormat(whole.format());
    // A band's gradient may round a shade or two apart from the whole's, as its rows are rendered at another offset.
    EXPECT_LE(levelsApart(joined, whole), 2) << "the joined bands are the source as one grab of it shows it, at the seams too";

    // Both ends change once the first band of the next image is in: every band is taken again.
    bigStill->redraw();
    for (int i = 0; i < 10 && bigStill->partCount() < first + 1; ++i)
        frame();
    ASSERT_EQ(bigStill->partCount(), first + 1);
    ASSERT_FALSE(bigStill->isDrawn());
    find<QQuickItem>(QStringLiteral("top"))->setProperty("color", QColor(Qt::red));
    find<QQuickItem>(QStringLiteral("bottom"))->setProperty("color", QColor(Qt::red));
    bigStill->redraw();
    ASSERT_TRUE(framesUntilDrawn(bigStill));
    EXPECT_EQ(bigStill->partCount(), first + 1 + again) << "the band taken before the change, then all of them";
    EXPECT_EQ(bigStill->rasterCount(), 2);
    EXPECT_EQ(shown({50, 50}), QColor(Qt::red)) << "the first band taken again";
    EXPECT_EQ(shown({500, 665}), QColor(Qt::red));

    // A source of few rows is one grab.
    big->setHeight(rows);
    ASSERT_TRUE(framesUntilDrawn(bigStill));
    EXPECT_EQ(bigStill->partCount(), first + again + 2);
    EXPECT_EQ(shown({50, 50}), QColor(Qt::red));
}

// A band is asked between frames, never while one is drawn, so the event loop
// has its turn between the frames that take them; what renders it stands
// beside the window, so no frame paints the screen again under it. With a
// budget its bands fit, the second band takes the rest, and the next image,
// known to fit whole, is one grab on one frame.
TEST_F(StillLayerTest, ALargeSourcesBandsAreAskedBetweenFramesBesideTheWindowAndAsTallAsTheBudgetAllows)
{
    StillLayer::setFrameBudget(1e9);
    window->resize(600, 700);
    load(largeSource);
    auto* bigStill = find<StillLayer>(QStringLiteral("big_still"));
    ASSERT_TRUE(bigStill);
    QList<QQuickItem*> asFrameBegan;
    QStringList askedInFrames;
    int parts = 0;
    // Connected before the layer's own, so it sees what stood as the frame began.
    QObject::connect(window.get(), &QQuickWindow::afterAnimating, [&] { asFrameBegan = bigStill->childItems(); });
    QObject::connect(window.get(), &QQuickWindow::afterRendering, [&] {
        const QList<QQuickItem*> now = bigStill->childItems();
        for (QQuickItem* part : now) {
            if (!asFrameBegan.contains(part))
                askedInFrames << QStringLiteral("a band asked during a frame");
            const QRectF at = part->mapRectToScene(QRectF(QPointF(), part->size()));
            if (at.intersects(QRectF(QPointF(), window->size())))
                askedInFrames << QStringLiteral("a band rendered over the window at %1").arg(at.x());
        }
        parts += static_cast<int>(now.size());
    });
    ASSERT_TRUE(framesUntilDrawn(bigStill));
    EXPECT_GT(parts, 0);
    EXPECT_EQ(askedInFrames, QStringList());
    EXPECT_EQ(bigStill->partCount(), 2) << "a fifth of a screen, then the rest within the budget";

    int frames = 0;
    bigStill->redraw();
    for (; frames < 10 && !bigStill->isDrawn(); ++frames)
        frame();
    EXPECT_EQ(bigStill->partCount(), 3) << "known to fit, taken whole";
    EXPECT_LE(frames, 2);
}

namespace {
/// Layers of plain sources side by side, each `costs[i]` milliseconds to take at a thousandth of a
/// millisecond a pixel, 100 rows tall; a source at `beside` stands beside the window, and one faded
/// out at opacity 0: neither is seen.
QByteArray layersCosting(const std::vector<int>& costs, int beside = -1, int faded = -1)
{
    QByteArray qml = "import QtQuick\nimport Halvex.Engine\nItem { width: 600; height: 200\n";
    int x = 0;
    for (std::size_t i = 0; i < costs.size(); ++i) {
        const int width = costs[i] * 10;
        const int at = int(i) == beside ? -1800 : x;
        qml += QStringLiteral("  Item { opacity: %4\n    Rectangle { id: s%1; x: %2; width: %3; height: 100; color: \"red\" }\n"
                              "    StillLayer { objectName: \"l%1\"; anchors.fill: s%1; source: s%1 } }\n")
                   .arg(i).arg(at).arg(width).arg(int(i) == faded ? 0 : 1)
                   .toUtf8();
        x += width;
    }
    return qml + "}";
}
}  // namespace

class StillLayerBudgetTest : public StillLayerTest {
protected:
    void TearDown() override
    {
        StillLayer::setPixelCost(0);
        StillLayerTest::TearDown();
    }
    /// How many frames each of `count` layers waited for room in the budget before its image was taken.
    std::vector<int> framesWaited(int count)
    {
        std::vector<StillLayer*> layers;
        for (int i = 0; i < count; ++i)
            layers.push_back(find<StillLayer>(QStringLiteral("l%1").arg(i)));
        for (int frames = 0; frames < 40 && std::any_of(layers.begin(), layers.end(), [](auto* l) { return !l->isDrawn(); }); ++frames)
            frame();
        std::vector<int> waited;
        for (const StillLayer* layer : layers)
            waited.push_back(layer->isDrawn() ? layer->framesWaited() : -1);
        return waited;
    }
};

// Every layer of a window spends one frame's budget: layers due together take
// what fits on a frame and the rest on the frames after, in the order they
// asked; a take dearer than the whole budget comes on a frame of its own.
TEST_F(StillLayerBudgetTest, LayersDueOnOneFrameShareItsBudgetAndTakeWhatPassesItOnTheNextFrames)
{
    StillLayer::setPixelCost(0.001);
    struct Case {
        std::vector<int> costs;
        std::vector<int> frames;
    };
    for (const auto& [costs, frames] : {Case{{4, 4}, {0, 1}}, Case{{2, 2, 2}, {0, 0, 0}}, Case{{4, 1, 4, 3}, {0, 0, 1, 2}},
                                        Case{{9, 2}, {0, 1}}, Case{{5, 5, 5}, {0, 1, 2}}}) {
        load(layersCosting(costs));
        EXPECT_EQ(framesWaited(int(costs.size())), frames) << ::testing::PrintToString(costs) << " ms against 6";
    }
}

// A layer on screen goes first; one beside the window (a table made ahead) or
// wholly faded waits for what is left, however early it asked.
TEST_F(StillLayerBudgetTest, ALayerOnScreenTakesBeforeOnesStandingUnseen)
{
    StillLayer::setPixelCost(0.001);
    load(layersCosting({4, 4, 4}, 0, 1));
    EXPECT_EQ(framesWaited(3), (std::vector<int>{1, 2, 0}));
}

// A large source taken in bands beside the window, each band a frame's whole
// budget, yields a frame to a layer on screen that waits: the band rendered
// last is copied out on that frame, and the bands that follow still join into
// the source as one grab of it shows it.
TEST_F(StillLayerBudgetTest, ALayerOnScreenIsNeverStarvedByTheBandsOfOneStandingUnseen)
{
    StillLayer::setPixelCost(0.001);
    window->resize(600, 700);
    load("import QtQuick\nimport Halvex.Engine\nItem { width: 600; height: 700\n"
         "  Item { id: big; objectName: \"big\"; x: -1900; width: 600; height: 700\n"
         "    Rectangle { anchors.fill: parent\n"
         "      gradient: Gradient { GradientStop { position: 0; color: \"navy\" } GradientStop { position: 1; color: \"orange\" } } }\n"
         "    Rectangle { x: 200; y: 250; width: 200; height: 200; color: \"white\" } }\n"
         "  StillLayer { objectName: \"big_still\"; anchors.fill: big; source: big }\n"
         "  Rectangle { id: small; objectName: \"small\"; width: 40; height: 100; color: \"red\" }\n"
         "  StillLayer { objectName: \"l0\"; anchors.fill: small; source: small; holdsLast: true } }");
    auto* big = find<QQuickItem>(QStringLiteral("big"));
    auto* bigStill = find<StillLayer>(QStringLiteral("big_still"));
    auto* small = find<QQuickItem>(QStringLiteral("small"));
    auto* smallStill = find<StillLayer>(QStringLiteral("l0"));
    ASSERT_TRUE(big && bigStill && small && smallStill);
    ASSERT_TRUE(framesUntilDrawn(smallStill));
    for (int i = 0; i < 10 && bigStill->partCount() < 3; ++i)
        frame();
    ASSERT_GE(bigStill->partCount(), 3);
    ASSERT_FALSE(bigStill->isDrawn());

    small->setProperty("color", QColor(Qt::blue));
    smallStill->redraw();
    int frames = 0;
    for (; frames < 10 && smallStill->rasterCount() < 2; ++frames)
        frame();
    EXPECT_EQ(smallStill->rasterCount(), 2);
    EXPECT_LE(smallStill->framesWaited(), 1) << "at most a frame a band had booked, then its own";
    EXPECT_LE(frames, 3);
    EXPECT_FALSE(bigStill->isDrawn()) << "the bands still being taken";
    EXPECT_EQ(shown({20, 50}), QColor(Qt::blue));

    ASSERT_TRUE(framesUntilDrawn(bigStill));
    // Brought into the window, its image shows the source as one grab of it does.
    big->setX(0);
    smallStill->setVisible(false);
    small->setVisible(false);
    const QImage joined = window->grabWindow().copy(0, 0, 600, 700);
    bigStill->setVisible(false);
    big->setVisible(true);
    const QImage whole = window->grabWindow().copy(0, 0, 600, 700).convertToFormat(joined.format());
    EXPECT_LE(levelsApart(joined, whole), 2);
}
