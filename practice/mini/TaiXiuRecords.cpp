/*
 * Keeps matches and bets in two SQLite tables and reads them back as results, a player's history
 * and the largest wins. A bet's row is filled in stages: keepBet inserts it, keepRefund marks what
 * was paid back, and keepChange writes what the result moved. The row itself shows its stage,
 * refund 0 being unmarked and change NULL being without a result, and the updates test those
 * values before they write. Bets and refunds go through a connection the caller passes in, while
 * the other statements use the file's own.
 */
#include "TaiXiuRecords.h"

#include <QDateTime>
#include <QJsonObject>
#include <QSqlQuery>
#include <QVariant>

// The tables are created only if absent, so rows from an earlier run stay. The change column has
// no default and may be NULL, which keeps a bet without a result apart from one whose result was
// 0. The primary key over match and bet number is what makes a second insert of the same bet fail.
TaiXiuRecords::TaiXiuRecords(const QString& path)
    : m_file(path, QStringLiteral("taixiu"),
             {QStringLiteral("CREATE TABLE IF NOT EXISTS taixiu_matches ("
                              " id INTEGER PRIMARY KEY, time INTEGER NOT NULL,"
                              " die1 INTEGER NOT NULL, die2 INTEGER NOT NULL, die3 INTEGER NOT NULL)"),
              QStringLiteral("CREATE TABLE IF NOT EXISTS taixiu_bets ("
                              " match_id INTEGER NOT NULL, bet_id INTEGER NOT NULL,"
                              " account_id INTEGER NOT NULL, name TEXT NOT NULL, pot INTEGER NOT NULL,"
                              " stake INTEGER NOT NULL, time INTEGER NOT NULL,"
                              " refund INTEGER NOT NULL DEFAULT 0, change INTEGER,"
                              " PRIMARY KEY (match_id, bet_id))")})
{
}

// An empty table gives 0 through COALESCE, and a failed query gives 0 too, so the two look alike
// to the caller.
qint64 TaiXiuRecords::lastMatch() const
{
    QSqlQuery query(m_file.database());
    return query.exec(QStringLiteral("SELECT COALESCE(MAX(id), 0) FROM taixiu_matches")) && query.next()
               ? query.value(0).toLongLong()
               : 0;
}

QJsonArray TaiXiuRecords::lastResults(qsizetype count) const
{
    QSqlQuery query(m_file.database());
    // Descending order is needed for LIMIT to pick the newest matches; ascending order would
    // return the oldest ones kept.
    query.prepare(QStringLiteral("SELECT die1, die2, die3 FROM taixiu_matches ORDER BY id DESC LIMIT ?"));
    query.addBindValue(count);
    QJsonArray newestFirst;
    if (m_file.exec(query))
        while (query.next()) {
            const qint32 a = query.value(0).toInt(), b = query.value(1).toInt(), c = query.value(2).toInt();
            newestFirst.append(QJsonObject{{QStringLiteral("faces"), QJsonArray{a, b, c}}, {QStringLiteral("point"), a + b + c}});
        }
    // Turns the rows round to oldest first, the order trend relies on. With matches 7, 8, 9 and a
    // count of 2, the query reads 9, 8 and the result is 8, 9.
    QJsonArray results;
    for (qsizetype i = newestFirst.size() - 1; i >= 0; --i)
        results.append(newestFirst[i]);
    return results;
}

// The match id is the primary key, so keeping the same match again fails and returns false,
// leaving the first dice in place.
bool TaiXiuRecords::keepMatch(qint64 matchId, const QList<qint32>& faces, qint64 time)
{
    QSqlQuery query(m_file.database());
    query.prepare(QStringLiteral("INSERT INTO taixiu_matches (id, time, die1, die2, die3) VALUES (?, ?, ?, ?, ?)"));
    query.addBindValue(matchId);
    query.addBindValue(time);
    // Exactly three faces are bound, to match the placeholders. QList's value() gives 0 for a
    // missing position instead of reading past the end, and further faces are ignored.
    for (qsizetype i = 0; i < 3; ++i)
        query.addBindValue(faces.value(i));
    return m_file.exec(query);
}

bool TaiXiuRecords::keepBet(const BetRow& bet, const QSqlDatabase& on)
{
    // The query runs on the caller's connection, so the row is committed or rolled back together
    // with the stake booked in that transaction.
    QSqlQuery query(on);
    query.prepare(QStringLiteral("INSERT INTO taixiu_bets (match_id, bet_id, account_id, name, pot, stake, time)"
                                 " VALUES (?, ?, ?, ?, ?, ?, ?)"));
    query.addBindValue(bet.matchId);
    query.addBindValue(bet.betId);
    query.addBindValue(bet.accountId);
    // A null QString would be bound as SQL NULL, which the NOT NULL column refuses, so a bet
    // without a name gets a non-null string.
    query.addBindValue(bet.name.isNull() ? QStringLiteral("") : bet.name);
    query.addBindValue(bet.pot);
    query.addBindValue(bet.stake);
    query.addBindValue(bet.time);
    return m_file.exec(query);
}

