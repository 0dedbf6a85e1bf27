/*
 * Pays gold for match wins, login days and mail gifts, and lists what can be earned. Wins are
 * counted from the ledger, login days from a table that `signedIn` fills. A payment booked under a
 * kind and reference is itself the record of a claim, so lists and claims both ask the book for
 * it. A claim passes from `answer` through its own checks to `credit`, which books the gold and
 * prepares a balance notice to follow the reply. References of recurring rewards also carry the
 * day or month, which opens them again in the next.
 */
#include "PortalRewards.h"

#include "AccountBook.h"
#include "PortalLobby.h"
#include "PortalPlaces.h"
#include "PortalSessions.h"

#include <QJsonDocument>
#include <QSqlQuery>
#include <QTimeZone>
#include <QVariant>
#include <algorithm>

namespace {
using Places = PortalPlaces;

// Zero-padded with the year first, so keys sort as dates and a month can be picked by its prefix.
// Stored login rows and mission references use this form; changing it would cut them off from
// later lookups.
QString dayKey(const QDate& day) { return day.toString(QStringLiteral("yyyy-MM-dd")); }

// Puts the notice's frames behind the reply's own, so the result of a claim precedes the new
// balance. A notice left empty by a failed claim adds nothing.
ScriptedReply withNotice(ScriptedReply reply, const ScriptedReply& notice)
{
    reply.frames.append(notice.frames);
    return reply;
}

/// The lobbies whose play earns rewards: those a player finds in the list, where matches are played.
QList<Places::Lobby> rewardLobbies()
{
    QList<Places::Lobby> listed;
    for (const Places::Lobby& lobby : Places::lobbies())
        if (lobby.listed && lobby.id != AccountBook::lotteryLobby)
            listed.append(lobby);
    return listed;
}
}  // namespace

// Adds the login table to `bookFile`. `winsIn` reads the ledger through the same database, so this
// must be the file that holds the ledger. The primary key makes a day count once however often a
// player signs in.
PortalRewards::PortalRewards(GameServer& server, PortalSessions& sessions, AccountBook& accounts,
                             const QString& bookFile)
    : m_sessions(sessions), m_accounts(accounts),
      m_file(bookFile, QStringLiteral("rewards"),
             {QStringLiteral("CREATE TABLE IF NOT EXISTS login_days ("
                             " account_id INTEGER NOT NULL, day TEXT NOT NULL, PRIMARY KEY (account_id, day))")})
{
    for (const quint8 code : {achievements, missions, achievementBonus, dailyBonus, currentLogin, promotion, claimStreak})
        server.handle(code, [this, code](const PortalRequest& request) { return answer(code, request); });
}

// Notes today as a login day; a second sign-in on the same day is ignored. An unknown name or a
// file that is not open writes nothing.
void PortalRewards::signedIn(const QString& username)
{
    const auto account = m_accounts.find(username);
    if (!account || !m_file.isOpen())
        return;
    QSqlQuery query(m_file.database());
    query.prepare(QStringLiteral("INSERT OR IGNORE INTO login_days (account_id, day) VALUES (?, ?)"));
    query.addBindValue(account->id);
    query.addBindValue(dayKey(now().date()));
    query.exec();
}

// Marks days 1 to `days` of the current month, whether or not they have come yet; days already
// marked are kept. 0 marks nothing and succeeds, while 31 in a month of 30 days is refused before
// any row is written.
bool PortalRewards::markLogins(const QString& username, int days)
{
    const auto account = m_accounts.find(username);
    const QDate today = now().date();
    if (!account || !m_file.isOpen() || days < 0 || days > today.daysInMonth())
        return false;
    QSqlQuery query(m_file.database());
    query.prepare(QStringLiteral("INSERT OR IGNORE INTO login_days (account_id, day) VALUES (?, ?)"));
    for (int day = 1; day <= days; ++day) {
        query.addBindValue(account->id);
        query.addBindValue(dayKey(QDate(today.year(), today.month(), day)));
        if (!query.exec())
            return false;
    }
    return true;
}

