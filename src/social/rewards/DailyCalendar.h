#pragma once
#include "SocialRecords.h"

#include <QDate>
#include <QJsonObject>
#include <QList>
#include <optional>

/// One day row of the login calendar: the day of the month (from 1), whether
/// the player logged in that day and the day's reward.
struct DailyData {
    qint32 type = 0;
    bool check = false;
    qint32 day = 0;
    qint64 koin = 0;
    /// False for a day past the calendar's entries: it shows no reward.
    bool rewarded = false;
};

/// The login calendar's rules, apart from its rows: the days of the month
/// against the server's login stats, the streak bar and the five chests.
namespace DailyCalendar {

/// The streaks in order: their thresholds as shown and their keys in the reply and the claim.
inline constexpr const char* thresholds[] = {"2", "5", "10", "20", "All"};
inline constexpr const char* keys[] = {"2", "5", "10", "20", "all"};
inline constexpr int streakCount = 5;

enum class Chest { Claimed, Open, Locked };

/// The key of a day in "login_stats": "yyyy-MM-dd".
QString dayKey(const QDate& day);

/// Every day of `today`'s month: ticked when "login_stats" holds "1" for it,
/// its reward from entry d - 1 of the calendar (none past its entries).
QList<DailyData> monthDays(const QJsonObject& loginStats, const DaysLogin& calendar, const QDate& today);

/// The bar's share for K days logged in out of a month of N days: none below
/// 3, then 2, 5, 10, 20 and N days at 0, a quarter, a half, three quarters and the whole.
std::optional<double> xScale(int loggedIn, int monthDays);

/// Whether "claimed" marks streak `key` as taken: 1, as a number or as a text.
bool isClaimed(const QJsonObject& claimed, const QString& key);

/// Streak `index`'s chest for K days logged in; "All" wants every entry of the calendar.
Chest chest(int index, const QJsonObject& claimed, int loggedIn, int calendarEntries);

/// The streak reward of chest `index`; nothing for an index past the five.
LoginValue reward(const ConsecutiveDaysLogin& streaks, int index);

/// "Bạn sẽ nhận được …": what a chest's hint says it holds.
QString hintText(const LoginValue& value);
/// "Bạn đã nhận được …": what an opened chest says it gave.
QString receivedText(const LoginValue& value);

}  // namespace DailyCalendar
