#include "QtPrinters.h"
#include "SettingsStore.h"

#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

TEST(SettingsStore, ValuesSurviveARestartWithTheirTypes)
{
    QTemporaryDir dir;
    const QString path = dir.filePath("prefs/settings.json");
    {
        SettingsStore store(path);
        store.setString("URLConfig", "https://127.0.0.1:8443/config.json");
        store.setInt("waitTimeRewardAds", 9'007'199'254'740'993);  // beyond a double's integers
        store.setString("empty", "");
    }
    SettingsStore again(path);
    EXPECT_EQ(again.getString("URLConfig"), "https://127.0.0.1:8443/config.json");
    EXPECT_EQ(again.getInt("waitTimeRewardAds"), 9'007'199'254'740'993);
    EXPECT_TRUE(again.hasKey("empty"));
    EXPECT_EQ(again.getInt("URLConfig", -1), -1);  // text read as a number is absent
    EXPECT_EQ(again.getString("missing", "x"), "x");
}

TEST(SettingsStore, OnlyAChangeIsWritten)
{
    QTemporaryDir dir;
    const QString path = dir.filePath("settings.json");
    SettingsStore store(path);
    store.setString("ConfigurationData", "{\"host2\":\"127.0.0.1\"}");
    store.setInt("musicState", 1);
    ASSERT_TRUE(QFile::remove(path));
    // The same values again leave the disk alone...
    store.setString("ConfigurationData", "{\"host2\":\"127.0.0.1\"}");
    store.setInt("musicState", 1);
    EXPECT_FALSE(QFile::exists(path));
    // ...and a text that reads like the number, or any change, writes the whole.
    store.setString("musicState", "1");
    EXPECT_EQ(SettingsStore(path).getString("musicState"), "1");
    EXPECT_EQ(SettingsStore(path).getString("ConfigurationData"), "{\"host2\":\"127.0.0.1\"}");
}

TEST(SettingsStore, ACorruptFileReadsAsAbsentAndIsReplacedWhole)
{
    QTemporaryDir dir;
    const QString path = dir.filePath("settings.json");
    // Over the size bound, a file is refused unread however it goes on.
    const QByteArray huge = "{\"musicState\": \"i:1\", \"pad\": \"" + QByteArray(1024 * 1024, 'x') + "\"}";
    for (const QByteArray& corrupt : {QByteArray("{\"musicState\": \"i:1\""), QByteArray("[1,2]"), QByteArray("\xff\xfe"), huge}) {
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(corrupt);
        file.close();
        SettingsStore store(path);
        EXPECT_FALSE(store.hasKey("musicState"));
        store.setInt("musicState", 0);
        EXPECT_EQ(SettingsStore(path).getInt("musicState", -1), 0);
    }
}
