/*
 * Builds signed coin texts, ribbon words and short labels on top of GetMoneyFormat, and trims byte
 * arrays.
 */
#include "Ultility.h"

#include "UtilsGameSystem.h"

#include <algorithm>

QString Ultility::CoinToString(qint64 coin)
{
    if (coin == 0)
        return QStringLiteral("+0");
    // GetMoneyFormat writes the "-" of a negative change itself.
    return coin > 0 ? QLatin1Char('+') + UtilsGameSystem::GetMoneyFormat(coin) : UtilsGameSystem::GetMoneyFormat(coin);
}

QString Ultility::CoinToStringNoMark(qint64 coin)
{
    // Only the plus goes: 0 gives "0", and a loss keeps its minus.
    return CoinToString(coin).remove(QLatin1Char('+'));
}

QString Ultility::ChangeText(qint64 coin, const QString& moneyName)
{
    return CoinToString(coin) + QLatin1Char(' ') + moneyName;
}

QString Ultility::RibbonText(const QString& text)
{
    // A single digit anywhere counts as an amount and keeps the whole text's case.
    const bool amount = std::any_of(text.begin(), text.end(), [](QChar c) { return c.isDigit(); });
    return amount ? text : text.toUpper();
}

QString Ultility::FormatNumber(qint64 value)
{
    if (value < 10'000)
        return UtilsGameSystem::GetMoneyFormat(value);
    // There is no step to millions: 12345678 gives "12.345K".
    return UtilsGameSystem::GetMoneyFormat(value / 1'000) + QLatin1Char('K');
}

QByteArray Ultility::TrimEnd(QByteArray bytes)
{
    qsizetype end = bytes.size();
    // Zero bytes before the last non-zero one stay; all zeros give an empty array.
    while (end > 0 && bytes[end - 1] == '\0')
        --end;
    bytes.truncate(end);
    return bytes;
}