// None means the command is not one handled here; any text is the answer to `logins`. For example,
// `logins USERNAME 5` marks the first five days of this month.
std::optional<QString> PortalRewards::perform(const QString& command, const QStringList& words)
{
    if (command != QLatin1String("logins"))
        return std::nullopt;
    bool ok = false;
    // `ok` stays false for a wrong word count as well as for a number that does not parse, so both
    // end in the usage line.
    const int days = words.size() == 2 ? words[1].toInt(&ok) : 0;
    if (!ok)
        return QStringLiteral("fail: logins USERNAME DAYS");
    return markLogins(words[0], days) ? QStringLiteral("ok") : QStringLiteral("fail: no such account or day");
}

// Counts settled matches whose ledger row raised the balance, so a loss or a draw without change
// is left out. An invalid `from` counts over all time. A failed query counts as no wins, which
// leaves a goal unreached rather than paid.
qint64 PortalRewards::winsIn(qint32 accountId, qint32 lobbyId, const QDateTime& from) const
{
    QString sql = QStringLiteral("SELECT COUNT(*) FROM ledger WHERE account_id = ? AND lobby_id = ? AND type = ?"
                                 " AND on_book = 1 AND settlement_id > 0 AND change > 0");
    if (from.isValid())
        sql += QStringLiteral(" AND booked_at >= ?");
    QSqlQuery query(m_file.database());
    query.prepare(sql);
    query.addBindValue(accountId);
    query.addBindValue(lobbyId);
    query.addBindValue(AccountBook::matchSettled);
    // Bound only when the fourth placeholder was added above: the two tests of `from` must stay
    // alike.
    if (from.isValid())
        query.addBindValue(AccountBook::ledgerTime(from));
    return query.exec() && query.next() ? query.value(0).toLongLong() : 0;
}

bool PortalRewards::claimedPayment(const QString& kind, const QString& reference) const
{
    return m_accounts.hasPayment(kind, reference);
}

QList<PortalRewards::Goal> PortalRewards::achievementGoals(qint32 accountId) const
{
    // Each lobby shows its first tier not yet claimed; the last one claimed, the lobby shows none.
    QList<Goal> goals;
    for (const Places::Lobby& lobby : rewardLobbies()) {
        // Counted over all time: a claim uses up no wins, so they go on counting towards the next
        // tier.
        const qint64 wins = winsIn(accountId, lobby.id);
        for (int tier = 0; tier < static_cast<int>(std::size(tierTargets)); ++tier) {
            // Lobby 11 with tier 2 gives id 112, and for account 7 the reference 7:112. One digit
            // holds the tier, so more than ten tiers would run into the next lobby's ids.
            const qint32 id = lobby.id * 10 + tier;
            const QString reference = QStringLiteral("%1:%2").arg(accountId).arg(id);
            if (claimedPayment(QStringLiteral("achievement"), reference))
                continue;
            goals.append({id, lobby.id,
                          QStringLiteral("Thắng %1 ván game %2").arg(tierTargets[tier]).arg(QString::fromUtf8(lobby.title)),
                          tierTargets[tier], wins, tierGold[tier], reference});
            // Later tiers stay out of the list until this one is claimed, which forces claims into
            // the order of the tiers.
            break;
        }
    }
    return goals;
}

QList<PortalRewards::Goal> PortalRewards::missionGoals(qint32 accountId) const
{
    // The clock is read once, so the midnight from which wins count and the day in the reference
    // cannot fall on different days.
    const QDateTime at = now();
    const QDateTime midnight(at.date(), QTime(0, 0), at.timeZone());
    QList<Goal> goals;
    for (const Places::Lobby& lobby : rewardLobbies()) {
        const QString reference = QStringLiteral("%1:%2:%3").arg(accountId).arg(lobby.id).arg(dayKey(at.date()));
        if (claimedPayment(QStringLiteral("mission"), reference))
            continue;
        goals.append({lobby.id, lobby.id,
                      QStringLiteral("Thắng %1 ván game %2").arg(missionTarget).arg(QString::fromUtf8(lobby.title)),
                      missionTarget, winsIn(accountId, lobby.id, midnight), missionGold, reference});
    }
    return goals;
}

