/*
 * Keeps each account's free and paid wheel tickets, hands out a daily free one and books spins.
 * giveDailyTicket claims the day in wheel_days before it adds the ticket, and spinWheel reads the
 * tickets, writes what is left, records the spin and then books the prize. Both run in a
 * transaction of their own, and a failed step after it has begun rolls back those before it. The
 * outcome of a spin comes from the caller; nothing here draws it.
 */
#include "AccountBook.h"

#include <QSqlError>
#include <QSqlQuery>
#include <QVariant>

// A wheel's tickets are no money, but a spin moves both: the ticket spent,
// the prize booked and the spin's own row go into one transaction, so that a
// spin is never paid without its ticket nor its ticket spent without its prize.

QStringList AccountBook::wheelSchema()
{
    // The CHECK clauses make the database itself refuse a negative ticket count, and the
    // two-column key of wheel_days allows one row per account and day, which the daily ticket
    // relies on.
    return {QStringLiteral("CREATE TABLE IF NOT EXISTS wheel_tickets ("
                           " account_id INTEGER PRIMARY KEY REFERENCES accounts(id),"
                           " free_tickets INTEGER NOT NULL DEFAULT 0 CHECK (free_tickets >= 0),"
                           " tickets INTEGER NOT NULL DEFAULT 0 CHECK (tickets >= 0))"),
            QStringLiteral("CREATE TABLE IF NOT EXISTS wheel_days ("
                           " account_id INTEGER NOT NULL, day TEXT NOT NULL, PRIMARY KEY (account_id, day))"),
            QStringLiteral("CREATE TABLE IF NOT EXISTS wheel_spins ("
                           " id INTEGER PRIMARY KEY AUTOINCREMENT, account_id INTEGER NOT NULL REFERENCES accounts(id),"
                           " small INTEGER NOT NULL, big INTEGER NOT NULL, prize INTEGER NOT NULL,"
                           " free_won INTEGER NOT NULL, paid_with_free INTEGER NOT NULL,"
                           " booked_at TEXT NOT NULL DEFAULT CURRENT_TIMESTAMP)")};
}

AccountBook::Tickets AccountBook::ticketsOf(qint32 accountId) const
{
    if (!m_file.isOpen())
        return {};
    QSqlQuery query(m_file.database());
    query.prepare(QStringLiteral("SELECT free_tickets, tickets FROM wheel_tickets WHERE account_id = ?"));
    query.addBindValue(accountId);
    // An account without a row holds no tickets, so a missing row and a failed query both give
    // zero of each kind.
    if (!query.exec() || !query.next())
        return {};
    return {query.value(0).toInt(), query.value(1).toInt()};
}

bool AccountBook::setTickets(qint32 accountId, Tickets tickets)
{
    if (!m_file.isOpen() || tickets.free < 0 || tickets.paid < 0)
        return false;
    QSqlQuery query(m_file.database());
    // Selecting the id from accounts makes an unknown account insert nothing, which the affected
    // row count then reports as false. For an account that has a row already, both counts are
    // replaced, not added to.
    query.prepare(QStringLiteral("INSERT INTO wheel_tickets (account_id, free_tickets, tickets)"
                                 " SELECT id, ?, ? FROM accounts WHERE id = ?"
                                 " ON CONFLICT (account_id) DO UPDATE SET free_tickets = excluded.free_tickets,"
                                 " tickets = excluded.tickets"));
    query.addBindValue(tickets.free);
    query.addBindValue(tickets.paid);
    query.addBindValue(accountId);
    return query.exec() && query.numRowsAffected() == 1;
}

