/*
 * Runs the bundle loader over a temporary copy of the packed fixture bundles and checks what it
 * fetches, caches, registers and refuses. Host folder, cache folder, clock and scheduler belong to
 * the fixture, so two loaders made in one test stand for two starts of the program over the same
 * cache. Requests pass through a fetcher that notes their file names before a local folder answers
 * them, and results come as completions that the tests wait for by stepping frames. Registration
 * is judged from outside, by whether files exist under `:/bundles`.
 */
#include "Scheduler.h"
#include "bundles/BundleLoader.h"
#include "bundles/LocalBundleFetcher.h"

#include <QDir>
#include <QFile>
#include <QJsonDocument>
#include <QJsonObject>
#include <QTemporaryDir>
#include <QThread>
#include <gtest/gtest.h>

using namespace std::chrono_literals;

namespace {
/// A local folder that counts what is asked of it, as the bundle host would see it.
class CountingFetcher : public BundleFetcher {
public:
    explicit CountingFetcher(const QString& folder) : local(folder) {}
    // The name is noted before the local fetcher answers, so a request that fails counts too. Only
    // the last part of the path is kept: `fixture/texture.rcc` is noted as `texture.rcc`.
    Completion<FetchReply> fetch(const Lifetime& owner, const QUrl& url, qint64 limit) override
    {
        asked << QFileInfo(url.path()).fileName();
        return local.fetch(owner, url, limit);
    }
    // Open to the tests, which take the base address from it and can fetch through it without
    // being counted.
    LocalBundleFetcher local;
    QStringList asked;
};

class BundleLoaderTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        // The host serves a copy of the packed fixture, so a test may spoil it.
        const QDir packed(QStringLiteral(HALVEX_FIXTURE_BUNDLES));
        for (const QString& name : {QStringLiteral("manifest.json"), QStringLiteral("fixture/texture.rcc"),
                                    QStringLiteral("fixture/code.rcc"), QStringLiteral("fixture/sound.rcc")}) {
            // `QFile::copy` makes no folders, so the one that will hold the file has to be there
            // first.
            QDir().mkpath(QFileInfo(host.filePath(name)).path());
            // A fatal failure during set-up keeps the test's body from running over a half-filled
            // host.
            ASSERT_TRUE(QFile::copy(packed.filePath(name), host.filePath(name))) << name.toStdString();
        }
    }

    // Each call makes a new loader over the same cache folder, so a second one finds on disk what
    // the first one stored.
    BundleLoader loader() { return BundleLoader(scheduler, fetcher, fetcher.local.base(), cache.path()); }

    // Steps frames until the completion is ready. One that never comes is a failure of its own, so
    // `EXPECT_FALSE(await(...))` can't pass a load that hangs for one that was refused.
    template <typename T>
    T await(const Completion<T>& completion)
    {
        // Ten frames of 16 ms give the work 160 ms of the test's clock; the limit keeps a stuck
        // completion from hanging the run.
        for (int frame = 0; frame < 10 && !completion.isReady(); ++frame) {
            clock.beginFrame(16ms);
            scheduler.update();
        }
        EXPECT_TRUE(completion.isReady());
        return completion.isReady() ? completion.value() : T{};
    }
    // A missing manifest is reported with the loader's error and replaced by an empty one, so the
    // caller goes on without reading an empty optional. The request shows up in `fetcher.asked` as
    // `manifest.json`.
    BundleManifest manifest(BundleLoader& from)
    {
        auto reply = await(from.fetchManifest(life));
        EXPECT_TRUE(reply.manifest) << reply.error.toStdString();
        return reply.manifest.value_or(BundleManifest{});
    }
    // Gives bare file names from the top of the cache folder; callers join them with its path
    // before opening one.
    QStringList cached() const { return QDir(cache.path()).entryList({QStringLiteral("*.rcc")}, QDir::Files); }

    // The order of these members matters: the scheduler is built on the clock and the fetcher on
    // the host's path, so each must come after what it uses.
    QTemporaryDir host, cache;
    Clock clock;
    Scheduler scheduler{clock};
    CountingFetcher fetcher{host.path()};
    Lifetime life;
};
}  // namespace