// Takes the goals by value because it reorders them. Progress is capped, so 7 wins for a target of
// 5 go out as 5; status is 1 for a goal that can be claimed and 0 for one still open.
QJsonArray PortalRewards::listed(QList<Goal> goals)
{
    // What can be claimed now comes first, each part in the lobbies' order.
    std::stable_partition(goals.begin(), goals.end(), [](const Goal& goal) { return goal.actual >= goal.target; });
    QJsonArray rows;
    for (const Goal& goal : goals)
        rows.append(QJsonObject{{QStringLiteral("id"), goal.id},
                                {QStringLiteral("desc"), goal.desc},
                                {QStringLiteral("target"), goal.target},
                                {QStringLiteral("actual"), std::min<qint64>(goal.actual, goal.target)},
                                {QStringLiteral("gold"), goal.gold},
                                {QStringLiteral("koin"), 0},
                                {QStringLiteral("status"), goal.actual >= goal.target ? 1 : 0},
                                {QStringLiteral("zoneId"), goal.lobbyId}});
    return rows;
}

QJsonArray PortalRewards::achievementsOf(qint32 accountId) const { return listed(achievementGoals(accountId)); }
QJsonArray PortalRewards::missionsOf(qint32 accountId) const { return listed(missionGoals(accountId)); }

// Gives the days of the month in rising order and without repeats; `month` may be any date within
// it. A failed query gives an empty list, so no streak is reached.
QList<int> PortalRewards::loginDays(qint32 accountId, const QDate& month) const
{
    QList<int> days;
    QSqlQuery query(m_file.database());
    query.prepare(QStringLiteral("SELECT day FROM login_days WHERE account_id = ? AND day LIKE ? ORDER BY day"));
    query.addBindValue(accountId);
    query.addBindValue(month.toString(QStringLiteral("yyyy-MM-")) + QLatin1Char('%'));
    if (query.exec())
        while (query.next())
            days.append(QDate::fromString(query.value(0).toString(), QStringLiteral("yyyy-MM-dd")).day());
    return days;
}

QJsonObject PortalRewards::loginStatsOf(qint32 accountId) const
{
    const QDate today = now().date();
    QJsonObject stats;
    for (const int day : loginDays(accountId, today))
        stats.insert(dayKey(QDate(today.year(), today.month(), day)), QStringLiteral("1"));
    QJsonObject claimed;
    // The reference has to be built exactly as in `claimStreakOf`, or a paid streak would show as
    // unclaimed.
    for (const char* key : streakKeys)
        claimed.insert(QLatin1String(key),
                       claimedPayment(QStringLiteral("streak"), QStringLiteral("%1:%2:%3")
                                                                    .arg(accountId)
                                                                    .arg(today.toString(QStringLiteral("yyyy-MM")))
                                                                    .arg(QLatin1String(key)))
                           ? 1
                           : 0);
    return {{QStringLiteral("login_stats"), stats}, {QStringLiteral("claimed"), claimed}};
}

QJsonObject PortalRewards::promotionOf(const QDate& today)
{
    // Matched with `streakGold` by index, so both must keep the same order.
    static constexpr const char* names[] = {"login2Day", "login5Day", "login10Day", "login20Day", "loginAllDay"};
    QJsonObject streaks;
    for (int i = 0; i < static_cast<int>(std::size(names)); ++i)
        streaks.insert(QLatin1String(names[i]), QJsonObject{{QStringLiteral("koin"), 0}, {QStringLiteral("gold"), streakGold[i]}});
    QJsonArray days;
    // Covers the whole of today's month, past and coming days alike; 7, 14, 21 and 28 are marked
    // special.
    for (int day = 1; day <= today.daysInMonth(); ++day)
        days.append(QJsonObject{{QStringLiteral("day"), day},
                                {QStringLiteral("special"), day % 7 == 0},
                                {QStringLiteral("type"), QStringLiteral("gold")},
                                {QStringLiteral("amount"), dayAmount(day)}});
    return {{QStringLiteral("status"), 0},
            {QStringLiteral("message"), QString()},
            {QStringLiteral("data"),
             QJsonObject{{QStringLiteral("consecutive_days_login"), streaks},
                         {QStringLiteral("days_login"), QJsonObject{{QStringLiteral("year"), today.year()},
                                                                    {QStringLiteral("month"), today.month()},
                                                                    {QStringLiteral("days"), days}}}}}};
}

