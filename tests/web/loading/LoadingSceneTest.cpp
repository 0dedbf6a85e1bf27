/*
 * Runs the loading scene against a practice web portal and checks which bundles are fetched,
 * registered and cached, and what the bar and label show. runLoadingScene() plays the scene and
 * hands back the bar's fills in order; the tests then compare the portal's request counts with the
 * bundles that were registered. The counts add up over a whole test, so a second run is judged by
 * how far they rise. Portal faults and log captures have to be in place before the run they
 * concern.
 */
#include "LoadingFixture.h"
#include "widgets/PictureCache.h"


namespace {
// Compared with registered() as a whole list, so the order counts as well as the names.
const QStringList gameBundles{"prefabs/emochat", "prefabs/lobby", "prefabs/music", "prefabs/texture"};
const QStringList bundleFiles{"prefabs/emochat.rcc", "prefabs/lobby.rcc", "prefabs/music.rcc", "prefabs/texture.rcc"};

class LoadingSceneTest : public LoadingFixture {};
}  // namespace

TEST_F(LoadingSceneTest, AColdStartFetchesEveryBundleOnceAndReachesTheMainSceneOnAFullBarThatNeverStepsBack)
{
    const QList<double> fills = runLoadingScene();
    ASSERT_TRUE(scenes->isLoaded(QStringLiteral("1_scene_main")));
    EXPECT_EQ(registered(), gameBundles);
    EXPECT_EQ(portal.bundleRequests(QStringLiteral("AssetBundles")), 1);
    for (const QString& file : bundleFiles)
        EXPECT_EQ(portal.bundleRequests(file), 1) << file.toStdString();
    EXPECT_EQ(cached().size(), 4);

    // front() and back() are undefined on an empty list, so an empty result has to stop the test
    // here.
    ASSERT_FALSE(fills.isEmpty());
    EXPECT_EQ(fills.front(), 0);
    EXPECT_EQ(fills.back(), 1);
    // Equal neighbours pass: 0, 0.5, 0.5, 1 is fine, while 0.5 followed by 0.4 fails.
    EXPECT_TRUE(std::is_sorted(fills.begin(), fills.end()));
    EXPECT_EQ(percent, "100%");
    EXPECT_TRUE(tipsSeen.contains("Mẹo: giữ lá 2 đến cuối ván để chặn đối thủ.")) << tipsSeen.size();
}

TEST_F(LoadingSceneTest, AWarmStartFetchesOnlyTheManifest)
{
    runLoadingScene();
    ASSERT_TRUE(scenes->isLoaded(QStringLiteral("1_scene_main")));
    AssetBundleManagement::getIntance().setAssetBundlesCache({});  // a new process

    runLoadingScene();
    ASSERT_TRUE(scenes->isLoaded(QStringLiteral("1_scene_main")));
    EXPECT_EQ(registered(), gameBundles);
    // Totals over both runs: the manifest goes 1 + 1 = 2, each bundle 1 + 0 = 1.
    EXPECT_EQ(portal.bundleRequests(QStringLiteral("AssetBundles")), 2);
    for (const QString& file : bundleFiles)
        EXPECT_EQ(portal.bundleRequests(file), 1) << file.toStdString();
}

TEST_F(LoadingSceneTest, ACorruptBundleIsRefusedAndNamedWhileTheOthersLoadAndTheMainSceneFollows)
{
    const LogCapture log;
    portal.corruptBundle(QStringLiteral("prefabs/lobby.rcc"));
    runLoadingScene();
    ASSERT_TRUE(scenes->isLoaded(QStringLiteral("1_scene_main")));
    // The parentheses keep the commas inside the braces from splitting the macro's arguments.
    EXPECT_EQ(registered(), (QStringList{"prefabs/emochat", "prefabs/music", "prefabs/texture"}));
    EXPECT_EQ(cached().size(), 3);
    EXPECT_EQ(log.count("bundle refused: its hash does not match the manifest: \"prefabs/lobby\""), 1) << log.all().toStdString();
    EXPECT_EQ(log.count("bundle not loaded: prefabs/lobby"), 1);
}