bool AccountBook::giveDailyTicket(qint32 accountId, const QString& day)
{
    if (!m_file.isOpen())
        return false;
    QSqlDatabase database = m_file.database();
    if (!database.transaction())
        return false;
    QSqlQuery query(database);
    // The row for the day is the claim: a second call with the same day is ignored and affects no
    // row, as does an unknown account, and either way no ticket is given.
    query.prepare(QStringLiteral("INSERT OR IGNORE INTO wheel_days (account_id, day) SELECT id, ? FROM accounts WHERE id = ?"));
    query.addBindValue(day);
    query.addBindValue(accountId);
    if (!query.exec() || query.numRowsAffected() != 1) {
        database.rollback();
        return false;
    }
    // A first ticket creates the row with one free ticket and the default of no paid ones; a later
    // one adds to the free count and leaves the paid count alone.
    query.prepare(QStringLiteral("INSERT INTO wheel_tickets (account_id, free_tickets) VALUES (?, 1)"
                                 " ON CONFLICT (account_id) DO UPDATE SET free_tickets = free_tickets + 1"));
    query.addBindValue(accountId);
    if (!query.exec() || !database.commit()) {
        database.rollback();
        return false;
    }
    return true;
}

std::optional<AccountBook::Spun> AccountBook::spinWheel(qint32 accountId, qint32 small, qint32 big, qint64 prize,
                                                        qint32 freeWon)
{
    if (!m_file.isOpen() || prize < 0 || prize > cap || freeWon < 0)
        return std::nullopt;
    QSqlDatabase database = m_file.database();
    if (!database.transaction()) {
        m_file.setError(database.lastError().text());
        return std::nullopt;
    }
    QSqlQuery query(database);
    // Shared way out once the transaction is open: it keeps the reason for the caller, undoes what
    // was written so far and yields no spin.
    const auto refused = [&](const QString& why) -> std::optional<Spun> {
        m_file.setError(why);
        database.rollback();
        return std::nullopt;
    };
    const Tickets had = ticketsOf(accountId);
    if (had.free <= 0 && had.paid <= 0)
        return refused(QStringLiteral("account %1 has no ticket left").arg(accountId));
    // Free tickets go first. With 2 free and 3 paid, a spin that wins 1 free leaves 2 and 3; with
    // 0 free and 3 paid, winning 2 leaves 2 and 2.
    const bool withFree = had.free > 0;
    Tickets left{had.free - (withFree ? 1 : 0), had.paid - (withFree ? 0 : 1)};
    // The sum is checked because both numbers are 32-bit; a wrapped count would come out negative.
    if (__builtin_add_overflow(left.free, freeWon, &left.free))
        return refused(QStringLiteral("account %1 cannot hold more tickets").arg(accountId));
    query.prepare(QStringLiteral("UPDATE wheel_tickets SET free_tickets = ?, tickets = ? WHERE account_id = ?"));
    query.addBindValue(left.free);
    query.addBindValue(left.paid);
    query.addBindValue(accountId);
    if (!query.exec() || query.numRowsAffected() != 1)
        return refused(query.lastError().text());
    query.prepare(QStringLiteral("INSERT INTO wheel_spins (account_id, small, big, prize, free_won, paid_with_free)"
                                 " VALUES (?, ?, ?, ?, ?, ?)"));
    query.addBindValue(accountId);
    query.addBindValue(small);
    query.addBindValue(big);
    query.addBindValue(prize);
    query.addBindValue(freeWon);
    query.addBindValue(withFree ? 1 : 0);
    if (!query.exec())
        return refused(query.lastError().text());
    // The new row's id is taken now, because the same query object may be prepared again below.
    // The gold stays 0 until one of the two branches fills it in.
    Spun spun{query.lastInsertId().toLongLong(), 0, left};
    if (prize > 0) {
        // The prize is booked inside the transaction already open, so a failure here also takes
        // back the spent ticket and the spin's row.
        const std::optional<qint64> total = bookOne({accountId, prize}, wheelPrize, 0);
        if (!total)
            return refused(m_file.error());
        spun.gold = *total;
    } else {
        // Without a prize nothing is booked, but the caller still gets the account's present
        // balance.
        query.prepare(QStringLiteral("SELECT gold FROM accounts WHERE id = ?"));
        query.addBindValue(accountId);
        if (!query.exec() || !query.next())
            return refused(query.lastError().text());
        spun.gold = query.value(0).toLongLong();
    }
    if (!database.commit())
        return refused(database.lastError().text());
    return spun;
}
