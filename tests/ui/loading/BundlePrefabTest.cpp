/*
 * Checks the lobby's layered tiles and the emoticon controllers against the bundles they are
 * packed in, and how the tiles move. The fixture fetches the manifest, loads a bundle by name and
 * reads its files, while the tests parse the documents and look up each sprite they name. A loaded
 * tile is then run on the engine's clock to see its drum turn, stand still under a cover or a
 * leaving screen, and go on. Separate tests cover refused documents, the uniqueness of the first
 * tab's pictures and the shared store of turned images.
 */
#include "BundlePrefab.h"
#include "SceneFixture.h"
#include "TurnedRasters.h"
#include "UIAnimation.h"
#include "bundles/BundleLoader.h"
#include "bundles/LocalBundleFetcher.h"
#include "widgets/Picture.h"

#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <cmath>

namespace {
/// The game's own bundles, as the packer leaves them.
class PackedBundles : public SceneFixture {
protected:
    // Runs the engine for up to two seconds for the manifest and again for the bundle. A late or
    // empty manifest and a late bundle all give a null pointer, so callers assert the result
    // before they use it.
    ContentBundlePtr bundle(const QString& name)
    {
        auto manifest = loader.fetchManifest(life);
        driver->runUntil([&] { return manifest.isReady(); }, Seconds(2));
        // The order matters: value() is read only once isReady() has held.
        if (!manifest.isReady() || !manifest.value().manifest)
            return {};
        auto loaded = loader.load(life, *manifest.value().manifest, name);
        driver->runUntil([&] { return loaded.isReady(); }, Seconds(2));
        return loaded.isReady() ? loaded.value() : ContentBundlePtr{};
    }
    // The colon before the path makes it a Qt resource path, which is the form QFile opens. A file
    // that can't be opened yields an empty array, and the caller's checks on the content then
    // fail.
    QByteArray read(const QUrl& url)
    {
        QFile file(QLatin1Char(':') + url.path());
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }

    // Members are built from top to bottom and destroyed in reverse. The loader takes the fetcher,
    // its base and the cache path, so it has to follow both; life comes last and therefore ends
    // before the loader it was passed to.
    QTemporaryDir cache;
    LocalBundleFetcher fetcher{QStringLiteral(HALVEX_CONTENT_BUNDLES)};
    BundleLoader loader{engine->scheduler(), fetcher, fetcher.base(), cache.path()};
    Lifetime life;
};
}  // namespace

// A fault in the document itself refuses the whole parse, while a fault in a layer drops that
// layer and keeps the rest.
TEST(PrefabDocument, UnfitDocumentsAndLayersAreRefused)
{
    EXPECT_FALSE(PrefabDocument::parse("[]"));
    EXPECT_FALSE(PrefabDocument::parse(R"({"size": [0, 10], "layers": []})"));
    EXPECT_FALSE(PrefabDocument::parse(R"({"size": [1e9, 10]})"));
    // Each of the first four layers carries one fault: a path in the sprite name, a negative
    // width, a rect of three numbers and a period of zero. Only the fifth is left, with its
    // opacity of 2 cut to 1 and its pulse unchanged.
    const auto document = PrefabDocument::parse(R"({"size": [100, 50], "layers": [
        {"sprite": "../secret", "rect": [0, 0, 10, 10]},
        {"sprite": "coin", "rect": [0, 0, -10, 10]},
        {"sprite": "coin", "rect": [0, 0, 10]},
        {"sprite": "coin", "rect": [0, 0, 10, 10], "period": 0},
        {"sprite": "coin", "rect": [4, 6, 20, 30], "spin": 90, "pulse": 0.5, "opacity": 2}]})");
    ASSERT_TRUE(document);
    EXPECT_EQ(document->size, QSizeF(100, 50));
    ASSERT_EQ(document->layers.size(), 1);
    EXPECT_EQ(document->layers[0].rect, QRectF(4, 6, 20, 30));
    EXPECT_EQ(document->layers[0].opacity, 1);
    EXPECT_EQ(document->layers[0].pulse, 0.5);
}