TEST_F(LoadingSceneTest, AFailedManifestShowsItsTextAndLeavesTheLoadingSceneStanding)
{
    portal.setBehaviour(QStringLiteral("/bundles/Android/AssetBundles"), PracticeWebPortal::Behaviour::Fail500);
    const LogCapture log;
    runLoadingScene(1);
    auto* label = canvas->findChild<Label*>(QStringLiteral("loading_percent"));
    ASSERT_TRUE(label);
    ASSERT_TRUE(settle([&] { return !label->text().isEmpty(); }));
    // Gives a late retry or scene change time to happen, since the counts below would hold
    // trivially right after the failure.
    idle(Seconds(3));  // nothing retries, nothing follows
    percent = label->text();
    EXPECT_EQ(log.count("bundle manifest failed: "), 1) << log.all().toStdString();
    EXPECT_EQ(portal.bundleRequests(QStringLiteral("AssetBundles")), 1);
    EXPECT_FALSE(scenes->isLoaded(QStringLiteral("1_scene_main")));
    EXPECT_TRUE(scenes->isLoaded(QStringLiteral("LoadAssetBundles")));
    EXPECT_EQ(percent, "Error transferring /bundles/Android/AssetBundles - server replied: Internal Server Error");
    EXPECT_TRUE(registered().isEmpty());
}

TEST_F(LoadingSceneTest, TheBackdropTheAppStartsBeforeTheSceneIsTheRasterTheSceneDraws)
{
    const QSize screen(1280, 720);
    LoadAssetBundles::prepareBackdrop(screen);
    ASSERT_TRUE(PictureCache::shared().settle(std::chrono::seconds(10)));
    const QString art = QString::fromLatin1(LoadAssetBundles::backdropArt);
    // A non-null picture shows that the raster is already there for this art, size and colour.
    EXPECT_FALSE(PictureCache::shared().request(art, screen, Qt::white, nullptr).isNull());

    scenes->loadScene(QStringLiteral("LoadAssetBundles"));
    ASSERT_TRUE(settle([&] { return scenes->isLoaded(QStringLiteral("LoadAssetBundles")); }));
    auto* backdrop = canvas->findChild<Picture*>(QStringLiteral("loading_backdrop"));
    ASSERT_TRUE(backdrop);
    EXPECT_EQ(backdrop->source(), QUrl(QLatin1String("qrc") + art));
    EXPECT_EQ(backdrop->size(), QSizeF(screen));
    EXPECT_TRUE(backdrop->isReady());
}

TEST(LoadAssetBundlesText, FoldersAndPercentages)
{
    using Env = LoadAssetBundles::Environment;
    EXPECT_EQ(LoadAssetBundles::getEnviroment(Env::REAL), "/Android/");
    EXPECT_EQ(LoadAssetBundles::getEnviroment(Env::DEV), "/Android_dev/");
    EXPECT_EQ(LoadAssetBundles::getEnviroment(Env::DEMO), "/Android_demo/");
    EXPECT_EQ(LoadAssetBundles::getEnviroment(Env::VORP), "/Vorp_Assets/");
    EXPECT_EQ(LoadAssetBundles::getEnviroment(Env::BUILD_55), "/Build_55_5_Sep_2021/");
    EXPECT_EQ(LoadAssetBundles::getEnviroment(static_cast<Env>(9)), "");
    // Halves go to the even neighbour: 12.5 gives 12 and 37.5 gives 38. 0.45f lies just under
    // 0.45, so cutting off the fraction could show 44.
    for (const auto& [fill, text] : std::initializer_list<std::pair<float, const char*>>{
             {0.125f, "12%"}, {0.375f, "38%"}, {0.45f, "45%"}, {0.0f, "0%"}, {1.0f, "100%"}})
        EXPECT_EQ(LoadAssetBundles::percentText(fill), text) << fill;
}
