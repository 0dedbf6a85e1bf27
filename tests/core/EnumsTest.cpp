#include "AppUtils.h"
#include "Enums.h"
#include "QtPrinters.h"
#include "SettingsStore.h"

#include <QTemporaryDir>
#include <gtest/gtest.h>

TEST(Enums, ValuesReadAsTheirNamesOrTheirDigits)
{
    const std::vector<std::pair<QString, QString>> cases{
        {nameOf(LobbyId::MINI_TAIXIU), "MINI_TAIXIU"},
        {nameOf(LobbyId::NONE), "NONE"},
        {nameOf(fromNumber<LobbyId>(38)), "38"},  // there is no lobby 38
        {nameOf(LobbyId::TOPGOLD), "TOPGOLD"},
        {nameOf(Enums::Popup::Notification_Event), "Notification_Event"},
        {nameOf(CardRoomState::STOP), "STOP"},
        {nameOf(fromNumber<ConfigType>(3)), "3"},
        {nameOf(fromNumber<CardRoomState>(-7)), "-7"},
        {nameOf(MINIGAME::HISTORY_SOICAU_TAIXIU), "HISTORY_SOICAU_TAIXIU"},
        {nameOf(RECOVERPASSWORD::ACCOUNT_DO_NOT_HAVE_MOBILE), "ACCOUNT_DO_NOT_HAVE_MOBILE"},
        {nameOf(MoneyType::CASH), "FREE"},  // one value, and the first of its names
        {nameOf(AppUtils::typeLog::LogErorr), "LogErorr"},
    };
    for (const auto& [text, expected] : cases)
        EXPECT_EQ(text, expected);
    // A lobby icon is named by id and name.
    EXPECT_EQ(QString::number(qint32(LobbyId::TLMNDL)) + "_" + nameOf(LobbyId::TLMNDL), "7_TLMNDL");
}

TEST(Enums, BothMoneyKindsAreOneAndAnAbsentLoginTypeIsNone)
{
    static_assert(MoneyType::FREE == MoneyType::CASH);
    static_assert(qint32(MoneyType::CASH) == 1);
    QTemporaryDir dir;
    SettingsStore store(dir.filePath("settings.json"));
    EXPECT_EQ(fromNumber<LoginType>(store.getInt("loginType")), LoginType::NONE);
    store.setInt("loginType", qint32(LoginType::QUICK_LOGIN));
    EXPECT_EQ(fromNumber<LoginType>(store.getInt("loginType")), LoginType::QUICK_LOGIN);
}