TEST_F(PackedBundles, EveryGameHasTilesWhoseSpritesAreAllInTheirBundlesAndTheyMove)
{
    const ContentBundlePtr lobby = bundle(QStringLiteral("prefabs/lobby"));
    const ContentBundlePtr texture = bundle(QStringLiteral("prefabs/texture"));
    ASSERT_TRUE(lobby && texture);
    QFile table(QStringLiteral(HALVEX_SOURCE_DIR "/content/art/lobby/tiles.txt"));
    ASSERT_TRUE(table.open(QIODevice::ReadOnly));
    int tiles = 0;
    // A newline at the end of the table gives an empty last piece, which has to be skipped like
    // the comment lines. The id is the text before the first space.
    for (const QByteArray& line : table.readAll().split('\n')) {
        if (line.isEmpty() || line.startsWith('#'))
            continue;
        const QString id = QString::fromLatin1(line.split(' ').front());
        // The large tile and the small one of the rows, each with every sprite it names.
        for (const auto& [prefix, layers] : {std::pair{"Ani_lobby_big_", 6}, std::pair{"Ani_lobby_", 5}}) {
            const QString name = QString::fromLatin1(prefix) + id;
            const auto url = lobby->find(name, AssetKind::SceneObject);
            ASSERT_TRUE(url) << name.toStdString();
            // The URL was asserted just before, since dereferencing an empty result would end the
            // run instead of failing the test.
            const auto document = PrefabDocument::parse(read(*url));
            ASSERT_TRUE(document) << name.toStdString();
            EXPECT_EQ(document->layers.size(), layers) << name.toStdString();
            for (const PrefabLayer& layer : document->layers)
                EXPECT_TRUE(lobby->find(layer.sprite, AssetKind::Sprite)) << layer.sprite.toStdString();
        }
        // The same tiles standing still, among the shared pictures.
        for (const char* prefix : {"icon_lobby_big_", "icon_lobby_"})
            EXPECT_TRUE(texture->find(QString::fromLatin1(prefix) + id, AssetKind::Sprite)) << prefix << id.toStdString();
        ++tiles;
    }
    // The exact count keeps the loop from passing without checking anything, as it would if the
    // table held comments alone.
    EXPECT_EQ(tiles, 37);

    QQuickItem* root = load("import QtQuick\nimport Halvex.Ui\nItem { BundlePrefab { objectName: \"tile\" } }");
    ASSERT_TRUE(root);
    auto* tile = find<BundlePrefab>("tile");
    tile->setSource(*lobby->find(QStringLiteral("Ani_lobby_big_7"), AssetKind::SceneObject));
    // No frame is run after setSource, so the tile has to be loaded by the time that call returns.
    ASSERT_TRUE(tile->isLoaded());
    EXPECT_EQ(tile->implicitWidth(), 294);
    const QList<Picture*> still = tile->findChildren<Picture*>();
    // The large tile has six layers: five are found as Picture and the drum is looked up as
    // TurningArt.
    ASSERT_EQ(still.size(), 5);
    for (Picture* layer : still)
        EXPECT_TRUE(layer->isLoaded());
    // The drum turns by its raster, never by a rotation that software rendering filters.
    auto* drum = tile->findChild<TurningArt*>();
    ASSERT_TRUE(drum && drum->isLoaded());
    run(Seconds(1.0));
    EXPECT_EQ(drum->rotation(), 0);
    // The angle falls as the drum turns, so one second takes it from 360 to 351. It moves in steps
    // of 360 / steps() degrees, hence a tolerance of one step.
    EXPECT_NEAR(drum->angle(), 360 - 9, 360.0 / drum->steps());  // 9 degrees a second, counter-clockwise
    // Item y grows downwards, so a smaller y means a higher emblem.
    EXPECT_LT(still[2]->y(), 158);  // the emblem is lifted a quarter of its period in
    for (QQuickItem* layer : tile->childItems())
        EXPECT_EQ(layer->position(), layer->position().toPoint()) << "every layer stands on whole pixels";
}