ScriptedReply PortalRewards::answer(quint8 code, const PortalRequest& request)
{
    // Rewards need an account to book to, so account 0 is turned away like a session that is not
    // live.
    const std::optional<Places::Player> player = Places::playerOf(request, m_sessions, m_accounts);
    if (!player || player->accountId == 0)
        return Places::reply(code, Places::invalidSession);
    const QJsonObject body = Places::body(request);
    switch (code) {
    case achievements:
        return Places::reply(code, Places::success, {{QStringLiteral("data"), achievementsOf(player->accountId)}});
    case missions:
        return Places::reply(code, Places::success, {{QStringLiteral("data"), missionsOf(player->accountId)}});
    case currentLogin:
        return Places::reply(code, Places::success, loginStatsOf(player->accountId));
    case promotion:
        return Places::reply(code, Places::success, promotionOf(now().date()));
    // One code carries two claims, told apart by the body's type; the value is a streak's key or a
    // mail's id.
    case claimStreak:
        switch (body.value(QLatin1String("type")).toInt(-1)) {
        case streakClaim: return claimStreakOf(player->accountId, body.value(QLatin1String("value")).toString());
        case mailClaim: return claimMailOf(player->accountId, body.value(QLatin1String("value")).toString());
        default: return Places::reply(code, notClaimable);
        }
    // Left for achievementBonus and dailyBonus, which `claimGoal` tells apart by the code.
    default:
        return claimGoal(code, player->accountId, body.value(QLatin1String("id")).toInt(-1));
    }
}

// Builds the goals anew and looks the id up in them, so target, wins and gold come from here and
// the request supplies only the id.
ScriptedReply PortalRewards::claimGoal(quint8 code, qint32 accountId, qint32 id)
{
    const bool achievement = code == achievementBonus;
    const QString kind = achievement ? QStringLiteral("achievement") : QStringLiteral("mission");
    const QList<Goal> goals = achievement ? achievementGoals(accountId) : missionGoals(accountId);
    const auto goal = std::find_if(goals.begin(), goals.end(), [id](const Goal& g) { return g.id == id; });
    // With 110 claimed, the list shows 111: asking for 110 again finds its payment and answers
    // alreadyClaimed, while 112 has none and answers notClaimable.
    if (goal == goals.end()) {
        // Not listed: claimed before, or no such item (or a tier not reached in its turn).
        const QString reference = achievement ? QStringLiteral("%1:%2").arg(accountId).arg(id)
                                              : QStringLiteral("%1:%2:%3").arg(accountId).arg(id).arg(dayKey(now().date()));
        return Places::reply(code, claimedPayment(kind, reference) ? alreadyClaimed : notClaimable);
    }
    if (goal->actual < goal->target)
        return Places::reply(code, notClaimable);
    ScriptedReply notice;
    const quint8 result = credit(accountId, kind, goal->reference, goal->gold,
                                 achievement ? achievementCause : missionCause, notice);
    return withNotice(Places::reply(code, result,
                                    result == Places::success
                                        ? QJsonObject{{QStringLiteral("koin"), 0}, {QStringLiteral("gold"), goal->gold}}
                                        : QJsonObject{}),
                      notice);
}

