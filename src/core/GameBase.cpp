/*
 * Maps lobbies to scenes, reads version strings and fills the process-wide settings. initialise
 * does its work on the first call only, building the coin descriptors through makeMoney and the
 * parsed version through StringToVersion.
 */
#include "GameBase.h"

#include "AssetBundleData.h"

// Many lobbies share a scene, so a scene name cannot be turned back into one lobby; code that
// needs the game must keep the id.
const SceneTable GameBase::scenes{
    {LobbyId::TLMNDL, QStringLiteral("_Scene_Card_Card")},
    {LobbyId::TLMNDL_SOLO, QStringLiteral("_Scene_Card_Card")},
    {LobbyId::SAM, QStringLiteral("_Scene_Card_Card")},
    {LobbyId::SAM_SOLO, QStringLiteral("_Scene_Card_Card")},
    {LobbyId::PHOM, QStringLiteral("_Scene_Card_Card")},
    {LobbyId::PHOM_SOLO, QStringLiteral("_Scene_Card_Card")},
    {LobbyId::MAUBINH, QStringLiteral("_Scene_Card_Card")},
    {LobbyId::BACAY, QStringLiteral("_Scene_Card_Card")},
    {LobbyId::BACAY_GA, QStringLiteral("_Scene_Card_Card")},
    {LobbyId::LIENG, QStringLiteral("_Scene_Card_Card")},
    {LobbyId::POKER, QStringLiteral("_Scene_Card_Card")},
    {LobbyId::XIDACH, QStringLiteral("_Scene_Card_Card")},
    {LobbyId::BAUCUA, QStringLiteral("_Scene_Casino_Casino")},
    {LobbyId::XOCDIA, QStringLiteral("_Scene_Casino_Casino")},
    {LobbyId::ROULETTE, QStringLiteral("_Scene_Casino_Casino")},
    {LobbyId::BAUCUA_OLD, QStringLiteral("_Scene_Casino_Casino_old")},
    {LobbyId::XOCDIA_OLD, QStringLiteral("_Scene_Casino_Casino_old")},
    {LobbyId::TAIXIU2, QStringLiteral("_Scene_Casino_TaiXiu")},
    {LobbyId::SLOT, QStringLiteral("_Scene_DapHu")},
    {LobbyId::SLOT2, QStringLiteral("_Scene_DapHu_2")},
    {LobbyId::SLOT3, QStringLiteral("_Scene_DapHu_3")},
    {LobbyId::SLOT4, QStringLiteral("_Scene_DapHu_4")},
    {LobbyId::SLOT5, QStringLiteral("_Scene_DapHu_5")},
    {LobbyId::SLOT6, QStringLiteral("_Scene_DapHu_6")},
    {LobbyId::SLOT7, QStringLiteral("_Scene_DapHu_7")},
    {LobbyId::SLOT8, QStringLiteral("_Scene_DapHu_8")},
    {LobbyId::SLOT9, QStringLiteral("_Scene_DapHu_9")},
    {LobbyId::XENG_HOAQUA, QStringLiteral("_Scene_Xeng")},
};

std::optional<QString> SceneTable::value(LobbyId lobby) const
{
    // A linear scan where the first match wins: a second entry for the same lobby would never be
    // reached.
    for (const auto& [id, scene] : m_entries)
        if (id == lobby)
            return scene;
    return std::nullopt;
}

QVersionNumber GameBase::StringToVersion(const QString& versionString)
{
    const QVersionNumber fallback{1, 0, 0, 0};
    // Empty parts are kept, so "1..3" counts as three parts and then fails on the empty one,
    // giving the fallback.
    const QStringList parts = versionString.split(QLatin1Char('.'));
    if (parts.size() != 3 && parts.size() != 4)
        return fallback;
    QList<int> numbers;
    for (const QString& part : parts) {
        bool ok = false;
        const int number = part.toInt(&ok, 10);
        // toInt accepts a leading sign, so negative numbers and "+1" have to be refused here.
        if (!ok || number < 0 || part.startsWith(QLatin1Char('+')))
            return fallback;
        numbers << number;
    }
    if (numbers.size() == 3)
        numbers << 0;
    return QVersionNumber(numbers);
}

Money GameBase::makeMoney()
{
    const AssetBundleData<SpriteAsset> coin(QStringLiteral("prefabs/texture"), QStringLiteral("Money_Dong"));
    // MoneyType::FREE and MoneyType::CASH are the same number, so this descriptor serves for both
    // coins.
    return Money{MoneyType::FREE, QStringLiteral("Xu"), coin.data};
}

void GameBase::initialise(const Setup& setup)
{
    if (s_initialised)
        return;
    // Set before the work starts; a later call with another setup changes nothing.
    s_initialised = true;
    // The coin picture is looked up once: a registry without "prefabs/texture" yet
    // leaves both descriptors without one.
    MONEY_FREE = makeMoney();
    MONEY_CASH = makeMoney();
    model = setup.model;
    device_uuid = setup.deviceUuid;
    clientVersion = setup.clientVersion;
    appPackageName = setup.appPackageName;
    api_key = setup.apiKey.isEmpty() ? practiceApiKey : setup.apiKey;
    api_secret = setup.apiSecret.isEmpty() ? practiceApiSecret : setup.apiSecret;
    currentVersion = StringToVersion(clientVersion);
}