TEST_F(BundleLoaderTest, AVerifiedBundleIsCachedRegisteredAndNotFetchedAgain)
{
    auto first = loader();
    const BundleManifest listed = manifest(first);
    EXPECT_EQ(listed.names(), (QStringList{"fixture/code", "fixture/sound", "fixture/texture"}));
    ContentBundlePtr texture = await(first.load(life, listed, QStringLiteral("fixture/texture")));
    ASSERT_TRUE(texture);
    EXPECT_EQ(texture->root(), ":/bundles/fixture/texture");
    EXPECT_EQ(texture->files(), (QStringList{"coin.svg", "ui/frame.svg"}));
    const auto coin = texture->find(QStringLiteral("coin"), AssetKind::Sprite);
    ASSERT_TRUE(coin);
    // A colon before the path gives the name under which `QFile` opens a registered resource, such
    // as `:/bundles/fixture/texture/coin.svg`.
    EXPECT_TRUE(QFile::exists(QLatin1Char(':') + coin->path()));
    EXPECT_EQ(fetcher.asked, (QStringList{"manifest.json", "texture.rcc"}));
    EXPECT_EQ(cached().size(), 1);

    // A later start with the same manifest takes the bundle from the cache.
    fetcher.asked.clear();
    auto second = loader();
    EXPECT_TRUE(await(second.load(life, manifest(second), QStringLiteral("fixture/texture"))));
    EXPECT_EQ(fetcher.asked, QStringList{"manifest.json"});

    // A damaged cached copy counts as none.
    QFile spoiled(QDir(cache.path()).filePath(cached().first()));
    ASSERT_TRUE(spoiled.open(QIODevice::Append));
    spoiled.write("x");
    // Closing writes the added byte out before the loader reads the file again.
    spoiled.close();
    fetcher.asked.clear();
    // The manifest from the start of the test is used again, so the bundle itself is the one
    // request expected.
    EXPECT_TRUE(await(second.load(life, listed, QStringLiteral("fixture/texture"))));
    EXPECT_EQ(fetcher.asked, QStringList{"texture.rcc"});

    // Dropping the last pointer unregisters the resources.
    texture.reset();
    // The pointers from the later loads were temporaries, dropped at the end of their statements,
    // so `texture` was the test's last hold.
    EXPECT_FALSE(QFile::exists(QLatin1Char(':') + coin->path()));
}

// A bundle of sounds alone is registered at its first sound, checked against the manifest again
// then: a cached copy changed since its check is refused there, and stays silent.
TEST_F(BundleLoaderTest, ABundleOfSoundsIsRegisteredAtItsFirstSound)
{
    const QString beepFile = QStringLiteral(":/bundles/fixture/sound/beep.wav");
    auto from = loader();
    const BundleManifest listed = manifest(from);
    ContentBundlePtr sounds = await(from.load(life, listed, QStringLiteral("fixture/sound")));
    ASSERT_TRUE(sounds);
    EXPECT_EQ(sounds->files(), QStringList{"beep.wav"});
    // The bundle can already list its files, yet none of them is registered.
    EXPECT_FALSE(QFileInfo::exists(beepFile));
    // This lookup is what registers the bundle: the file absent just before it exists just after.
    const auto beep = sounds->find(QStringLiteral("beep"), AssetKind::AudioClip);
    ASSERT_TRUE(beep);
    EXPECT_EQ(QLatin1Char(':') + beep->path(), beepFile);
    EXPECT_TRUE(QFileInfo::exists(beepFile));
    sounds.reset();
    EXPECT_FALSE(QFileInfo::exists(beepFile));

    sounds = await(from.load(life, listed, QStringLiteral("fixture/sound")));
    ASSERT_TRUE(sounds);
    // The sound bundle is the only one this test loads, so the first cached file is its copy. It
    // is spoiled after the load has passed it, which leaves the refusal to `find`.
    QFile spoiled(QDir(cache.path()).filePath(cached().first()));
    ASSERT_TRUE(spoiled.open(QIODevice::Append));
    spoiled.write("x");
    spoiled.close();
    EXPECT_FALSE(sounds->find(QStringLiteral("beep"), AssetKind::AudioClip));
    EXPECT_FALSE(QFileInfo::exists(beepFile));
}