ScriptedReply PortalRewards::claimStreakOf(qint32 accountId, const QString& key)
{
    const auto index = std::find_if(std::begin(streakKeys), std::end(streakKeys),
                                    [&key](const char* k) { return key == QLatin1String(k); });
    if (index == std::end(streakKeys))
        return Places::reply(claimStreak, notClaimable);
    // The key's place picks both days and gold, so `streakKeys`, `streakDays` and `streakGold`
    // must stay in one order.
    const auto i = static_cast<int>(index - std::begin(streakKeys));
    const QDate today = now().date();
    const QString reference =
        QStringLiteral("%1:%2:%3").arg(accountId).arg(today.toString(QStringLiteral("yyyy-MM"))).arg(key);
    if (claimedPayment(QStringLiteral("streak"), reference))
        return Places::reply(claimStreak, alreadyClaimed);
    // 0 in `streakDays` means the whole month, such as 30 logins in a month of 30 days.
    const int needed = streakDays[i] != 0 ? streakDays[i] : today.daysInMonth();
    // Counts the month's login days wherever they fall: the 1st, 3rd and 9th make three.
    if (loginDays(accountId, today).size() < needed)
        return Places::reply(claimStreak, notClaimable);
    ScriptedReply notice;
    const quint8 result = credit(accountId, QStringLiteral("streak"), reference, streakGold[i], streakCause, notice);
    return withNotice(Places::reply(claimStreak, result,
                                    result == Places::success
                                        ? QJsonObject{{QStringLiteral("koin"), 0}, {QStringLiteral("gold"), streakGold[i]}}
                                        : QJsonObject{}),
                      notice);
}

ScriptedReply PortalRewards::claimMailOf(qint32 accountId, const QString& mailId)
{
    bool numeric = false;
    const qint64 id = mailId.toLongLong(&numeric);
    if (!numeric || id <= 0)
        return Places::reply(claimStreak, notClaimable);
    // Built from the parsed number, not the text, so 7 and 007 name the same mail and share one
    // claim.
    const QString reference = QStringLiteral("%1:%2").arg(accountId).arg(id);
    if (claimedPayment(QStringLiteral("mail"), reference))
        return Places::reply(claimStreak, alreadyClaimed);
    // Asked after the payment check, so a mail already paid answers alreadyClaimed whatever
    // `giftOf` now says. With no `giftOf` set, no mail can be claimed.
    const std::optional<qint64> gold = giftOf ? giftOf(accountId, id) : std::nullopt;
    if (!gold)
        return Places::reply(claimStreak, notClaimable);
    ScriptedReply notice;
    const quint8 result = credit(accountId, QStringLiteral("mail"), reference, *gold, giftCause, notice);
    // Reported only once the gold is booked; a refused or repeated payment does not mark the gift
    // as taken.
    if (result == Places::success && giftTaken)
        giftTaken(accountId, id);
    return withNotice(Places::reply(claimStreak, result,
                                    result == Places::success
                                        ? QJsonObject{{QStringLiteral("koin"), 0}, {QStringLiteral("gold"), *gold}}
                                        : QJsonObject{}),
                      notice);
}

// Books the gold and turns the book's answer into the portal's result code. `reply` gets the
// balance notice only when the payment was booked, so callers can append it whatever the result.
quint8 PortalRewards::credit(qint32 accountId, const QString& kind, const QString& reference, qint64 gold, qint32 cause,
                             ScriptedReply& reply)
{
    qint64 total = 0;
    switch (m_accounts.bookPayment({.accountId = accountId, .kind = kind, .reference = reference, .amount = gold,
                                    .type = cause},
                                   &total)) {
    case AccountBook::PaymentResult::Repeat:
        return alreadyClaimed;
    case AccountBook::PaymentResult::Refused:
        return notClaimable;
    case AccountBook::PaymentResult::Booked:
        break;
    }
    // After the claim's own reply: the balance as the book now has it.
    reply.frames.append(Places::notice(PortalLobby::moneyChanged, PortalLobby::moneyBody(total, gold, cause)).frames);
    return Places::success;
}
