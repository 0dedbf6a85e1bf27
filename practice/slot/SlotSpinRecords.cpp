/*
 * Keeps settled slot spins in an SQLite table and reads them back for the histories. Both history
 * queries go through one shared select, which adds the order and the limit. A failed statement
 * leaves its text in the file object, where the caller reads it through error(); a file that is
 * not open yields false or an empty list without a new error text.
 */
#include "SlotSpinRecords.h"

#include <QSqlError>
#include <QSqlQuery>
#include <QVariant>

// Both statements may meet a file that already has them, hence IF NOT EXISTS. The index matches
// the player's history: two equal columns, then id for the order.
SlotSpinRecords::SlotSpinRecords(const QString& path)
    : m_file(path, QStringLiteral("slot"),
             {QStringLiteral("CREATE TABLE IF NOT EXISTS slot_spins ("
                              " id INTEGER PRIMARY KEY, account_id INTEGER NOT NULL, name TEXT NOT NULL,"
                              " lobby_id INTEGER NOT NULL, room_id INTEGER NOT NULL, spun_at TEXT NOT NULL,"
                              " bet INTEGER NOT NULL, sub INTEGER NOT NULL, added INTEGER NOT NULL,"
                              " code INTEGER NOT NULL)"),
              QStringLiteral("CREATE INDEX IF NOT EXISTS slot_spins_account ON slot_spins (account_id, lobby_id, id)")})
{
}

bool SlotSpinRecords::keep(const Spin& spin)
{
    if (!m_file.isOpen())
        return false;
    QSqlQuery query(m_file.database());
    query.prepare(QStringLiteral("INSERT INTO slot_spins (id, account_id, name, lobby_id, room_id, spun_at, bet, sub,"
                                 " added, code) VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?)"));
    // The values must follow the column order above. A null QString would be bound as NULL, which
    // the name column refuses, so it becomes an empty text. A repeated id breaks the primary key
    // and makes exec fail.
    for (const QVariant& value :
         {QVariant(spin.id), QVariant(spin.accountId), QVariant(spin.name.isNull() ? QStringLiteral("") : spin.name),
          QVariant(spin.lobbyId), QVariant(spin.roomId), QVariant(spin.time), QVariant(spin.bet), QVariant(spin.sub),
          QVariant(spin.add), QVariant(spin.code)})
        query.addBindValue(value);
    if (query.exec())
        return true;
    m_file.setError(query.lastError().text());
    return false;
}

QList<SlotSpinRecords::Spin> SlotSpinRecords::newest(qint32 accountId, qint32 lobbyId, qsizetype count) const
{
    return select(QStringLiteral("account_id = ? AND lobby_id = ?"), {accountId, lobbyId}, count);
}

QList<SlotSpinRecords::Spin> SlotSpinRecords::fundWins(qint32 lobbyId, qsizetype count) const
{
    return select(QStringLiteral("lobby_id = ? AND code = ?"), {lobbyId, qint32(Fund)}, count);
}

// `where` goes into the statement as it is, so it must be fixed text with one ? for each entry of
// `values`, in the same order. The limit is bound last because its ? comes last.
QList<SlotSpinRecords::Spin> SlotSpinRecords::select(const QString& where, const QVariantList& values,
                                                     qsizetype count) const
{
    QList<Spin> spins;
    if (!m_file.isOpen())
        return spins;
    QSqlQuery query(m_file.database());
    // Sorted by id, not by spun_at: that text starts with the day, so 02/01/2025 would sort before
    // 31/12/2024.
    query.prepare(QStringLiteral("SELECT id, account_id, name, lobby_id, room_id, spun_at, bet, sub, added, code"
                                 " FROM slot_spins WHERE ")
                  + where + QStringLiteral(" ORDER BY id DESC LIMIT ?"));
    for (const QVariant& value : values)
        query.addBindValue(value);
    query.addBindValue(qint64(count));
    if (!query.exec()) {
        m_file.setError(query.lastError().text());
        return spins;
    }
    // Spin is filled by position, so the selected columns must keep the order of its fields.
    while (query.next())
        spins.append({query.value(0).toLongLong(), query.value(1).toInt(), query.value(2).toString(),
                      query.value(3).toInt(), query.value(4).toInt(), query.value(5).toString(),
                      query.value(6).toLongLong(), query.value(7).toLongLong(), query.value(8).toLongLong(),
                      query.value(9).toInt()});
    return spins;
}
