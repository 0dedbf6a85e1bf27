/*
 * Loads Picture items into a window and reads back its pixels, and drives PictureCache on its own,
 * to pin down what is shown, when it appears and how many rasters it costs. On screen the usual
 * path is: a scene is loaded, its picture asks the shared cache for a raster, settle() waits for
 * the work under way, and the next grabbed frame shows the result. The shared cache and its
 * renders() count live on from test to test, so those tests compare with a count taken beforehand.
 * Tests of the cache alone build their own, several with a budget of a few small rasters, so that
 * what is kept or dropped can be worked out by hand.
 */
#include "SceneFixture.h"
#include "scenes/SceneManager.h"
#include "widgets/Picture.h"
#include "widgets/PictureCache.h"

#include <QFile>
#include <QPainter>
#include <QTemporaryDir>
#include <gtest/gtest.h>

using namespace std::chrono_literals;

namespace {
/// A square SVG of one colour at `path`.
void writeSvg(const QString& path, const char* fill)
{
    // Truncate lets a test write new content over an existing path. A failed ASSERT here returns
    // from this helper only and the calling test runs on. The file is flushed and closed as it
    // goes out of scope, so it can be read as soon as the call returns.
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    file.write(QByteArray(R"(<svg xmlns="http://www.w3.org/2000/svg" width="10" height="10">)")
               + R"(<rect width="10" height="10" fill=")" + fill + R"("/></svg>)");
}

// Equal within 2 levels per channel, which absorbs the rounding of tints and blends. Alpha is not
// compared.
bool near(QColor got, QColor expected)
{
    return std::abs(got.red() - expected.red()) <= 2 && std::abs(got.green() - expected.green()) <= 2
           && std::abs(got.blue() - expected.blue()) <= 2;
}

class PictureTest : public SceneFixture {
protected:
    void SetUp() override
    {
        // Black is what a pixel reads as when nothing is drawn over it, so the art and the
        // expected colours are chosen to stand out from it.
        window->setColor(Qt::black);
        writeSvg(dir.filePath("white.svg"), "#ffffff");
        // The bitmap is much smaller than the pictures that show it. Being one flat colour, it
        // looks the same at any scale.
        QImage white(4, 4, QImage::Format_ARGB32);
        white.fill(Qt::white);
        ASSERT_TRUE(white.save(dir.filePath("white.png")));
    }
    /// A 100×100 picture at the window's corner, as a scene writes it.
    Picture* picture(const QString& properties)
    {
        // The previous case's scene is hidden first, or its pixels could be taken for the new
        // picture's wherever that one leaves the window clear.
        if (m_shown)
            m_shown->setVisible(false);
        // The properties are pasted into the QML as they are, so they must be valid QML, separated
        // by semicolons. The item has the name "p", which is how it is found again below.
        m_shown = load(QStringLiteral("import QtQuick\nimport Halvex.Engine\nItem { Picture { objectName: \"p\"; "
                            "width: 100; height: 100; %1 } }")
                 .arg(properties)
                 .toUtf8());
        return find<Picture>(QStringLiteral("p"));
    }
    // A picture's source is given as a file URL, whereas the tests that call PictureCache directly
    // pass plain paths.
    QString art(const char* name) const { return QUrl::fromLocalFile(dir.filePath(QLatin1String(name))).toString(); }
    // Each call renders a fresh frame and does not reread the last one, so two calls either side
    // of settle() can differ.
    QColor shown(QPoint at) { return window->grabWindow().pixelColor(at); }

    // Every test gets its own directory and thus new paths, so a raster left in the shared cache
    // by one test cannot answer for the art of another.
    QTemporaryDir dir;

private:
    // Root of the scene that picture() loaded last, null until its first call.
    QQuickItem* m_shown = nullptr;
};
}  // namespace

TEST_F(PictureTest, ArtNotYetRasterisedShowsNothingThenAppearsWhole)
{
    writeSvg(dir.filePath("red.svg"), "#ff0000");
    Picture* red = picture(QStringLiteral("source: \"%1\"").arg(art("red.svg")));
    // Loaded and ready are two stages: the file has been read at this point, which is enough for
    // the implicit size, while readiness waits for the raster.
    ASSERT_TRUE(red && red->isLoaded());
    EXPECT_EQ(red->implicitWidth(), 10) << "the size the file declares, read before any raster";
    EXPECT_FALSE(red->isReady());
    EXPECT_EQ(shown({50, 50}), QColor(Qt::black)) << "nothing, not a grey box, while the raster is made";

    ASSERT_TRUE(PictureCache::shared().settle(5s));
    EXPECT_EQ(shown({50, 50}), QColor(Qt::red)) << "the frame after it is made";
    EXPECT_TRUE(red->isReady());

    // Resized, it keeps its image until the raster of the new size is made.
    red->setSize({60, 60});
    // No settle() has run since the resize, so this red can only come from the image of the old
    // size.
    EXPECT_EQ(shown({30, 30}), QColor(Qt::red));
    ASSERT_TRUE(PictureCache::shared().settle(5s));
    EXPECT_EQ(shown({30, 30}), QColor(Qt::red));
    // This point lay inside the picture at 100×100 and lies outside it at 60×60, so black here
    // shows that the old extent is no longer drawn.
    EXPECT_EQ(shown({80, 80}), QColor(Qt::black));
}

TEST_F(PictureTest, HiddenArtIsAskedForOnlyOnceItComesIntoSight)
{
    writeSvg(dir.filePath("hidden.svg"), "#0000ff");
    PictureCache& cache = PictureCache::shared();
    struct Case {
        const char* what;
        // Also the object name of the item that is made visible again later in the case.
        const char* hiddenBy;  // the item that hides the picture
    } cases[] = {{"hidden itself", "p"}, {"hidden with its panel", "panel"}};
    for (const Case& c : cases) {
        // The side is 40 plus the case's index, so 40 and then 41. Both cases use the same file
        // and rasters are kept by size; with equal sides the second case would find the first
        // one's raster and its count would not rise.
        load(QStringLiteral("import QtQuick\nimport Halvex.Engine\nItem { Item { objectName: \"panel\"; visible: %1\n"
                            "Picture { objectName: \"p\"; width: %3; height: %3; visible: %2; source: \"%4\" } } }")
                 .arg(QLatin1String(c.hiddenBy) == QLatin1String("panel") ? "false" : "true",
                      QLatin1String(c.hiddenBy) == QLatin1String("p") ? "false" : "true")
                 .arg(40 + int(&c - cases))
                 .arg(art("hidden.svg"))
                 .toUtf8());
        auto* hider = find<QQuickItem>(QLatin1String(c.hiddenBy));
        ASSERT_TRUE(hider) << c.what;
        // Taken before the first grab, so that a raster asked for by a hidden picture would be
        // counted.
        const int before = cache.renders();
        EXPECT_EQ(shown({10, 10}), QColor(Qt::black)) << c.what;
        ASSERT_TRUE(cache.settle(5s));
        EXPECT_EQ(cache.renders(), before) << c.what << ": no raster for what nobody sees";

        hider->setVisible(true);
        // The frame that follows the change is still black, because the raster has only been asked
        // for and settle() has not yet waited for it.
        EXPECT_EQ(shown({10, 10}), QColor(Qt::black)) << c.what << ": asked as it is shown";
        ASSERT_TRUE(cache.settle(5s));
        EXPECT_EQ(shown({10, 10}), QColor(Qt::blue)) << c.what;
        EXPECT_EQ(cache.renders(), before + 1) << c.what;
    }
}

TEST_F(PictureTest, TintStateColourAlphaAndFillsShapeWhatIsShown)
{
    // One way of setting up a picture and one pixel to read from it. Where an effect has an edge,
    // a pair of rows probes both sides of it, so that drawing everything or nothing fails one of
    // the two.
    struct Case {
        const char* what;
        QString properties;
        // Within the 100×100 picture. With radius 30 the corner's circle is centred on (30, 30);
        // the pixel at (1, 1) is about 40 away from it, so it is cut.
        QPoint at;
        // Tint and state colour multiply: red 255 × 128 / 255 = 128, with green and blue 0. White
        // at alpha 128 over the black window gives 128 in each channel. A shape with neither art
        // nor colour is expected to be white.
        QColor expected;
    } cases[] = {
        {"svg as drawn", QStringLiteral("source: \"%1\"").arg(art("white.svg")), {50, 50}, Qt::white},
        {"tinted", QStringLiteral("source: \"%1\"; color: \"#ff0000\"").arg(art("white.svg")), {50, 50}, QColor(255, 0, 0)},
        {"tint times state", QStringLiteral("source: \"%1\"; color: \"#ff0000\"; stateColor: \"#808080\"").arg(art("white.png")),
         {50, 50}, QColor(128, 0, 0)},
        {"half transparent", QStringLiteral("source: \"%1\"; color: \"#80ffffff\"").arg(art("white.png")), {50, 50},
         QColor(128, 128, 128)},
        {"transparent", QStringLiteral("source: \"%1\"; color: \"#00ffffff\"").arg(art("white.svg")), {50, 50}, Qt::black},
        {"shape of no art", QStringLiteral("color: \"#00ff00\""), {50, 50}, QColor(0, 255, 0)},
        {"rounded shape, corner cut", QStringLiteral("color: \"#00ff00\"; radius: 30"), {1, 1}, Qt::black},
        {"rounded shape, inside", QStringLiteral("color: \"#00ff00\"; radius: 30"), {50, 50}, QColor(0, 255, 0)},
        {"bar filled from the left, shown",
         QStringLiteral("source: \"%1\"; fillMethod: Picture.Horizontal; fillAmount: 0.5").arg(art("white.svg")), {25, 50}, Qt::white},
        {"bar filled from the left, hidden",
         QStringLiteral("source: \"%1\"; fillMethod: Picture.Horizontal; fillAmount: 0.5").arg(art("white.svg")), {75, 50}, Qt::black},
        {"bar filled from the bottom, hidden", QStringLiteral("fillMethod: Picture.Vertical; fillAmount: 0.5"), {50, 25}, Qt::black},
        {"bar filled from the bottom, shown", QStringLiteral("fillMethod: Picture.Vertical; fillAmount: 0.5"), {50, 75}, Qt::white},
        // A clockwise quarter from 12 o'clock covers the top right.
        {"ring, swept", QStringLiteral("source: \"%1\"; fillMethod: Picture.Radial; fillOrigin: Picture.Top; fillAmount: 0.25").arg(art("white.svg")),
         {75, 25}, Qt::white},
        {"ring, not yet swept", QStringLiteral("source: \"%1\"; fillMethod: Picture.Radial; fillOrigin: Picture.Top; fillAmount: 0.25").arg(art("white.svg")),
         {25, 25}, Qt::black},
        // The other way round from 12, a quarter covers the top left; three quarters from 3 o'clock leave the top right.
        {"ring, counter-clockwise",
         QStringLiteral("source: \"%1\"; fillMethod: Picture.Radial; fillOrigin: Picture.Top; fillClockwise: false; fillAmount: 0.25")
             .arg(art("white.svg")),
         {25, 25}, Qt::white},
        {"ring, counter-clockwise, not yet swept",
         QStringLiteral("source: \"%1\"; fillMethod: Picture.Radial; fillOrigin: Picture.Top; fillClockwise: false; fillAmount: 0.25")
             .arg(art("white.svg")),
         {75, 25}, Qt::black},
        {"ring, three quarters from the right, swept",
         QStringLiteral("source: \"%1\"; fillMethod: Picture.Radial; fillOrigin: Picture.Right; fillAmount: 0.75").arg(art("white.svg")),
         {25, 25}, Qt::white},
        {"ring, three quarters from the right, not yet swept",
         QStringLiteral("source: \"%1\"; fillMethod: Picture.Radial; fillOrigin: Picture.Right; fillAmount: 0.75").arg(art("white.svg")),
         {75, 25}, Qt::black},
    };
    for (const Case& c : cases) {
        Picture* shape = picture(c.properties);
        ASSERT_TRUE(shape) << c.what;
        // The art has to be made before the grab, or every row that expects a colour from it would
        // read black.
        ASSERT_TRUE(PictureCache::shared().settle(5s));
        EXPECT_TRUE(near(shown(c.at), c.expected)) << c.what << ": " << shown(c.at).name().toStdString();
        // Painted outside the window, it looks as its texture does.
        QImage canvas(100, 100, QImage::Format_ARGB32_Premultiplied);
        // Black like the window, so that the translucent and cut rows have the same expected
        // colour on the canvas as on screen.
        canvas.fill(Qt::black);
        QPainter painter(&canvas);
        // paint() draws through a QPainter and not the scene graph, so this checks that both ways
        // of drawing agree on tint, radius and fill.
        shape->paint(&painter);
        painter.end();
        EXPECT_TRUE(near(canvas.pixelColor(c.at), c.expected)) << c.what << " painted: " << canvas.pixelColor(c.at).name().toStdString();
    }
}

TEST_F(PictureTest, ARingStandingOffWholePixelsIsDrawnOnThemAndWholeAcrossItsBands)
{
    // A ring taller than a band, in a holder half a pixel off and a quarter down: its raster lands at (11, 20).
    load(QStringLiteral("import QtQuick\nimport Halvex.Engine\nItem { Item { x: 10.5; y: 20.25; Picture { objectName: \"ring\"; "
                        "width: 130; height: 130; source: \"%1\"; fillMethod: Picture.Radial; fillOrigin: Picture.Top; "
                        "fillAmount: 0.5 } } }")
             .arg(art("white.svg"))
             .toUtf8());
    auto* ring = find<Picture>(QStringLiteral("ring"));
    ASSERT_TRUE(ring);
    ASSERT_TRUE(PictureCache::shared().settle(5s));
    // One frame serves all the probes below. They compare exactly, without the tolerance of
    // near(), since a slight blend at an edge is just what they look for. The ring covers columns
    // 11 to 140 and rows 20 to 149. Half a turn from the top fills the part right of its middle at
    // 76, so 100 and 140 are white, 30 is not swept and 141 is outside.
    const QImage frame = window->grabWindow();
    // Its edge columns and rows are whole, not blended with the felt, and no row is lost where bands meet.
    for (const int y : {20, 63, 83, 84, 85, 147, 149})
        for (const auto& [x, colour] : {std::pair{140, QColor(Qt::white)}, {141, QColor(Qt::black)}, {100, QColor(Qt::white)},
                                        {30, QColor(Qt::black)}})
            EXPECT_EQ(frame.pixelColor(x, y), colour) << x << "," << y;
    // Both columns are in the swept half, so black in rows 19 and 150 means that the ring ends
    // there and not that the sweep leaves them out.
    for (const int x : {80, 139}) {
        EXPECT_EQ(frame.pixelColor(x, 19), QColor(Qt::black)) << x;
        EXPECT_EQ(frame.pixelColor(x, 150), QColor(Qt::black)) << x;
    }
    // Filled, it is one draw again: no band of the cut stays behind.
    ring->setFillAmount(1);
    // Column 30 was black in the unswept half a moment ago, so white here shows that the change of
    // fill reached the next frame.
    const QImage filled = window->grabWindow();
    for (const int y : {25, 100, 145})
        EXPECT_TRUE(near(filled.pixelColor(30, y), Qt::white)) << y;
}

TEST_F(PictureTest, RastersAreKeptByArtAndSizeWhateverTheTintAndOutliveTheirScene)
{
    writeSvg(dir.filePath("bar.svg"), "#ffffff");
    const QString bar = art("bar.svg");
    // Returns the scene's URL for registration. It checks with EXPECT because gtest's ASSERT
    // macros can only be used in functions that return void. The file is closed when the lambda
    // returns, before any scene is loaded from it.
    auto writeScene = [&](const char* name, int rows, int size) {
        QFile file(dir.filePath(QLatin1String(name)));
        EXPECT_TRUE(file.open(QIODevice::WriteOnly));
        // Even rows are blue and odd rows red, so neighbours share the art and its size but not
        // the tint.
        file.write(QStringLiteral("import QtQuick\nimport Halvex.Engine\nColumn { Repeater { model: %1; Picture { "
                                  "width: %2; height: %2; source: \"%3\"; color: index % 2 ? \"red\" : \"blue\" } } }")
                       .arg(rows)
                       .arg(size)
                       .arg(bar)
                       .toUtf8());
        return QUrl::fromLocalFile(file.fileName());
    };
    SceneManager scenes(*engine, window->contentItem());
    scenes.registerScene(QStringLiteral("lobby"), writeScene("lobby.qml", 20, 20));
    scenes.registerScene(QStringLiteral("table"), writeScene("table.qml", 4, 20));
    scenes.registerScene(QStringLiteral("rankings"), writeScene("rankings.qml", 4, 16));
    PictureCache& cache = PictureCache::shared();
    const int before = cache.renders();
    // Loads a registered scene and returns the rasters made since the start of the test, not since
    // the previous scene. The expected values 1, 1 and 2 therefore mean one new raster, none, and
    // one more. No settle() is called: the rasters are expected to be made by the time the scene
    // is up and the two steps are taken.
    auto show = [&](const char* name) {
        const SceneOperation operation = scenes.loadScene(QString::fromLatin1(name));
        EXPECT_TRUE(driver->runUntil([&] { return operation.isDone(); }, 2s)) << name;
        step(2);
        return cache.renders() - before;
    };

    EXPECT_EQ(show("lobby"), 1) << "twenty rows, two tints: one raster of the art at its size";
    // The first row is 20 high, so this pixel belongs to index 0, which is blue.
    const QColor blue = window->grabWindow().pixelColor(10, 10);
    EXPECT_TRUE(near(blue, Qt::blue)) << blue.name().toStdString();
    EXPECT_EQ(show("table"), 1) << "the next scene finds the raster kept";
    EXPECT_EQ(show("rankings"), 2) << "another size is another raster";
}

TEST_F(PictureTest, ArtOfAGoneSceneIsDroppedAfterTheNextFramePastTheSpareBudgetAndShownArtStays)
{
    // Each of these is larger than the spare budget by itself.
    writeSvg(dir.filePath("gone.svg"), "#00ff00");
    PictureCache& cache = PictureCache::shared();
    // Replaces what is on screen with one large picture and returns the colour at its middle. At
    // 800×800 and 4 bytes a pixel a raster takes 2,560,000 bytes.
    const auto scene = [&](const char* name) {
        load(QStringLiteral("import QtQuick\nimport Halvex.Engine\nItem { Picture { width: 800; height: 800; source: \"%1\" } }")
                 .arg(art(name))
                 .toUtf8());
        EXPECT_TRUE(cache.settle(5s)) << name;
        return shown({400, 400});
    };
    const auto framed = [&] {
        shown({0, 0});  // the frame lets go of the textures of what left it
        // The signal is sent by hand as the cue that a frame is finished. Handlers that were
        // queued for it run only in processEvents(), so the trim cannot be relied on before that
        // call.
        emit window->frameSwapped();
        QCoreApplication::processEvents();
    };

    EXPECT_EQ(scene("white.svg"), QColor(Qt::white));
    int before = cache.renders();
    // No framed() comes between these two scenes, so the raster is still there for the second one
    // although the first scene has gone.
    EXPECT_EQ(scene("white.svg"), QColor(Qt::white));
    EXPECT_EQ(cache.renders(), before) << "kept through a scene change";

    EXPECT_EQ(scene("gone.svg"), QColor(Qt::green));
    framed();
    EXPECT_EQ(scene("white.svg"), QColor(Qt::white));
    // One raster for gone.svg and one for white.svg, which was dropped by framed() while the other
    // was on screen and had to be made again.
    EXPECT_EQ(cache.renders(), before + 2) << "the scene that went took its art along";
    before = cache.renders();
    framed();
    EXPECT_EQ(scene("white.svg"), QColor(Qt::white));
    EXPECT_EQ(cache.renders(), before) << "art on screen is never spare";
}

TEST(PictureCache, SpareArtStaysWithinItsBudgetTheLeastRecentlyUsedGoingFirst)
{
    QTemporaryDir dir;
    for (const char* name : {"held.svg", "old.svg", "recent.svg", "ahead.svg", "tinted.svg"})
        writeSvg(dir.filePath(name), "#ffffff");
    const QSize size(10, 10);
    // Bytes of a 10×10 raster at 4 bytes a pixel: 400.
    const qsizetype one = 10 * 10 * 4;
    // The first budget is for everything kept and has room for a hundred rasters, so it never
    // decides here. The second is for spares and holds just one.
    PictureCache cache(100 * one, one);
    const auto path = [&](const char* name) { return dir.filePath(QLatin1String(name)); };
    // Returns 0 when the raster was kept and 1 when it had to be made. Asking also puts a missing
    // raster back and marks it as used, so each name is asked about once after the trim.
    const auto rendersFor = [&](const char* name) {
        const int before = cache.renders();
        EXPECT_FALSE(cache.image(path(name), size).isNull()) << name;
        return cache.renders() - before;
    };

    // The local copy matters: it shares the raster's data, which keeps it in use through the trim.
    // The results for old.svg and recent.svg are discarded, so those two become spare.
    const QImage held = cache.image(path("held.svg"), size);
    const QImage tint = cache.image(path("tinted.svg"), size, Qt::red);  // its untinted raster is spare
    cache.image(path("old.svg"), size);
    cache.image(path("recent.svg"), size);
    // Unlike image(), request() does not wait: it returns a null image while the raster is being
    // made. No picture is named as the asker here.
    EXPECT_TRUE(cache.request(path("ahead.svg"), size, Qt::white, nullptr).isNull());
    ASSERT_TRUE(cache.settle(10s));
    // The spares in order of use are the untinted tinted.svg, old.svg and recent.svg, 1200 bytes
    // against a budget of 400. Dropping the first two leaves exactly 400.
    cache.trimSpares();

    EXPECT_EQ(rendersFor("held.svg"), 0) << "held by whoever asked";
    EXPECT_EQ(rendersFor("ahead.svg"), 0) << "made ahead, not yet shown";
    EXPECT_EQ(rendersFor("recent.svg"), 0);
    EXPECT_EQ(rendersFor("old.svg"), 1) << "three spares, room for one: the two oldest go";
    EXPECT_EQ(rendersFor("tinted.svg"), 1);
    // An equal cacheKey means the very same image data and not a new raster that happens to look
    // alike.
    EXPECT_EQ(cache.image(path("tinted.svg"), size, Qt::red).cacheKey(), tint.cacheKey()) << "the tint is held";
}

TEST(PictureCache, ArtMadeAheadThatEveryPictureGaveUpIsSpare)
{
    QTemporaryDir dir;
    for (const char* name : {"early.svg", "late.svg", "shared.svg", "wanted.svg"})
        writeSvg(dir.filePath(name), "#ffffff");
    const QSize size(10, 10);
    // With a spare budget of 0, a trim drops every raster that counts as spare, so whatever
    // survives it is still wanted by someone.
    PictureCache cache(100 * 10 * 10 * 4, 0);
    const auto path = [&](const char* name) { return dir.filePath(QLatin1String(name)); };
    const auto rendersFor = [&](const char* name) {
        const int before = cache.renders();
        EXPECT_FALSE(cache.image(path(name), size).isNull()) << name;
        return cache.renders() - before;
    };
    // These items serve only to tell the askers apart; they are never put in a window.
    QQuickItem first, second, third;

    // Given up while it was being made, and once it was made; a raster two pictures asked for is
    // still wanted by the one that did not give it up.
    EXPECT_TRUE(cache.request(path("early.svg"), size, Qt::white, &first).isNull());
    // Given up before settle(), so the raster may still be in the making. It has to count as spare
    // once it is done.
    cache.abandon(path("early.svg"), size, &first, nullptr);
    EXPECT_TRUE(cache.request(path("late.svg"), size, Qt::white, &first).isNull());
    EXPECT_TRUE(cache.request(path("shared.svg"), size, Qt::white, &first).isNull());
    EXPECT_TRUE(cache.request(path("shared.svg"), size, Qt::white, &second).isNull());
    // The second item still wants this raster, so it must survive the trim although one of its
    // askers is gone.
    cache.abandon(path("shared.svg"), size, &first, nullptr);
    EXPECT_TRUE(cache.request(path("wanted.svg"), size, Qt::white, &third).isNull());
    ASSERT_TRUE(cache.settle(10s));
    // Given up after settle(), when the raster is already finished, which is the other moment at
    // which a picture can let go.
    cache.abandon(path("late.svg"), size, &first, nullptr);
    cache.trimSpares();

    EXPECT_EQ(rendersFor("wanted.svg"), 0) << "made ahead for a picture that has not shown it yet";
    EXPECT_EQ(rendersFor("shared.svg"), 0);
    EXPECT_EQ(rendersFor("early.svg"), 1);
    EXPECT_EQ(rendersFor("late.svg"), 1);
}

TEST(PictureCache, ATintMultipliesEachPixelsOwnShadeTranslucentOnesToo)
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("edges.svg"));
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    // A soft dark shadow, a half-clear highlight and an opaque grey, side by side.
    file.write(R"(<svg xmlns="http://www.w3.org/2000/svg" width="30" height="10">)"
               R"(<rect width="10" height="10" fill="#000000" fill-opacity="0.3"/>)"
               R"(<rect x="10" width="10" height="10" fill="#ffffff" fill-opacity="0.5"/>)"
               R"(<rect x="20" width="10" height="10" fill="#808080"/></svg>)");
    // Closed explicitly because the file object lives on to the end of the test, and the content
    // must be flushed before the cache reads it.
    file.close();
    PictureCache cache;
    // Asked for at the size the file declares, so the three squares stay 10 pixels wide and their
    // middles are at x = 5, 15 and 25. Its alpha is the reference for every tint.
    const QImage art = cache.image(path, {30, 10});
    struct Case {
        const char* what;
        QColor tint;
        QPoint at;
        // Opacity 0.3 is 76.5 of 255, taken as 77, and 0.5 is taken as 128. For the opaque grey
        // under (255, 128, 0): 128 × 255 / 255 = 128, 128 × 128 / 255 = 64, and 0.
        QColor expected;  // unpremultiplied
    } cases[] = {
        {"a dark shadow stays dark under a light tint", QColor(255, 220, 160), {5, 5}, QColor(0, 0, 0, 77)},
        {"and under red", Qt::red, {5, 5}, QColor(0, 0, 0, 77)},
        {"a half-clear white takes the tint", Qt::red, {15, 5}, QColor(255, 0, 0, 128)},
        {"greyed", QColor(128, 128, 128), {15, 5}, QColor(128, 128, 128, 128)},
        {"an opaque grey times the tint", QColor(255, 128, 0), {25, 5}, QColor(128, 64, 0)},
    };
    for (const Case& c : cases) {
        const QColor got = cache.image(path, {30, 10}, c.tint).pixelColor(c.at);
        EXPECT_NEAR(got.alpha(), c.expected.alpha(), 1) << c.what << ": the alpha is the art's";
        // No tolerance here: a tint must leave the alpha exactly as it is in the untinted raster.
        EXPECT_NEAR(got.alpha(), art.pixelColor(c.at).alpha(), 0) << c.what;
        for (const auto& [channel, wanted] : {std::pair{got.red(), c.expected.red()}, {got.green(), c.expected.green()},
                                              {got.blue(), c.expected.blue()}})
            EXPECT_NEAR(channel, wanted, 3) << c.what << ": " << got.name(QColor::HexArgb).toStdString();
    }
}

