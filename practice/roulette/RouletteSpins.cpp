/*
 * Stores one row for each spin and reads an account's latest ones back. Both methods need an open
 * file, and both report a failed statement by an empty result with the reason left in the file's
 * error text.
 */
#include "RouletteSpins.h"

#include <QSqlError>
#include <QSqlQuery>
#include <QVariant>

// AUTOINCREMENT keeps ids rising without reusing old ones, so id order is the order of the spins.
// The index on account and id lets newest find an account's last rows without scanning or sorting
// the table.
RouletteSpins::RouletteSpins(const QString& path)
    : m_file(path, QStringLiteral("roulette"),
             {QStringLiteral("CREATE TABLE IF NOT EXISTS roulette_spins ("
                              " id INTEGER PRIMARY KEY AUTOINCREMENT, account_id INTEGER NOT NULL,"
                              " spun_at TEXT NOT NULL, staked INTEGER NOT NULL, returned INTEGER NOT NULL)"),
              QStringLiteral("CREATE INDEX IF NOT EXISTS roulette_spins_account ON roulette_spins (account_id, id)")})
{
}

std::optional<RouletteSpins::Spin> RouletteSpins::keep(qint32 accountId, const QString& time, qint64 staked,
                                                       qint64 returned)
{
    if (!m_file.isOpen())
        return std::nullopt;
    QSqlQuery query(m_file.database());
    query.prepare(
        QStringLiteral("INSERT INTO roulette_spins (account_id, spun_at, staked, returned) VALUES (?, ?, ?, ?)"));
    query.addBindValue(accountId);
    query.addBindValue(time);
    query.addBindValue(staked);
    query.addBindValue(returned);
    if (!query.exec()) {
        m_file.setError(query.lastError().text());
        return std::nullopt;
    }
    // The id exists only after the insert and is read from the same query; the other values are
    // those passed in.
    return Spin{query.lastInsertId().toInt(), time, staked, returned};
}

// An empty list can mean no spins, a closed file or a failed read; only error() can tell them
// apart.
QList<RouletteSpins::Spin> RouletteSpins::newest(qint32 accountId, qsizetype count) const
{
    QList<Spin> spins;
    if (!m_file.isOpen())
        return spins;
    QSqlQuery query(m_file.database());
    // Sorting goes by id because spun_at is text, and text with the day first does not sort by
    // date.
    query.prepare(QStringLiteral("SELECT id, spun_at, staked, returned FROM roulette_spins WHERE account_id = ?"
                              " ORDER BY id DESC LIMIT ?"));
    query.addBindValue(accountId);
    query.addBindValue(qint64(count));
    if (!query.exec()) {
        m_file.setError(query.lastError().text());
        return spins;
    }
    while (query.next())
        spins.append({query.value(0).toInt(), query.value(1).toString(), query.value(2).toLongLong(),
                      query.value(3).toLongLong()});
    return spins;
}
