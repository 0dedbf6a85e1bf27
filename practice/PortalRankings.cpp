/*
 * Serves five ranking requests from the account book and shapes the rows into JSON. The
 * constructor registers one handler for each code; it checks that the session is live, then picks
 * the list to build. Nothing is cached: each list is computed on request, with `now` deciding
 * where a day or week begins. Lists are cut to `mostRows`, but those that report the asker's own
 * place search the rows beyond the cut too.
 */
#include "PortalRankings.h"

#include "AccountBook.h"
#include "GameServer.h"
#include "PortalSessions.h"

#include <QJsonArray>
#include <QTimeZone>
#include <algorithm>

namespace {
using Places = PortalPlaces;
}  // namespace

// Each handler holds `this` and its own copy of the code, so this object must stay alive and in
// place while the server may still call them. `now` and `avatarOf` are read per request, so they
// can be set after construction.
PortalRankings::PortalRankings(GameServer& server, PortalSessions& sessions, AccountBook& accounts)
    : m_sessions(sessions), m_accounts(accounts)
{
    for (const quint8 code : {topRank, topWinners, topGold, topLevel, topLevelByGame})
        server.handle(code, [this, code](const PortalRequest& request) { return answer(code, request); });
}

std::pair<QDateTime, QDateTime> PortalRankings::weekOf(const QDateTime& now, bool lastWeek)
{
    // Qt counts Monday as 1 and Sunday as 7, so a Wednesday goes back two days, a Sunday six and a
    // Monday none.
    const QDate monday = now.date().addDays(1 - now.date().dayOfWeek());
    const QDateTime start(monday, QTime(0, 0), now.timeZone());
    if (!lastWeek)
        return {start, now};
    // Seven calendar days back, not 168 hours, so the week starts at 00:00 even when the clocks
    // changed within it.
    return {QDateTime(monday.addDays(-7), QTime(0, 0), now.timeZone()), start};
}

QString PortalRankings::avatarText(qint32 accountId) const
{
    // Avatar 1 is sent when no `avatarOf` is set and for numbers below 1.
    return QString::number(avatarOf ? std::max(1, avatarOf(accountId)) : 1);
}

ScriptedReply PortalRankings::answer(quint8 code, const PortalRequest& request)
{
    const std::optional<Places::Player> player = Places::playerOf(request, m_sessions, m_accounts);
    if (!player)
        return Places::reply(code, Places::invalidSession);
    const QJsonObject body = Places::body(request);
    switch (code) {
    case topRank: {
        // A missing or non-numeric type reads as 0, which is neither kind, and is refused.
        const qint32 kind = body.value(QLatin1String("type")).toInt();
        if (kind != lifetimeKind && kind != weeklyKind)
            return Places::reply(code, Places::badRequest, {{QStringLiteral("type"), kind}});
        return Places::reply(code, Places::success, topRankOf(player->accountId, body));
    }
    case topWinners:
        return Places::reply(code, Places::success,
                             {{QStringLiteral("success"), true}, {QStringLiteral("data"), winnersOfToday()}});
    case topGold:
        return Places::reply(code, Places::success, richest(player->accountId));
    case topLevel:
        return Places::reply(code, Places::success, levels(player->accountId, 0));
    // Only topLevelByGame is left here, as the constructor registers no other code. The lobby must
    // exist; 0 is what topLevel passes to `levels` for the ranking over every lobby.
    default: {
        const qint32 lobbyId = body.value(QLatin1String("zone_id")).toInt();
        if (!Places::lobby(lobbyId))
            return Places::reply(code, Places::badRequest);
        return Places::reply(code, Places::success, levels(player->accountId, lobbyId));
    }
    }
}

QJsonObject PortalRankings::topRankOf(qint32 accountId, const QJsonObject& request) const
{
    const qint32 kind = request.value(QLatin1String("type")).toInt();
    // A missing max_num gives 20 rows, 50 is cut to 20, and 0 or less still gives one.
    const int most = std::clamp(request.value(QLatin1String("max_num")).toInt(mostRows), 1, mostRows);
    QList<AccountBook::Ranked> ranked;
    if (kind == weeklyKind) {
        const auto [from, to] = weekOf(now(), request.value(QLatin1String("last_week")).toBool());
        ranked = m_accounts.gainsRanking(from, to);
    } else {
        ranked = m_accounts.gainsRanking();
    }
    QJsonArray users;
    qint32 userRank = -1;
    qint64 userGold = 0;
    // Runs on after the list is full, so an asker in place 35 still gets his rank and gold. One
    // without a row keeps -1 and 0.
    for (const AccountBook::Ranked& row : ranked) {
        if (row.accountId == accountId) {
            userRank = row.position;
            userGold = row.amount;
        }
        if (users.size() < most)
            users.append(QJsonObject{{QStringLiteral("userId"), row.accountId},
                                     {QStringLiteral("fullname"), row.displayName},
                                     {QStringLiteral("avatar"), avatarText(row.accountId)},
                                     {QStringLiteral("totalGold"), row.amount},
                                     {QStringLiteral("position"), row.position}});
    }
    return {{QStringLiteral("success"), true},
            {QStringLiteral("code"), 0},
            {QStringLiteral("type"), kind},
            {QStringLiteral("data"), QJsonObject{{QStringLiteral("userRank"), userRank},
                                                 {QStringLiteral("userGold"), userGold},
                                                 {QStringLiteral("users"), users}}}};
}

