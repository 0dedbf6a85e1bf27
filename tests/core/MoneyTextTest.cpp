#include "AppUtils.h"
#include "LongConverter.h"
#include "QtPrinters.h"
#include "Ultility.h"
#include "UtilsGameSystem.h"

#include <gtest/gtest.h>
#include <limits>

namespace {
constexpr qint64 lowest = std::numeric_limits<qint64>::min();
constexpr qint64 highest = std::numeric_limits<qint64>::max();
}  // namespace

TEST(MoneyText, FullAmountsGroupByThreeWithDots)
{
    const std::vector<std::pair<qint64, QString>> cases{
        {0, "0"},
        {999, "999"},
        {1'000, "1.000"},
        {-1'500, "-1.500"},
        {1'234'567, "1.234.567"},
        {-1'234'567, "-1.234.567"},
        {highest, "9.223.372.036.854.775.807"},
        {lowest, "-9.223.372.036.854.775.808"},
    };
    for (const auto& [amount, expected] : cases) {
        EXPECT_EQ(UtilsGameSystem::GetMoneyFormat(amount), expected);
        EXPECT_EQ(LongConverter::ToFull(amount), expected);
        EXPECT_EQ(AppUtils::FormatStringByComma(amount), expected);
    }
    EXPECT_EQ(UtilsGameSystem::GetMoneyFormat(qint32(-2'147'483'647 - 1)), "-2.147.483.648");
    EXPECT_EQ(AppUtils::FormatStringByComma(1'234.5), "1.235");
    EXPECT_EQ(AppUtils::FormatStringByComma(-2.5), "-3");
    EXPECT_EQ(AppUtils::FormatStringByComma(-0.4), "0");
    EXPECT_EQ(AppUtils::FormatStringByComma(1e21), "1.000.000.000.000.000.000.000");
    EXPECT_EQ(LongConverter::ToFull(QStringLiteral("2500000")), "2.500.000");
    EXPECT_EQ(LongConverter::ToFull(QStringLiteral("12.5")), "0");  // not an integer: no failure, 0
}

TEST(MoneyText, ShortFormsDropTheRemainderAtTheirBounds)
{
    const std::vector<std::tuple<qint64, QString, QString, QString>> cases{
        // amount, ToK, ToM, FormatNumber
        {9'999, "9.999", "9.999", "9.999"},
        {10'000, "10K", "10.000", "10K"},
        {10'500, "10K", "10.500", "10K"},
        {15'900, "15K", "15.900", "15K"},
        {-50'000, "-50.000", "-50.000", "-50.000"},
        {999'999, "999K", "999.999", "999K"},
        {1'000'000, "1.000K", "1M", "1.000K"},
        {1'250'000, "1.250K", "1.25M", "1.250K"},
        {1'234'567, "1.234K", "1.23M", "1.234K"},
        {1'999'999, "1.999K", "1.99M", "1.999K"},
        {9'999'999, "9.999K", "9.99M", "9.999K"},
        {10'000'000, "10M", "10M", "10.000K"},
        {12'345'678, "12M", "12.34M", "12.345K"},
        {2'000'000'000'000, "2.000.000M", "2000000M", "2.000.000.000K"},
    };
    for (const auto& [amount, k, m, number] : cases) {
        EXPECT_EQ(LongConverter::ToK(amount), k) << amount;
        EXPECT_EQ(LongConverter::ToM(amount), m) << amount;
        EXPECT_EQ(Ultility::FormatNumber(amount), number) << amount;
    }
    EXPECT_EQ(LongConverter::ToK(QStringLiteral("15900")), "15K");
    EXPECT_EQ(LongConverter::ToPercent(1'234.0), "12,34%");
}

TEST(MoneyText, CoinChangesCarryTheirSign)
{
    const std::vector<std::tuple<qint64, QString, QString>> cases{
        {0, "+0", "0"},
        {300, "+300", "300"},
        {-2'500, "-2.500", "-2.500"},
        {lowest, "-9.223.372.036.854.775.808", "-9.223.372.036.854.775.808"},
    };
    for (const auto& [coin, marked, plain] : cases) {
        EXPECT_EQ(Ultility::CoinToString(coin), marked);
        EXPECT_EQ(Ultility::CoinToStringNoMark(coin), plain);
    }
}

TEST(MoneyText, LenientParsersGiveTheDefaultForBadText)
{
    const std::vector<std::tuple<QVariant, qint32, qint64>> cases{
        // value, ToInt with default 5, ToLong with default 5
        {QStringLiteral("12"), 12, 12},
        {QStringLiteral(" -7 "), -7, -7},
        {QStringLiteral("12a"), 5, 5},
        {QStringLiteral(""), 5, 5},
        {QVariant(), 5, 5},
        {QStringLiteral("1.5"), 5, 5},
        {QStringLiteral("2147483648"), 5, 2'147'483'648},  // one past the 32-bit range
        {QStringLiteral("9223372036854775808"), 5, 5},
        {QVariant(qint64(3'000'000'000)), 5, 3'000'000'000},
        {QVariant(40.0), 40, 40},
        {QVariant(true), 5, 5},
    };
    for (const auto& [value, asInt, asLong] : cases) {
        EXPECT_EQ(UtilsGameSystem::ToInt(value, 5), asInt) << value.toString().toStdString();
        EXPECT_EQ(UtilsGameSystem::ToLong(value, 5), asLong) << value.toString().toStdString();
    }
}

TEST(MoneyText, TypedAmountsReadBackAsNumbers)
{
    EXPECT_EQ(AppUtils::ConvertStringToInt("1.500.000", true), 1'500'000);
    EXPECT_EQ(AppUtils::ConvertStringToInt("1.500.000", false), 0);
    EXPECT_EQ(AppUtils::ConvertStringToInt("", true), 0);
    EXPECT_EQ(AppUtils::ConvertStringToInt("5.000.000.000", true), 5'000'000'000);
    EXPECT_EQ(AppUtils::ConvertStringToInt("abc", true), 0);
    EXPECT_EQ(AppUtils::FormartStringDeleteByComa("1.234.567"), "1234567");
    EXPECT_EQ(AppUtils::FormartStringDeleteByComa(qint64(-1'234'567)), "-1234567");
    EXPECT_EQ(AppUtils::DetachedIntFromString("a12b345"), (QList<qint64>{12, 345}));
    EXPECT_EQ(AppUtils::DetachedIntFromString("-3 x 99999999999999999999 y 4"), (QList<qint64>{3, 0, 4}));
    EXPECT_TRUE(AppUtils::DetachedIntFromString("no digits").isEmpty());
}

TEST(MoneyText, ColouredTextEscapesWhatItWraps)
{
    EXPECT_EQ(AppUtils::ColorString("Thắng", QColor(0, 255, 0)), "<color=#00FF00FF>Thắng</color>");
    EXPECT_EQ(AppUtils::ColorString("x", QColor::fromRgbF(1, 0.5f, 0, 0.25f)), "<color=#FF800040>x</color>");
    // A player's name cannot close the colour or open a tag of its own.
    EXPECT_EQ(AppUtils::ColorString("</color><size=90>", Qt::red), "<color=#FF0000FF>&lt;/color>&lt;size=90></color>");
}

TEST(MoneyText, SizesTakeTheirUnit)
{
    EXPECT_EQ(AppUtils::SizeSuffix(0), "0,0 bytes");
    EXPECT_EQ(AppUtils::SizeSuffix(1'536), "1,5 KB");
    EXPECT_EQ(AppUtils::SizeSuffix(1'023'000), "999,0 KB");
    EXPECT_EQ(AppUtils::SizeSuffix(1'023'999), "1,0 MB");  // 999.9990 KB rounds to 1000
    EXPECT_EQ(AppUtils::SizeSuffix(1'048'000, 0), "1 MB");  // 1023.4 KB rounds to 1000 or more
    EXPECT_EQ(AppUtils::SizeSuffix(-2'048, 3), "-2,0 KB");
    EXPECT_EQ(AppUtils::SizeSuffix(lowest), "-8,0 EB");
    EXPECT_EQ(AppUtils::SizeSuffix(10, -1), "");
}
