/*
 * Turns amounts into short or full texts. Whole amounts get their grouping from UtilsGameSystem,
 * and integer division drops the remainder before a suffix is added.
 */
#include "LongConverter.h"

#include "UtilsGameSystem.h"

#include <QLocale>
#include <cmath>

qint64 LongConverter::parse(const QString& value)
{
    return UtilsGameSystem::ToLong(value, 0);
}

QString LongConverter::ToFull(qint64 value)
{
    return UtilsGameSystem::GetMoneyFormat(value);
}

QString LongConverter::ToK(qint64 value)
{
    // Negative amounts of any size also end here and show in full.
    if (value < 10'000)
        return ToFull(value);
    if (value < 10'000'000)
        return ToFull(value / 1'000) + QLatin1Char('K');
    return ToFull(value / 1'000'000) + QLatin1Char('M');
}

QString LongConverter::ToM(qint64 value)
{
    if (value < 1'000'000)
        return ToFull(value);
    // Cut, not rounded, in single precision: 1999999 shows as 1.99M.
    const float hundredths = std::floor(static_cast<float>(value) / 1'000'000.0F * 100.0F);
    // Divided in double, so the shortest form reads 1.99 without single-precision digits; 1500000
    // gives 1.5M.
    const double millions = static_cast<double>(hundredths) / 100.0;
    return QString::number(millions, 'f', QLocale::FloatingPointShortest) + QLatin1Char('M');
}

QString LongConverter::ToPercent(double value)
{
    static const QLocale vietnamese(QLocale::Vietnamese, QLocale::Vietnam);
    return vietnamese.toString(value / 100.0, 'f', 2) + QLatin1Char('%');
}

QString LongConverter::ToPercent(const QString& value)
{
    bool ok = false;
    // Reads a decimal point, not a comma: "1250.5" is a number, "1250,5" shows as 0,00%.
    const double number = value.toDouble(&ok);
    return ToPercent(ok ? number : 0.0);
}
