/*
 * Reads rankings, win and loss counts and names from the accounts and the ledger without writing
 * anything. The list methods return an empty list when the book is closed or a query fails, which
 * looks the same as a book with no matching rows.
 */
#include "AccountBook.h"

#include <QSqlQuery>
#include <QVariant>

// The rankings are read from the ledger as it stands: a settlement's entry on
// an account's own balance counts, an entry kept elsewhere (the portal's own
// players, the house) never does. Times are the ledger's, in UTC.

QString AccountBook::ledgerTime(const QDateTime& at)
{
    // Fixed-width fields from year down to second make these texts sort as the times do, so SQL
    // can compare them. A time of 14:30 at UTC+2 becomes 12:30:00.
    return at.toUTC().toString(QStringLiteral("yyyy-MM-dd HH:mm:ss"));
}

// Adds up gains only: changes of +300, -500 and +100 rank as 400, and an account without a gain is
// left out. from is included and to is not, so back-to-back periods count no entry twice; an
// invalid bound leaves that side open.
QList<AccountBook::Ranked> AccountBook::gainsRanking(const QDateTime& from, const QDateTime& to) const
{
    QList<Ranked> ranked;
    if (!m_file.isOpen())
        return ranked;
    QString sql = QStringLiteral("SELECT a.id, a.display_name, SUM(l.change) AS gains FROM ledger l"
                                 " JOIN accounts a ON a.id = l.account_id"
                                 " WHERE l.settlement_id > 0 AND l.on_book = 1 AND l.type = ? AND l.change > 0");
    if (from.isValid())
        sql += QStringLiteral(" AND l.booked_at >= ?");
    if (to.isValid())
        sql += QStringLiteral(" AND l.booked_at < ?");
    sql += QStringLiteral(" GROUP BY a.id ORDER BY gains DESC, a.id ASC");
    QSqlQuery query(m_file.database());
    query.prepare(sql);
    // Values are bound by position, so they must follow the order in which the conditions were
    // added above.
    query.addBindValue(matchSettled);
    if (from.isValid())
        query.addBindValue(ledgerTime(from));
    if (to.isValid())
        query.addBindValue(ledgerTime(to));
    if (!query.exec())
        return ranked;
    // The rank is the list's size before the append plus one, so equal gains get different ranks,
    // the lower id first.
    while (query.next())
        ranked.append({query.value(0).toInt(), query.value(1).toString(), query.value(2).toLongLong(),
                       static_cast<qint32>(ranked.size() + 1)});
    return ranked;
}

QList<AccountBook::Ranked> AccountBook::balanceRanking() const
{
    QList<Ranked> ranked;
    if (!m_file.isOpen())
        return ranked;
    QSqlQuery query(m_file.database());
    if (!query.exec(QStringLiteral("SELECT id, display_name, gold FROM accounts ORDER BY gold DESC, id ASC")))
        return ranked;
    while (query.next())
        ranked.append({query.value(0).toInt(), query.value(1).toString(), query.value(2).toLongLong(),
                       static_cast<qint32>(ranked.size() + 1)});
    return ranked;
}

// A comparison yields 1 or 0 in SQLite, so each SUM counts rows: changes of +50, -20, 0 and +10
// give 2, 1 and 1. A lobbyId of 0 means all lobbies.
QList<AccountBook::Record> AccountBook::records(qint32 lobbyId) const
{
    QList<Record> records;
    if (!m_file.isOpen())
        return records;
    QString sql = QStringLiteral("SELECT a.id, a.display_name, SUM(l.change > 0), SUM(l.change < 0), SUM(l.change = 0)"
                                 " FROM ledger l JOIN accounts a ON a.id = l.account_id"
                                 " WHERE l.settlement_id > 0 AND l.on_book = 1 AND l.type = ?");
    if (lobbyId != 0)
        sql += QStringLiteral(" AND l.lobby_id = ?");
    sql += QStringLiteral(" GROUP BY a.id ORDER BY a.id ASC");
    QSqlQuery query(m_file.database());
    query.prepare(sql);
    query.addBindValue(matchSettled);
    if (lobbyId != 0)
        query.addBindValue(lobbyId);
    if (!query.exec())
        return records;
    while (query.next())
        records.append({query.value(0).toInt(), query.value(1).toString(), query.value(2).toLongLong(),
                        query.value(3).toLongLong(), query.value(4).toLongLong()});
    return records;
}

// The username stands in for a display name that is empty or NULL.
QString AccountBook::displayNameOf(qint32 accountId) const
{
    if (!m_file.isOpen())
        return {};
    QSqlQuery query(m_file.database());
    query.prepare(QStringLiteral("SELECT display_name, username FROM accounts WHERE id = ?"));
    query.addBindValue(accountId);
    if (!query.exec() || !query.next())
        return {};
    const QString shown = query.value(0).toString();
    return shown.isEmpty() ? query.value(1).toString() : shown;
}