TEST(PictureCache, KeepsTheMostRecentlyUsedWithinItsBudgetAndForgetsByPrefix)
{
    QTemporaryDir dir;
    for (const char* name : {"a.svg", "b.svg", "c.svg"})
        writeSvg(dir.filePath(name), "#ffffff");
    const QSize size(10, 10);
    const qsizetype one = 10 * 10 * 4;
    // 1000 bytes: two rasters of 400 fit and a third would make 1200.
    PictureCache cache(2 * one + one / 2);
    auto rendersFor = [&](const char* name) {
        const int before = cache.renders();
        EXPECT_FALSE(cache.image(dir.filePath(name), size).isNull()) << name;
        return cache.renders() - before;
    };

    EXPECT_EQ(rendersFor("a.svg"), 1);
    EXPECT_EQ(rendersFor("b.svg"), 1);
    // This hit is what makes b.svg the older of the two; without it a.svg would be the one to go
    // when c.svg arrives.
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
    // The file is already black at this point, so white shows that the cache answers from what it
    // kept and does not look at the file again.
    EXPECT_EQ(cache.image(dir.filePath("b.svg"), size).pixelColor(5, 5), QColor(Qt::white));
    // The trailing slash ends the prefix at the directory, so a sibling whose name merely starts
    // the same would not match.
    cache.forget(dir.path() + QLatin1Char('/'));
    EXPECT_EQ(cache.image(dir.filePath("b.svg"), size).pixelColor(5, 5), QColor(Qt::black));
    // A missing file is reported through a null image and a document that is not valid, so callers
    // have to check for both.
    EXPECT_TRUE(cache.image(dir.filePath("missing.svg"), size).isNull());
    EXPECT_FALSE(cache.document(dir.filePath("missing.svg")).valid);
}

