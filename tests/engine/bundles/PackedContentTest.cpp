/*
 * Loads the game's own bundles from a local folder through the loader and checks that the sprites
 * and sounds expected of them are there and readable. The fixture fetches the manifest first, then
 * loads the named bundle from it, stepping frames until each completion is ready. The cache folder
 * is new for each test, so no bundle comes from an earlier run.
 */
#include "Scheduler.h"
#include "bundles/BundleLoader.h"
#include "bundles/LocalBundleFetcher.h"

#include <QSvgRenderer>
#include <QTemporaryDir>
#include <gtest/gtest.h>

using namespace std::chrono_literals;

namespace {
class PackedContentTest : public ::testing::Test {
protected:
    // Gives a null pointer when the bundle can't be had, so callers assert it before use. A
    // missing manifest is reported here, to tell it from a bundle that failed.
    ContentBundlePtr load(const QString& name)
    {
        auto reply = loader.fetchManifest(life);
        step(reply);
        if (!reply.isReady() || !reply.value().manifest) {
            ADD_FAILURE() << "no manifest";
            return {};
        }
        auto bundle = loader.load(life, *reply.value().manifest, name);
        step(bundle);
        return bundle.isReady() ? bundle.value() : ContentBundlePtr{};
    }
    template <typename T>
    void step(const Completion<T>& completion)
    {
        // At most ten frames; the caller finds out from `isReady` whether they were enough.
        for (int frame = 0; frame < 10 && !completion.isReady(); ++frame) {
            clock.beginFrame(16ms);
            scheduler.update();
        }
    }

    QTemporaryDir cache;
    Clock clock;
    Scheduler scheduler{clock};
    LocalBundleFetcher fetcher{QStringLiteral(HALVEX_CONTENT_BUNDLES)};
    BundleLoader loader{scheduler, fetcher, fetcher.base(), cache.path()};
    Lifetime life;
};
}  // namespace

TEST_F(PackedContentTest, TheTextureBundleHoldsTheCoinEveryCardAndDrawableSprites)
{
    const ContentBundlePtr texture = load(QStringLiteral("prefabs/texture"));
    ASSERT_TRUE(texture);
    // With four suits of thirteen ranks, `card_1_0` to `card_13_3`, this makes 54 names. The
    // bundle may hold more.
    QStringList wanted{QStringLiteral("Money_Dong"), QStringLiteral("card_cover")};
    for (int suit = 0; suit < 4; ++suit)
        for (int rank = 1; rank <= 13; ++rank)
            wanted << QStringLiteral("card_%1_%2").arg(rank).arg(suit);
    const QStringList sprites = texture->assetNames(AssetKind::Sprite);
    for (const QString& name : wanted)
        EXPECT_TRUE(sprites.contains(name)) << name.toStdString();
    for (const QString& name : sprites) {
        // Each sprite in the bundle is parsed, not just the wanted ones.
        QSvgRenderer picture(QLatin1Char(':') + texture->find(name, AssetKind::Sprite)->path());
        EXPECT_TRUE(picture.isValid()) << name.toStdString();
    }
}

TEST_F(PackedContentTest, TheMusicBundleHoldsTheSoundsAndTheLoop)
{
    const ContentBundlePtr music = load(QStringLiteral("prefabs/music"));
    ASSERT_TRUE(music);
    QStringList sounds{"Click Off", "chip",    "click",     "deal",        "deal_13",   "flip",  "lose", "music_lobby",
                       "pass",      "ready",   "reverse",   "slow_down",   "stage_clear", "white_win", "win", "winchip"};
    // The slot machine's chime for each of its fifteen cells.
    for (int step = 0; step < 15; ++step)
        sounds << QStringLiteral("combo_%1").arg(step);
    // Sorting both sides leaves order out of it, while equality also catches a sound too many: 16
    // names and 15 chimes make 31.
    sounds.sort();
    QStringList packed = music->assetNames(AssetKind::AudioClip);
    packed.sort();
    EXPECT_EQ(packed, sounds);
    QFile loop(QLatin1Char(':') + music->find(QStringLiteral("music_lobby"), AssetKind::AudioClip)->path());
    ASSERT_TRUE(loop.open(QIODevice::ReadOnly));
    // A WAV file opens with these four letters.
    EXPECT_TRUE(loop.read(12).startsWith("RIFF"));
    // That is 640000 bytes, 64000 for each second.
    EXPECT_GT(loop.size(), 32000 * 2 * 10);  // at least ten seconds of music
}