// The condition on refund = 0 lets a refund above zero be marked once: the first call with 300
// changes one row and returns true, a second finds no row and returns false. A bet that was never
// kept also gives false, so keepBet must come first.
bool TaiXiuRecords::keepRefund(qint64 matchId, qint64 betId, qint64 refund, const QSqlDatabase& on)
{
    QSqlQuery query(on);
    query.prepare(QStringLiteral("UPDATE taixiu_bets SET refund = ? WHERE match_id = ? AND bet_id = ? AND refund = 0"));
    query.addBindValue(refund);
    query.addBindValue(matchId);
    query.addBindValue(betId);
    return m_file.exec(query) && query.numRowsAffected() == 1;
}

// Tests for NULL and not for 0, so a result of 0 counts as written and cannot be replaced. False
// covers a failed statement, an unknown bet and one that already has its result.
bool TaiXiuRecords::keepChange(qint64 matchId, qint64 betId, qint64 change)
{
    QSqlQuery query(m_file.database());
    query.prepare(QStringLiteral("UPDATE taixiu_bets SET change = ? WHERE match_id = ? AND bet_id = ? AND change IS NULL"));
    query.addBindValue(change);
    query.addBindValue(matchId);
    query.addBindValue(betId);
    return m_file.exec(query) && query.numRowsAffected() == 1;
}

QJsonArray TaiXiuRecords::playerHistory(qint32 accountId, qsizetype count) const
{
    QSqlQuery query(m_file.database());
    // Grouping by match folds a player's bets into one line: 100 and 50 on pot 1 with 30 on pot 0
    // show as betMax 150 and betMin 30. The inner join leaves out bets whose match is not kept
    // yet, and a bet without a result adds 0 to the win.
    query.prepare(QStringLiteral(
        "SELECT m.id, m.time, m.die1, m.die2, m.die3,"
        " SUM(CASE WHEN b.pot = 1 THEN b.stake ELSE 0 END), SUM(CASE WHEN b.pot = 0 THEN b.stake ELSE 0 END),"
        " SUM(COALESCE(b.change, 0)), SUM(b.refund)"
        " FROM taixiu_bets b JOIN taixiu_matches m ON m.id = b.match_id WHERE b.account_id = ?"
        " GROUP BY m.id ORDER BY m.id DESC LIMIT ?"));
    query.addBindValue(accountId);
    query.addBindValue(count);
    QJsonArray lines;
    if (!m_file.exec(query))
        return lines;
    while (query.next()) {
        const QString when =
            QDateTime::fromMSecsSinceEpoch(query.value(1).toLongLong()).toString(QStringLiteral("dd/MM HH:mm:ss"));
        lines.append(QJsonObject{{QStringLiteral("id"), query.value(0).toLongLong()},
                                 {QStringLiteral("time"), when},
                                 {QStringLiteral("betMax"), query.value(5).toLongLong()},
                                 {QStringLiteral("betMin"), query.value(6).toLongLong()},
                                 {QStringLiteral("win"), query.value(7).toLongLong()},
                                 {QStringLiteral("result"), QStringLiteral("%1-%2-%3")
                                                                .arg(query.value(2).toInt())
                                                                .arg(query.value(3).toInt())
                                                                .arg(query.value(4).toInt())},
                                 {QStringLiteral("payback"), query.value(8).toLongLong()},
                                 {QStringLiteral("chipType"), 1}});
    }
    return lines;
}

QJsonArray TaiXiuRecords::topWinners(qint64 since, qsizetype count) const
{
    QSqlQuery query(m_file.database());
    // Wins are summed per player and match, so one player can appear several times with different
    // matches. The time tested is the bet's own. Groups that lost or broke even are dropped, and
    // equal wins are ordered by the lower match number.
    query.prepare(QStringLiteral("SELECT MAX(name), SUM(change) AS won FROM taixiu_bets"
                                 " WHERE time >= ? AND change IS NOT NULL GROUP BY match_id, account_id"
                                 " HAVING won > 0 ORDER BY won DESC, match_id LIMIT ?"));
    query.addBindValue(since);
    query.addBindValue(count);
    // The index is the rank from 1, taken from the number of rows already added.
    QJsonArray rows;
    if (m_file.exec(query))
        while (query.next())
            rows.append(QJsonObject{{QStringLiteral("index"), rows.size() + 1},
                                    {QStringLiteral("name"), query.value(0).toString()},
                                    {QStringLiteral("win_amount"), query.value(1).toLongLong()}});
    return rows;
}