// Checked ahead on a worker, the bundle registers the very bytes it checked: a file put in the cached
// copy's place after the check is not the one registered. Spoiled before its check, it is refused.
TEST_F(BundleLoaderTest, ABundleOfSoundsCheckedAheadRegistersTheBytesItChecked)
{
    auto from = loader();
    const BundleManifest listed = manifest(from);
    ContentBundlePtr sounds = await(from.load(life, listed, QStringLiteral("fixture/sound")));
    ASSERT_TRUE(sounds);
    const QString beepFile = QStringLiteral(":/bundles/fixture/sound/beep.wav");
    const QString copy = QDir(cache.path()).filePath(cached().first());
    sounds->prepareMount();
    // The check runs on another thread, so no frames are stepped while waiting for it.
    while (!sounds->mountPrepared())
        QThread::yieldCurrentThread();
    EXPECT_FALSE(sounds->isMounted());
    // Another valid bundle in its place, as a swap would put it.
    ASSERT_TRUE(QFile::remove(copy));
    // `QFile::copy` does not overwrite, which is why the old copy had to be removed first.
    ASSERT_TRUE(QFile::copy(host.filePath(QStringLiteral("fixture/texture.rcc")), copy));
    ASSERT_TRUE(sounds->mount());
    // This file belongs to the texture bundle; finding it under the sound root would mean that the
    // swapped file had been registered.
    EXPECT_FALSE(QFileInfo::exists(QStringLiteral(":/bundles/fixture/sound/coin.svg")));
    QFile beep(beepFile);
    ASSERT_TRUE(beep.open(QIODevice::ReadOnly));
    EXPECT_FALSE(beep.readAll().isEmpty());
    beep.close();
    sounds.reset();
    EXPECT_FALSE(QFileInfo::exists(beepFile));

    // The texture bundle now stands in the sound bundle's cached copy: its check ahead refuses it.
    sounds = await(from.load(life, listed, QStringLiteral("fixture/sound")));
    ASSERT_TRUE(sounds);
    // The load above could not use the texture bundle it found in the cache, so the swap is made
    // once more, after that load and before the check ahead.
    QFile::remove(copy);
    ASSERT_TRUE(QFile::copy(host.filePath(QStringLiteral("fixture/texture.rcc")), copy));
    sounds->prepareMount();
    // Nothing waits for `mountPrepared` here: mounting straight after the check was asked for must
    // still give its verdict.
    EXPECT_FALSE(sounds->mount());
    EXPECT_FALSE(sounds->isMounted());
    EXPECT_FALSE(QFileInfo::exists(beepFile));
}

TEST_F(BundleLoaderTest, ABundleWhoseHashDoesNotMatchIsRefusedAndNotCached)
{
    QFile bundle(host.filePath(QStringLiteral("fixture/texture.rcc")));
    ASSERT_TRUE(bundle.open(QIODevice::ReadWrite));
    QByteArray bytes = bundle.readAll();
    // Flipping one bit keeps the length, so the hash is what gives the change away.
    bytes[bytes.size() / 2] = static_cast<char>(bytes[bytes.size() / 2] ^ 0x20);
    bundle.seek(0);
    bundle.write(bytes);
    bundle.close();

    auto from = loader();
    EXPECT_FALSE(await(from.load(life, manifest(from), QStringLiteral("fixture/texture"))));
    EXPECT_TRUE(cached().isEmpty());
    EXPECT_FALSE(QFileInfo::exists(QStringLiteral(":/bundles/fixture/texture/coin.svg")));
}

TEST_F(BundleLoaderTest, UnfitNamesAndBundlesThatHoldCodeAreRefused)
{
    // Sixty-four hex digits are the length of a SHA-256, so the entries using this can't be
    // refused for the form of their hash.
    const QByteArray hash(64, 'a');
    QJsonObject entries;
    for (const char* name : {"../evil", "/etc", "prefabs//texture", "prefabs/.hidden", "C:\\x", "ok"})
        entries[QLatin1String(name)] = QJsonObject{{"file", "ok.rcc"}, {"sha256", QString::fromLatin1(hash)}};
    entries[QStringLiteral("outside")] = QJsonObject{{"file", "../../outside.rcc"}, {"sha256", QString::fromLatin1(hash)}};
    entries[QStringLiteral("short")] = QJsonObject{{"file", "short.rcc"}, {"sha256", "abc"}};
    const auto parsed = BundleManifest::parse(QJsonDocument(entries).toJson());
    // Unfit entries are left out one by one and the rest of the manifest stands; JSON that is no
    // object gives no manifest at all.
    ASSERT_TRUE(parsed);
    EXPECT_EQ(parsed->names(), QStringList{"ok"});
    EXPECT_FALSE(BundleManifest::parse("[1, 2]"));

    auto from = loader();
    EXPECT_FALSE(await(from.load(life, *parsed, QStringLiteral("../evil"))));

    // Asked directly, with no manifest or loader before it, the fetcher must itself refuse an
    // address above its folder.
    const auto outside = await(fetcher.local.fetch(life, fetcher.local.base().resolved(QUrl(QStringLiteral("../x")))));
    EXPECT_FALSE(outside.ok());

    // This bundle is properly listed and its bytes are unspoiled, so what it holds is the reason
    // to refuse it.
    EXPECT_FALSE(await(from.load(life, manifest(from), QStringLiteral("fixture/code"))));
    EXPECT_FALSE(QFileInfo::exists(QStringLiteral(":/bundles/fixture/code/tile.qml")));
}
