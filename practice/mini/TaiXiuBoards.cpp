// Mini Tài Xỉu's boards: a past match bet by bet, the trend of runs, the top
// players of the day, week and month, and the four streak boards. Every figure
// is read from the kept matches and bets, whose results the book booked;
// nothing here books anything.
#include "TaiXiuMatches.h"

#include "Chips.h"
#include "PortalPlaces.h"

#include <QDateTime>
#include <QHash>
#include <QLoggingCategory>
#include <algorithm>

namespace {
Q_LOGGING_CATEGORY(lcTaiXiuBoards, "practice.taixiu")

using Places = PortalPlaces;
constexpr qsizetype trendMatches = 100, boardRows = 10;
const QString runningText = QStringLiteral("Đang diễn ra");
const QString endedText = QStringLiteral("Đã kết thúc");

qint64 msAt(const QDate& day) { return QDateTime(day, QTime(0, 0)).toMSecsSinceEpoch(); }

/// The largest net gains of the players who played from `from` to `to`, largest first.
QJsonArray topGains(const QList<TaiXiuRecords::Played>& played)
{
    QHash<qint32, Chips> sums;
    QHash<qint32, QString> names;
    for (const TaiXiuRecords::Played& one : played) {
        sums[one.accountId] += one.change;
        names.insert(one.accountId, one.name);
    }
    QList<std::pair<qint64, qint32>> gains;
    for (auto it = sums.cbegin(); it != sums.cend(); ++it)
        if (const std::optional<qint64> sum = it.value().value(); sum && *sum > 0)
            gains.append({*sum, it.key()});
    std::sort(gains.begin(), gains.end(), [](const auto& a, const auto& b) {
        return a.first != b.first ? a.first > b.first : a.second < b.second;
    });
    QJsonArray rows;
    for (qsizetype i = 0; i < std::min(boardRows, gains.size()); ++i)
        rows.append(QJsonObject{{QStringLiteral("displayName"), names.value(gains[i].second)},
                                {QStringLiteral("amount"), gains[i].first}});
    return rows;
}
}  // namespace

QList<TaiXiuMatches::Streak> TaiXiuMatches::streaks(const QList<TaiXiuRecords::Played>& played, bool winning)
{
    // The results come grouped by player, in match order.
    QList<Streak> longest;
    qsizetype i = 0;
    while (i < played.size()) {
        const qint32 player = played[i].accountId;
        Streak best{player, played[i].name, 0, 0, false};
        Streak run = best;
        for (; i < played.size() && played[i].accountId == player; ++i) {
            const qint64 change = played[i].change;
            if (winning ? change > 0 : change < 0) {
                Chips sum = run.amount;
                sum += change;
                ++run.count;
                run.amount = sum.value().value_or(run.amount);
                if (run.count > best.count)
                    best = run;
            } else {
                run.count = 0;
                run.amount = 0;
            }
        }
        // His run still standing at his last match is as long as his longest: it runs on.
        best.last = best.count > 0 && run.count == best.count;
        if (best.count > 0)
            longest.append(best);
    }
    std::stable_sort(longest.begin(), longest.end(), [](const Streak& a, const Streak& b) {
        if (a.count != b.count)
            return a.count > b.count;
        return std::abs(a.amount) > std::abs(b.amount);
    });
    return longest;
}

ScriptedReply TaiXiuMatches::board(const PortalRequest& request, qint32 type)
{
    const QJsonObject body = Places::body(request);
    if (type == matchBoard) {
        const qint64 asked = body.value(QLatin1String("match_id")).toInteger(-1);
        if (asked < 0)
            return Places::reply(code, Places::badRequest, {{Places::typeKey, type}});
        const QJsonObject match = m_records.matchBoard(asked);
        // An unknown match: the reply carries no data, and the board keeps what it shows.
        return Places::reply(code, Places::success,
                             match.isEmpty() ? QJsonObject{{Places::typeKey, type}}
                                             : QJsonObject{{Places::typeKey, type}, {QStringLiteral("data"), match}});
    }
    if (type == trendBoard) {
        QJsonObject trend = m_records.trend(trendMatches);
        trend.insert(Places::typeKey, type);
        return Places::reply(code, Places::success, trend);
    }
    const QDate today = QDate::currentDate();
    const qint64 now = QDateTime::currentMSecsSinceEpoch();
    if (type == topPlayers) {
        const QDate monday = today.addDays(1 - today.dayOfWeek());
        const QDate first(today.year(), today.month(), 1);
        const qint64 end = msAt(today.addDays(1));
        return Places::reply(
            code, Places::success,
            {{Places::typeKey, type},
             {QStringLiteral("success"), true},
             {QStringLiteral("data"), QJsonObject{{QStringLiteral("day"), topGains(m_records.played(msAt(today), end))},
                                                  {QStringLiteral("week"), topGains(m_records.played(msAt(monday), end))},
                                                  {QStringLiteral("month"), topGains(m_records.played(msAt(first), end))}}}});
    }
    // A streak board, of the day or the month of the date asked.
    const QDate day = QDate::fromString(body.value(QLatin1String("date")).toString(), QStringLiteral("dd/MM/yyyy"));
    if (!day.isValid()) {
        qCInfo(lcTaiXiuBoards) << "a streak board of no readable date is refused";
        return Places::reply(code, Places::badRequest, {{Places::typeKey, type}});
    }
    const bool monthly = type == winMonth || type == loseMonth;
    const QDate from = monthly ? QDate(day.year(), day.month(), 1) : day;
    const QDate to = monthly ? from.addMonths(1) : day.addDays(1);
    const QList<Streak> found = streaks(m_records.played(msAt(from), msAt(to)), type == winDay || type == winMonth);
    const bool periodRuns = now < msAt(to);
    QJsonArray rows;
    for (qsizetype i = 0; i < std::min(boardRows, found.size()); ++i)
        rows.append(QJsonObject{{QStringLiteral("index"), i + 1},
                                {QStringLiteral("name"), found[i].name},
                                {QStringLiteral("win_count"), found[i].count},
                                {QStringLiteral("win_amount"), found[i].amount},
                                {QStringLiteral("reward"), 0},
                                {QStringLiteral("status"), periodRuns && found[i].last ? runningText : endedText}});
    return Places::reply(code, Places::success, {{Places::typeKey, type}, {QStringLiteral("data"), rows}});
}
