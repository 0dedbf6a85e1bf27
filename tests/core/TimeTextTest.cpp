#include "DateTimeConverter.h"
#include "QtPrinters.h"

#include <gtest/gtest.h>

namespace {
// A Wednesday afternoon.
const QDateTime now(QDate(2026, 3, 18), QTime(15, 40, 20));
}

TEST(TimeText, RelativeTimesAtTheirBounds)
{
    using namespace std::chrono;
    const std::vector<std::pair<seconds, QString>> cases{
        {0s, "vài giây trước"},
        {30s, "vài giây trước"},
        {59s, "vài giây trước"},
        {60s, "1 phút trước"},
        {70s, "1 phút trước"},
        {119s, "1 phút trước"},
        {120s, "15:38"},
        {5min, "15:35"},
        {3h + 1min, "12:39"},
        {23h + 59min, "15:41"},
        {24h, "Thứ Ba"},
        {2 * 24h, "Thứ Hai"},
        {3 * 24h, "Chủ Nhật"},
        {6 * 24h + 23h, "Thứ Tư"},
        {7 * 24h, "11.03.2026"},
        {10 * 24h, "08.03.2026"},
        {-30s, "vài giây trước"},  // a time in the future
        {-3 * 24h, "vài giây trước"},
    };
    for (const auto& [ago, expected] : cases)
        EXPECT_EQ(DateTimeConverter::ToRelativeTime(now.addSecs(-ago.count()), now), expected) << ago.count();
}

TEST(TimeText, ValuesAreReadAsDatesOrShownAsTheyAre)
{
    EXPECT_EQ(DateTimeConverter::ToRelativeTime(QVariant("2026-03-18 15:35:00"), now), "15:35");
    EXPECT_EQ(DateTimeConverter::ToRelativeTime(QVariant("2026-03-08T10:00:00"), now), "08.03.2026");
    EXPECT_EQ(DateTimeConverter::ToRelativeTime(QVariant(now.addSecs(-65)), now), "1 phút trước");
    EXPECT_EQ(DateTimeConverter::ToRelativeTime(QVariant("hôm kia"), now), "hôm kia");
    EXPECT_EQ(DateTimeConverter::ToRelativeTime(QVariant(42), now), "42");
}

TEST(TimeText, TodayAndYesterdayByName)
{
    const QString format = "yyyy-MM-dd HH:mm:ss";
    EXPECT_EQ(DateTimeConverter::ToNow("2026-03-18 08:05:00", format, now), "08:05 Hôm nay");
    EXPECT_EQ(DateTimeConverter::ToNow("2026-03-17 23:59:59", format, now), "23:59 Hôm qua");
    EXPECT_EQ(DateTimeConverter::ToNow("2026-02-01 09:00:00", format, now), "09:00 01/02/2026");
    EXPECT_EQ(DateTimeConverter::ToNow("", format, now), "--");
    EXPECT_EQ(DateTimeConverter::ToNow("18/03/2026", format, now), "--");
}