TEST(LobbyTiles, EachGameTheLobbyShowsHasAPictureOfItsOwn)
{
    QFile table(QStringLiteral(HALVEX_SOURCE_DIR "/content/art/lobby/tiles.txt"));
    ASSERT_TRUE(table.open(QIODevice::ReadOnly));
    // Maps the first field of a line, the id, to its last field, the picture. If an id came twice,
    // the later line would replace the earlier one.
    QHash<qint32, QString> emblems;
    for (const QByteArray& line : table.readAll().split('\n'))
        if (!line.isEmpty() && !line.startsWith('#'))
            emblems.insert(line.split(' ').front().toInt(), QString::fromLatin1(line.split(' ').last()));
    // The first tab's games, side by side: the card games, the mini games and the house's.
    // A solo table is its game's, and keeps its picture.
    const qint32 games[] = {7, 9, 11, 13, 15, 16, 17, 34, 35, 21, 22, 32, 23, 19, 20, 33, 36};
    // The reverse map, from a picture to the game already seen with it, lets a failure name both
    // games that share the picture.
    QHash<QString, qint32> owner;
    for (const qint32 id : games) {
        ASSERT_TRUE(emblems.contains(id)) << id;
        EXPECT_FALSE(owner.contains(emblems[id]))
            << "lobby " << id << " shows the picture of lobby " << owner.value(emblems[id]) << ": " << emblems[id].toStdString();
        owner.insert(emblems[id], id);
    }
}

// The drum is measured in four stretches: running freely, under the scrim, after the scrim has
// gone, and while its own screen fades out. Each stretch starts from an angle read just before it,
// so the stages depend on their order.
TEST_F(PackedBundles, MotionStandsUnderACoverAndWhileItsScreenLeavesAndGoesOnFromWhereItStood)
{
    const ContentBundlePtr lobby = bundle(QStringLiteral("prefabs/lobby"));
    ASSERT_TRUE(lobby);
    load(R"(import QtQuick
import Halvex.Ui
Item {
    UIAnimation {
        objectName: "screen"
        hideAtStart: false
        animationOut: UIAnimation.FadeOut
        timeAnimationOut: 0.5
        BundlePrefab { objectName: "tile" }
    }
    UIAnimation {
        objectName: "scrim"
        covers: true
        animationIn: UIAnimation.FadeIn; timeAnimationIn: 0.2
        animationOut: UIAnimation.FadeOut; timeAnimationOut: 0.2
    }
})");
    auto* screen = find<UIAnimation>("screen");
    auto* scrim = find<UIAnimation>("scrim");
    auto* tile = find<BundlePrefab>("tile");
    ASSERT_TRUE(screen && scrim && tile);
    tile->setSource(*lobby->find(QStringLiteral("Ani_lobby_big_7"), AssetKind::SceneObject));
    auto* drum = tile->findChild<TurningArt*>();
    ASSERT_TRUE(drum);
    const double stepDegrees = 360.0 / drum->steps();
    // Degrees turned counter-clockwise since `from`, as the drum turns.
    const auto turnedSince = [drum](double from) { return std::fmod(from - drum->angle() + 720, 360.0); };
    const double start = drum->angle();
    run(Seconds(1.0));
    // The angle falls, so turnedSince subtracts the present angle from the old one and adds 720 to
    // keep fmod's input positive: from 5 to 356 gives 369, which is 9 degrees. Two readings enter
    // the difference, so the tolerance is two steps.
    EXPECT_NEAR(turnedSince(start), 9, 2 * stepDegrees);

    scrim->Play(UIAnimation::Type::FadeIn);
    step();  // the scrim shows as its fade begins
    // Read after the step, because the drum may still turn until the scrim shows.
    const double turned = drum->angle();
    run(Seconds(1.0));
    EXPECT_EQ(drum->angle(), turned) << "under the scrim";
    scrim->Play(UIAnimation::Type::FadeOut);
    run(Seconds(0.25));
    // The scrim's fade takes 0.2 s, so 0.25 s is enough to end it. Measuring before it is hidden
    // would count covered time as part of the next second.
    ASSERT_EQ(scrim->state(), UIAnimation::State::IsHide);
    run(Seconds(1.0));
    // Some 2.25 s have passed since the angle was read, which would be about 20 degrees if the
    // covered time counted; only the last second's 9 are expected.
    EXPECT_NEAR(turnedSince(turned), 9, 2 * stepDegrees) << "a second on from where it stood, the covered time left out";

    const double leaving = drum->angle();
    screen->Play(UIAnimation::Type::FadeOut);
    // The screen's fade lasts 0.5 s, so at 0.4 s it is still leaving.
    run(Seconds(0.4));
    EXPECT_EQ(drum->angle(), leaving) << "while its screen fades out";
}

