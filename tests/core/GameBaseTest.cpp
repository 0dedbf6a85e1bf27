#include "GameBase.h"
#include "QtPrinters.h"

#include <gtest/gtest.h>

TEST(GameBase, VersionTextsReadAsFourNumbers)
{
    const std::vector<std::pair<QString, QVersionNumber>> cases{
        {"1.2.3", {1, 2, 3, 0}},
        {"1.2.3.4", {1, 2, 3, 4}},
        {"10.0.21.300", {10, 0, 21, 300}},
        {"1.2", {1, 0, 0, 0}},
        {"1.2.3.4.5", {1, 0, 0, 0}},
        {"", {1, 0, 0, 0}},
        {"1.2.x", {1, 0, 0, 0}},
        {"1..3", {1, 0, 0, 0}},
        {"1.-2.3", {1, 0, 0, 0}},
        {"1.2.99999999999", {1, 0, 0, 0}},
    };
    for (const auto& [text, expected] : cases)
        EXPECT_EQ(GameBase::StringToVersion(text), expected) << text.toStdString();
    EXPECT_LT(GameBase::StringToVersion("1.9.0"), GameBase::StringToVersion("1.10.0"));
}

TEST(GameBase, EveryTableGameHasItsSceneAndNothingElseHasOne)
{
    EXPECT_EQ(GameBase::scenes.size(), 28);
    const std::vector<std::pair<LobbyId, QString>> cases{
        {LobbyId::TLMNDL, "_Scene_Card_Card"},       {LobbyId::XIDACH, "_Scene_Card_Card"},
        {LobbyId::ROULETTE, "_Scene_Casino_Casino"}, {LobbyId::XOCDIA_OLD, "_Scene_Casino_Casino_old"},
        {LobbyId::TAIXIU2, "_Scene_Casino_TaiXiu"},  {LobbyId::SLOT, "_Scene_DapHu"},
        {LobbyId::SLOT4, "_Scene_DapHu_4"},          {LobbyId::SLOT9, "_Scene_DapHu_9"},
        {LobbyId::XENG_HOAQUA, "_Scene_Xeng"},
    };
    for (const auto& [lobby, scene] : cases)
        EXPECT_EQ(GameBase::scenes.value(lobby), scene) << nameOf(lobby).toStdString();
    for (LobbyId lobby : {LobbyId::NONE, LobbyId::LOTTERY_GAMES, LobbyId::MINI_TAIXIU, LobbyId::MINI_TAIXIU2,
                          LobbyId::MINI_CAOTHAP, LobbyId::TOPLEVEL, LobbyId::TOPGOLD, fromNumber<LobbyId>(38)})
        EXPECT_FALSE(GameBase::scenes.contains(lobby)) << nameOf(lobby).toStdString();
    EXPECT_EQ(GameBase::scenes.entries().first().first, LobbyId::TLMNDL);
    EXPECT_EQ(GameBase::scenes.entries().last().first, LobbyId::XENG_HOAQUA);
}

TEST(GameBase, StartsWithTheBuildsValuesAndTakesTheDevicesOnce)
{
    EXPECT_EQ(GameBase::hotline, "!?");
    EXPECT_EQ(GameBase::providerCode, "PZ");
    EXPECT_TRUE(GameBase::underRev);
    EXPECT_TRUE(GameBase::apiToken.isNull());
    EXPECT_FALSE(GameBase::refCode.isNull());
    // Two descriptors with equal contents.
    EXPECT_NE(&GameBase::MONEY_FREE, &GameBase::MONEY_CASH);
    EXPECT_EQ(GameBase::MONEY_FREE.name, GameBase::MONEY_CASH.name);

    EXPECT_EQ(GameBase::api_key, GameBase::practiceApiKey);  // until the settings file names one
    EXPECT_EQ(GameBase::api_key.size(), 32);
    EXPECT_EQ(GameBase::api_secret.size(), 25);

    GameBase::Setup setup;
    setup.model = "Pixel 7";
    setup.deviceUuid = "a1b2";
    setup.clientVersion = "2.4.1";
    setup.apiKey = "0123456789abcdef0123456789abcdef";
    GameBase::initialise(setup);
    EXPECT_EQ(GameBase::model, "Pixel 7");
    EXPECT_EQ(GameBase::device_uuid, "a1b2");
    EXPECT_EQ(GameBase::currentVersion, QVersionNumber({2, 4, 1, 0}));
    EXPECT_EQ(GameBase::api_key, "0123456789abcdef0123456789abcdef");
    EXPECT_EQ(GameBase::api_secret, GameBase::practiceApiSecret);  // none in the settings file

    setup.model = "another";
    GameBase::initialise(setup);
    EXPECT_EQ(GameBase::model, "Pixel 7");
}