QJsonArray PortalRankings::winnersOfToday() const
{
    const QDateTime at = now();
    QJsonArray rows;
    for (const AccountBook::Ranked& row : m_accounts.gainsRanking(QDateTime(at.date(), QTime(0, 0), at.timeZone()))) {
        // Stopping early loses nothing here, because the asker's own row is not reported.
        if (rows.size() == mostRows)
            break;
        rows.append(QJsonObject{{QStringLiteral("user_id"), row.accountId},
                                {QStringLiteral("user_name"), row.displayName},
                                {QStringLiteral("total_gold"), row.amount}});
    }
    return rows;
}

QJsonObject PortalRankings::richest(qint32 accountId) const
{
    QJsonArray top;
    // Stays an empty object when the asker has no row; otherwise it is filled even when his place
    // is below the cut.
    QJsonObject mine;
    for (const AccountBook::Ranked& row : m_accounts.balanceRanking()) {
        const QJsonObject user{{QStringLiteral("id"), row.accountId},
                               {QStringLiteral("displayName"), row.displayName},
                               {QStringLiteral("avatar"), avatarText(row.accountId)},
                               {QStringLiteral("gold"), row.amount},
                               {QStringLiteral("position"), row.position}};
        if (row.accountId == accountId)
            mine = user;
        if (top.size() < mostRows)
            top.append(user);
    }
    return {{QStringLiteral("topUsers"), top}, {QStringLiteral("myPosition"), mine}};
}

QJsonObject PortalRankings::levels(qint32 accountId, qint32 lobbyId) const
{
    struct Level {
        AccountBook::Record record;
        qint64 exp = 0;
    };
    QList<Level> ranked;
    // 12 matches with 5 wins among them give 12 * 10 + 5 * 10 = 170 experience.
    for (const AccountBook::Record& record : m_accounts.records(lobbyId))
        ranked.append({record, record.matches() * expPerMatch + record.wins * expPerWin});
    // Equal experience keeps the book's order. Positions are numbered by index, so players with
    // equal experience still get different places.
    std::stable_sort(ranked.begin(), ranked.end(), [](const Level& a, const Level& b) { return a.exp > b.exp; });
    QJsonArray top;
    QJsonObject mine;
    for (qsizetype i = 0; i < ranked.size(); ++i) {
        const Level& level = ranked[i];
        // Levels start at 1 and take 100 each: 170 experience is level 2, with 70 of 100 towards
        // the next.
        const qint64 reached = 1 + level.exp / expPerLevel;
        const QJsonArray archs{QJsonObject{{QStringLiteral("type"), 0}, {QStringLiteral("actual"), level.record.wins}},
                               QJsonObject{{QStringLiteral("type"), 1}, {QStringLiteral("actual"), level.record.losses}},
                               QJsonObject{{QStringLiteral("type"), 2}, {QStringLiteral("actual"), level.record.draws}}};
        const QJsonObject user{{QStringLiteral("id"), level.record.accountId},
                               {QStringLiteral("displayName"), level.record.displayName},
                               {QStringLiteral("avatar"), avatarText(level.record.accountId)},
                               {QStringLiteral("position"), static_cast<qint32>(i + 1)},
                               {QStringLiteral("level"), reached},
                               {QStringLiteral("allLevel"), reached},
                               {QStringLiteral("exp"), level.exp % expPerLevel},
                               {QStringLiteral("target"), expPerLevel},
                               {QStringLiteral("archs"), archs}};
        if (level.record.accountId == accountId)
            mine = user;
        if (top.size() < mostRows)
            top.append(user);
    }
    return {{QStringLiteral("topUsers"), top}, {QStringLiteral("myPosition"), mine}};
}
