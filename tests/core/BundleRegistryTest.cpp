/*
 * Checks the registry that maps bundle names to content bundles, and the handles that find an
 * asset in it by bundle, name and kind. A handle looks its asset up when it is built and again on
 * loadAsset(), so the order of registering and building matters. The registry is one shared
 * instance, which the fixture empties before and after each test.
 */
#include "AssetBundleData.h"
#include "GameBase.h"
#include "QtPrinters.h"

#include <gtest/gtest.h>

namespace {
// Builds a bundle from a list of file names alone; its root under ":/bundles/" is what shows up as
// "qrc:/bundles/" in asset addresses.
ContentBundlePtr bundle(const QString& name, QStringList files)
{
    return std::make_shared<const ContentBundle>(name, ":/bundles/" + name, std::move(files));
}

class BundleRegistryTest : public ::testing::Test {
protected:
    void SetUp() override { registry.setAssetBundlesCache({}); }
    void TearDown() override { registry.setAssetBundlesCache({}); }

    AssetBundleManagement& registry = AssetBundleManagement::getIntance();
    // Two files share a base name and differ in extension, and one sits in a subfolder, so a
    // lookup must choose by kind and find files below the root.
    ContentBundlePtr texture = bundle("prefabs/texture", {"Money_Dong.svg", "sub/avatar_1.png", "Money_Dong.wav"});
};
}  // namespace

TEST_F(BundleRegistryTest, ANameIsRegisteredOnceAndReplacedOnlyWhenPresent)
{
    const ContentBundlePtr lobby = bundle("prefabs/lobby", {"Ani_lobby_big_7.prefab"});
    const ContentBundlePtr other = bundle("prefabs/lobby", {});
    EXPECT_TRUE(registry.appendBundle("prefabs/lobby", lobby));
    // A taken name is refused and the first bundle stays.
    EXPECT_FALSE(registry.appendBundle("prefabs/lobby", other));
    EXPECT_EQ(registry.getAssetBundle("prefabs/lobby"), lobby);
    EXPECT_FALSE(registry.appendBundle("prefabs/music", nullptr));  // a failed download

    // Replacing never adds: an unknown name is refused and leaves no entry behind.
    EXPECT_FALSE(registry.replaceBundle("prefabs/emochat", other));
    EXPECT_EQ(registry.getAssetBundle("prefabs/emochat"), nullptr);
    EXPECT_FALSE(registry.replaceBundle("prefabs/lobby", nullptr));
    EXPECT_TRUE(registry.replaceBundle("prefabs/lobby", other));
    EXPECT_EQ(registry.getAssetBundle("prefabs/lobby"), other);
    EXPECT_EQ(registry.getAssetBundle("Prefabs/Lobby"), nullptr);  // names are compared exactly
    EXPECT_EQ(registry.getAssetBundlesCache().size(), 1);
}

TEST_F(BundleRegistryTest, AHandleFindsItsAssetByNameAndKind)
{
    registry.appendBundle("prefabs/texture", texture);
    const AssetBundleData<SpriteAsset> coin("prefabs/texture", "Money_Dong");
    EXPECT_EQ(coin.data.url, QUrl("qrc:/bundles/prefabs/texture/Money_Dong.svg"));
    EXPECT_EQ(AssetBundleData<AudioClipAsset>("prefabs/texture", "Money_Dong").data.url.fileName(), "Money_Dong.wav");
    EXPECT_EQ(AssetBundleData<SpriteAsset>("prefabs/texture", "avatar_1").data.url.fileName(), "avatar_1.png");
    // The name matches, but neither the .svg nor the .wav is of the scene object kind.
    EXPECT_TRUE(AssetBundleData<SceneObjectAsset>("prefabs/texture", "Money_Dong").data.isEmpty());
    EXPECT_TRUE(AssetBundleData<SpriteAsset>("prefabs/texture", "money_dong").data.isEmpty());
    EXPECT_TRUE(AssetBundleData<SpriteAsset>("prefabs/lobby", "Money_Dong").data.isEmpty());
}

TEST_F(BundleRegistryTest, AHandleMadeTooEarlyStaysEmptyUntilAskedAgain)
{
    AssetBundleData<SpriteAsset> coin("prefabs/texture", "Money_Dong");
    registry.appendBundle("prefabs/texture", texture);
    // The lookup happened in the constructor, before the bundle was there; registering it later
    // does not update the handle.
    EXPECT_TRUE(coin.data.isEmpty());
    EXPECT_FALSE(coin.loadAsset().isEmpty());
    coin.setName("avatar_1");
    EXPECT_TRUE(coin.data.isEmpty() && coin.name == "avatar_1");  // renaming looks nothing up
}

TEST_F(BundleRegistryTest, TheCoinDescriptorTakesItsPictureFromTheRegistryIfItIsThere)
{
    const Money early = GameBase::makeMoney();
    EXPECT_EQ(early.type, MoneyType::CASH);
    EXPECT_EQ(early.name, "Xu");
    // The picture is looked up during each makeMoney() call, so a missing bundle costs only the
    // image, not the type or name.
    EXPECT_TRUE(early.image.isEmpty());
    registry.appendBundle("prefabs/texture", texture);
    EXPECT_EQ(GameBase::makeMoney().image.url.fileName(), "Money_Dong.svg");
}
