/*
 * Turns the server's login stats, calendar and claims into day rows, a bar share, chest states and
 * reward texts, through free functions that keep no state. A streak's index picks its threshold,
 * its claim key and its reward, so the two arrays and the switch in reward must keep the same
 * order.
 */
#include "DailyCalendar.h"

#include "GameBase.h"
#include "LongConverter.h"
#include "Ultility.h"

namespace DailyCalendar {

QString dayKey(const QDate& day) { return day.toString(QStringLiteral("yyyy-MM-dd")); }

QList<DailyData> monthDays(const QJsonObject& loginStats, const DaysLogin& calendar, const QDate& today)
{
    QList<DailyData> days;
    for (int d = 1; d <= today.daysInMonth(); ++d) {
        DailyData day{.day = d};
        // Only the text "1" ticks a day: a missing key or a JSON number reads as an empty string
        // here.
        day.check = loginStats.value(dayKey(QDate(today.year(), today.month(), d))).toString() == QLatin1String("1");
        if (d - 1 < calendar.days.size()) {
            day.koin = calendar.days[d - 1].amount;
            day.rewarded = true;
        }
        days.append(day);
    }
    return days;
}

std::optional<double> xScale(int k, int n)
{
    if (k < 3)
        return std::nullopt;
    // Tested before the segments, so the last one has n > k >= 20 and never divides by zero. In a
    // 30-day month, 7 days give 0.25 + 2 * 0.05 = 0.35 and 25 days give 0.75 + 5 * 0.025 = 0.875.
    if (k >= n)
        return 1.0;
    if (k < 5)
        return (k - 2) * 0.25 / 3;
    if (k < 10)
        return 0.25 + (k - 5) * 0.25 / 5;
    if (k < 20)
        return 0.5 + (k - 10) * 0.25 / 10;
    return 0.75 + (k - 20) * 0.25 / (n - 20);
}

bool isClaimed(const QJsonObject& claimed, const QString& key)
{
    const QJsonValue value = claimed.value(key);
    if (value.isDouble())
        return value.toInt() == 1;
    QString text = value.toString();
    // The text may carry its own quotation marks; text that is no number reads as 0, so unclaimed.
    text.remove(QLatin1Char('"'));
    return text.trimmed().toInt() == 1;
}

Chest chest(int index, const QJsonObject& claimed, int loggedIn, int calendarEntries)
{
    if (index < 0 || index >= streakCount)
        return Chest::Locked;
    if (isClaimed(claimed, QLatin1String(keys[index])))
        return Chest::Claimed;
    bool numeric = false;
    // "All" does not parse, which leaves numeric false and compares the days with the calendar's
    // entries instead.
    const int threshold = QString::fromLatin1(thresholds[index]).toInt(&numeric);
    const bool locked = numeric ? loggedIn < threshold : loggedIn < calendarEntries;
    return locked ? Chest::Locked : Chest::Open;
}

LoginValue reward(const ConsecutiveDaysLogin& streaks, int index)
{
    switch (index) {
    case 0: return streaks.login2Day;
    case 1: return streaks.login5Day;
    case 2: return streaks.login10Day;
    case 3: return streaks.login20Day;
    case 4: return streaks.loginAllDay;
    default: return {};
    }
}

QString hintText(const LoginValue& value)
{
    QString text = QStringLiteral("Bạn sẽ nhận được ");
    if (value.gold > 0)
        text += LongConverter::ToFull(value.gold) + ' ' + GameBase::MONEY_CASH.name + ' ';
    if (value.koin > 0)
        text += LongConverter::ToFull(value.koin) + ' ' + GameBase::MONEY_FREE.name + ' ';
    return text;
}

QString receivedText(const LoginValue& value)
{
    QString text = QStringLiteral("Bạn đã nhận được ");
    if (value.gold >= 1)
        text += Ultility::CoinToStringNoMark(value.gold) + ' ' + GameBase::MONEY_CASH.name;
    if (value.koin >= 1)
        text += QLatin1String(value.gold >= 1 ? " " : "") + Ultility::CoinToStringNoMark(value.koin) + ' '
                + GameBase::MONEY_FREE.name;
    return text;
}

}  // namespace DailyCalendar