TEST(PictureCache, ArtUnderWayIsKeptWhenAnotherBundleComesAndDroppedWhenItsOwnGoes)
{
    QTemporaryDir dir;
    writeSvg(dir.filePath("a.svg"), "#ffffff");
    PictureCache cache;
    // Large enough to be under way still when the forget comes.
    const QSize size(1500, 1500);
    const QString art = dir.filePath("a.svg");

    EXPECT_TRUE(cache.request(art, size, Qt::white, nullptr).isNull());
    // The art's path does not start with this prefix, so the raster under way must be neither
    // dropped nor started again.
    cache.forget(QStringLiteral(":/bundles/lobby/"));
    ASSERT_TRUE(cache.settle(10s));
    EXPECT_FALSE(cache.request(art, size, Qt::white, nullptr).isNull()) << "another bundle's forget keeps it";
    EXPECT_EQ(cache.renders(), 1);

    // A different size makes this a new raster and not a hit on the one kept above.
    const QSize other(1400, 1400);
    EXPECT_TRUE(cache.request(art, other, Qt::white, nullptr).isNull());
    cache.forget(dir.path() + QLatin1Char('/'));
    ASSERT_TRUE(cache.settle(10s));
    // settle() has finished, yet the answer is null again: the result of the forgotten request was
    // not kept, and this call starts a new one.
    EXPECT_TRUE(cache.request(art, other, Qt::white, nullptr).isNull()) << "its own is made afresh";
    ASSERT_TRUE(cache.settle(10s));
    // One raster at 1500 and two at 1400. The one dropped by forget() counts too, since renders()
    // counts the work done and not what was kept.
    EXPECT_EQ(cache.renders(), 3);
}