TEST(TurnedRasters, StepsAreSharedWithinTheirBudgetAndGoWithTheLastHolder)
{
    QImage art(400, 400, QImage::Format_ARGB32_Premultiplied);
    art.fill(Qt::red);
    const QString drum = QStringLiteral("drum");
    // Two holders of the same store are kept so that they can be let go one at a time further
    // down.
    auto rasters = TurnedRasters::shared();
    auto other = TurnedRasters::shared();
    EXPECT_EQ(rasters, other) << "one for every turning layer alive";
    const QImage first = rasters->turned(drum, art, 1, 0.5);
    EXPECT_EQ(other->turned(drum, art, 1, 0.5).cacheKey(), first.cacheKey()) << "a step is made once";
    EXPECT_NE(rasters->turned(drum, art.scaled(200, 200), 1, 0.5).cacheKey(), first.cacheKey()) << "keyed by size";
    // At 4 bytes a pixel a 400 by 400 image takes 640,000 bytes, so 38 more steps of that size
    // would come to about 24 MB. Whatever the store keeps of them has to fit its budget.
    for (int step = 2; step < 40; ++step)
        rasters->turned(drum, art, step, step * 0.5);
    EXPECT_GT(TurnedRasters::keptBytes(), 0);
    EXPECT_LE(TurnedRasters::keptBytes(), TurnedRasters::budget);
    // Letting go of one holder must not empty the store, since the other still uses it; the kept
    // bytes drop to zero only with the last.
    rasters.reset();
    EXPECT_GT(TurnedRasters::keptBytes(), 0);
    other.reset();
    EXPECT_EQ(TurnedRasters::keptBytes(), 0);
    // The test's own copy keeps the old image and its key alive, so an equal key here could only
    // mean that the step had been kept.
    EXPECT_NE(TurnedRasters::shared()->turned(drum, art, 1, 0.5).cacheKey(), first.cacheKey())
        << "made afresh once nothing held it";
}

// A controller is a JSON object with a rate, fps, and a list of sprite names, frames. Each name is
// looked up in the same bundle, and fewer than two frames would leave nothing to animate.
TEST_F(PackedBundles, EveryEmoticonControllerPlaysFramesOfItsOwnBundle)
{
    const ContentBundlePtr emochat = bundle(QStringLiteral("prefabs/emochat"));
    ASSERT_TRUE(emochat);
    const QStringList controllers = emochat->assetNames(AssetKind::AnimationController);
    ASSERT_EQ(controllers.size(), 24);
    EXPECT_TRUE(controllers.first().startsWith("emo_01_")) << "listed in the players' numbering";
    EXPECT_TRUE(controllers.last().startsWith("emo_24_"));
    for (const QString& name : controllers) {
        const QJsonObject controller = QJsonDocument::fromJson(read(*emochat->find(name, AssetKind::AnimationController))).object();
        EXPECT_GT(controller.value("fps").toDouble(), 0) << name.toStdString();
        const QJsonArray frames = controller.value("frames").toArray();
        EXPECT_GE(frames.size(), 2) << name.toStdString();
        for (const QJsonValue& frame : frames)
            EXPECT_TRUE(emochat->find(frame.toString(), AssetKind::Sprite)) << frame.toString().toStdString();
    }
}
