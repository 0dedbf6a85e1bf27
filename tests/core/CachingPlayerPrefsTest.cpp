/*
 * Tests a cache of text values in front of a SettingsStore kept in a real file. Get answers from
 * the cache first and falls back to the store, remembering what it finds there, while Add and
 * Remove change both. Stored JSON can also be read into a record, with a fallback for text that
 * does not parse. Tests tell the layers apart by writing to the store directly or by opening a
 * second store on the same path.
 */
#include "CachingPlayerPrefs.h"
#include "LogCapture.h"
#include "QtPrinters.h"
#include "SettingsStore.h"

#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {
// The initial values matter: a key missing from the stored document leaves its field as set here,
// which is where the 30 beside "ca-app" comes from.
struct AdsConfig {
    qint32 waitTime = 30;
    QString unitId = QStringLiteral("none");
    RECORD_FIELDS(waitTime, unitId)
};


class CachingPlayerPrefsTest : public ::testing::Test {
protected:
    // Filter rules apply to the whole process, so TearDown clears them again. Without the debug
    // level the log test would find no messages to check.
    void SetUp() override { QLoggingCategory::setFilterRules(QStringLiteral("halvex.prefs.debug=true")); }
    void TearDown() override { QLoggingCategory::setFilterRules({}); }

    // Must be declared before path, whose initializer uses it. Each test gets a new directory and
    // so starts with no settings file.
    QTemporaryDir dir;
    QString path = dir.filePath("settings.json");
};
}  // namespace

TEST_F(CachingPlayerPrefsTest, ValuesSurviveARestartThroughTheStore)
{
    {
        // The inner scope destroys this store and cache, so the pair below can get the value only
        // from the file.
        SettingsStore store(path);
        CachingPlayerPrefs cache(&store);
        cache.Add("firstWatchAds", "true");
        EXPECT_TRUE(cache.checkCaching("firstWatchAds"));
    }
    SettingsStore store(path);
    CachingPlayerPrefs nextRun(&store);
    EXPECT_TRUE(nextRun.checkCaching("firstWatchAds"));
    EXPECT_EQ(nextRun.Get("firstWatchAds"), "true");
}

TEST_F(CachingPlayerPrefsTest, EmptyMeansAbsentAndAMissingKeyIsNotCached)
{
    SettingsStore store(path);
    CachingPlayerPrefs cache(&store);
    EXPECT_EQ(cache.Get("GetVersionConfigure"), "");
    // Checked separately because a null QString also compares equal to "".
    EXPECT_FALSE(cache.Get("GetVersionConfigure").isNull());
    // Had the miss been cached, a value stored later would stay hidden.
    store.setString("GetVersionConfigure", "{}");
    EXPECT_EQ(cache.Get("GetVersionConfigure"), "{}");

    cache.Add("ConfigurationData", "");
    // The empty text did reach the store, as hasKey shows, yet it counts as absent here.
    EXPECT_FALSE(cache.checkCaching("ConfigurationData"));
    EXPECT_TRUE(store.hasKey("ConfigurationData"));
    store.setInt("numberNotText", 5);
    // The key exists but holds a number, which does not count as cached text.
    EXPECT_FALSE(cache.checkCaching("numberNotText"));
}

TEST_F(CachingPlayerPrefsTest, TheCachedValueWinsUntilAddReplacesIt)
{
    SettingsStore store(path);
    CachingPlayerPrefs cache(&store);
    store.setString("isGetNewConfigurationData", "Any");
    EXPECT_EQ(cache.Get("isGetNewConfigurationData"), "Any");
    store.setString("isGetNewConfigurationData", "changed behind the cache");
    EXPECT_EQ(cache.Get("isGetNewConfigurationData"), "Any");
    cache.Add("isGetNewConfigurationData", "again");
    EXPECT_EQ(cache.Get("isGetNewConfigurationData"), "again");
    // A second store on the same path reads the file itself, so Add must have saved by the time it
    // returns.
    EXPECT_EQ(SettingsStore(path).getString("isGetNewConfigurationData"), "again");

    cache.Remove("isGetNewConfigurationData");
    EXPECT_FALSE(cache.checkCaching("isGetNewConfigurationData"));
    EXPECT_FALSE(SettingsStore(path).hasKey("isGetNewConfigurationData"));
}

TEST_F(CachingPlayerPrefsTest, ACorruptSettingsFileReadsAsEmpty)
{
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    // The text breaks off inside a string, leaving both the string and the object open.
    file.write("{\"ConfigurationData\": \"s:{\\\"host\\\"");
    file.close();
    SettingsStore store(path);
    CachingPlayerPrefs cache(&store);
    EXPECT_FALSE(cache.checkCaching("ConfigurationData"));
    cache.Add("ConfigurationData", "{\"host\":\"127.0.0.1\"}");
    // A new cache over the same store has nothing remembered, so this value comes from the store.
    EXPECT_EQ(CachingPlayerPrefs(&store).Get("ConfigurationData"), "{\"host\":\"127.0.0.1\"}");
}

TEST_F(CachingPlayerPrefsTest, StoredDocumentsReadIntoRecordsOrGiveTheFallback)
{
    SettingsStore store(path);
    CachingPlayerPrefs cache(&store);
    const AdsConfig fallback{5, "fallback"};
    const auto cases = std::vector<std::pair<QString, AdsConfig>>{
        {"", fallback},                                    // absent
        {"{\"unitId\":\"ca-app\"}", AdsConfig{30, "ca-app"}},  // absent keys keep the record's own values
        {"{\"waitTime\":", fallback},                      // not JSON: the fallback, not a failure
        {"[1,2]", fallback},                               // JSON, but not a document
    };
    for (const auto& [stored, expected] : cases) {
        // Add replaces the text of the previous case; without that the cached one would be read
        // again.
        cache.Add("GetGoogleAdsConfig", stored);
        const AdsConfig read = cache.ConvertPlayerPrefsToObject<AdsConfig>("GetGoogleAdsConfig", fallback);
        EXPECT_EQ(read.waitTime, expected.waitTime) << stored.toStdString();
        EXPECT_EQ(read.unitId, expected.unitId) << stored.toStdString();
        EXPECT_EQ(cache.Get("GetGoogleAdsConfig"), stored);  // a bad text stays stored
    }
}

TEST_F(CachingPlayerPrefsTest, LogsNameKeysButNeverValues)
{
    SettingsStore store(path);
    // Stored before the capture starts and past the cache, so that Get has to fetch it. The calls
    // below then cover adding, replacing and a failed parse, each of which could leak a value into
    // the log.
    store.setString("GetVersionConfigure", "stored-value-1");
    LogCapture log;
    CachingPlayerPrefs cache(&store);
    cache.Get("GetVersionConfigure");
    cache.Add("ConfigurationData", "written-value-2");
    cache.Add("ConfigurationData", "written-value-3");
    cache.Add("GetGoogleAdsConfig", "{\"waitTime\":");
    cache.ConvertPlayerPrefsToObject<AdsConfig>("GetGoogleAdsConfig", {});
    EXPECT_TRUE(log.all().contains("===>>key: ConfigurationData"));
    EXPECT_TRUE(log.all().contains("replace dicPlayerPrefs"));
    EXPECT_TRUE(log.all().contains("add dicPlayerPrefs in method get"));
    for (const char* value : {"stored-value-1", "written-value-2", "written-value-3", "waitTime"})
        EXPECT_FALSE(log.all().contains(value)) << value;
}

TEST_F(CachingPlayerPrefsTest, TheSharedInstanceIsMadeOnceAndADirectOneIsSeparate)
{
    SettingsStore store(path);
    CachingPlayerPrefs& shared = CachingPlayerPrefs::getInstance();
    EXPECT_EQ(&shared, &CachingPlayerPrefs::getInstance());
    shared.setStore(&store);
    shared.Add("firstWatchAds", "true");
    CachingPlayerPrefs direct;
    EXPECT_NE(&direct, &shared);
    EXPECT_FALSE(direct.checkCaching("firstWatchAds"));  // no store, and not the shared cache
    // The shared instance outlives this test, so it must let go of the local store before that is
    // destroyed.
    shared.setStore(nullptr);
}
