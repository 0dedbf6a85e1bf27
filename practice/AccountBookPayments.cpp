/*
 * Books a payment as one row in payments plus one ledger entry that carries the row's id.
 * bookPayment does it in a single transaction: look for a repeat, insert the row, run the
 * payment's own step, book the balance, tag the entry, commit. hasPayment asks the repeat question
 * without booking, and auditPayments checks the link between rows and entries in both directions.
 */
#include "AccountBook.h"

#include <QSqlError>
#include <QSqlQuery>
#include <QVariant>

// Money bought is credited once by what paid for it: the payment's row and
// its ledger entry go into one transaction, and the row's kind and reference
// are unique, so a card, a transfer or a store receipt that comes again books
// nothing.

QStringList AccountBook::paymentsSchema()
{
    return {QStringLiteral("CREATE TABLE IF NOT EXISTS payments ("
                           " id INTEGER PRIMARY KEY AUTOINCREMENT, kind TEXT NOT NULL, reference TEXT NOT NULL,"
                           " account_id INTEGER NOT NULL REFERENCES accounts(id), amount INTEGER NOT NULL,"
                           " type INTEGER NOT NULL, secret_hash BLOB,"
                           " booked_at TEXT NOT NULL DEFAULT CURRENT_TIMESTAMP, UNIQUE (kind, reference))")};
}

// False also when the book is closed or the query fails, so it does not prove that nothing was
// booked; bookPayment looks again inside its own transaction.
bool AccountBook::hasPayment(const QString& kind, const QString& reference) const
{
    if (!m_file.isOpen())
        return false;
    QSqlQuery query(m_file.database());
    query.prepare(QStringLiteral("SELECT 1 FROM payments WHERE kind = ? AND reference = ?"));
    query.addBindValue(kind);
    query.addBindValue(reference);
    return query.exec() && query.next();
}

AccountBook::PaymentResult AccountBook::bookPayment(const Payment& payment, qint64* total)
{
    // The sign must agree with debit: a credit is above zero, a debit below it, and 0 is refused
    // either way.
    if (!m_file.isOpen() || (payment.debit ? payment.amount >= 0 : payment.amount <= 0) || payment.kind.isEmpty() || payment.reference.isEmpty())
        return PaymentResult::Refused;
    QSqlDatabase database = m_file.database();
    if (!database.transaction()) {
        m_file.setError(database.lastError().text());
        return PaymentResult::Refused;
    }
    const auto refused = [&](const QString& why) {
        m_file.setError(why);
        database.rollback();
        return PaymentResult::Refused;
    };
    QSqlQuery query(database);
    query.prepare(QStringLiteral("SELECT 1 FROM payments WHERE kind = ? AND reference = ?"));
    query.addBindValue(payment.kind);
    query.addBindValue(payment.reference);
    if (!query.exec())
        return refused(query.lastError().text());
    // A repeat is no error: it sets no message and leaves total as it was.
    if (query.next()) {
        database.rollback();
        return PaymentResult::Repeat;
    }
    query.prepare(QStringLiteral("INSERT INTO payments (kind, reference, account_id, amount, type, secret_hash, shown)"
                                 " VALUES (?, ?, ?, ?, ?, ?, ?)"));
    query.addBindValue(payment.kind);
    query.addBindValue(payment.reference);
    query.addBindValue(payment.accountId);
    query.addBindValue(payment.amount);
    query.addBindValue(payment.type);
    // A typed null QVariant binds as SQL NULL, so a payment without a secret hash or shown text
    // stores NULL rather than an empty value.
    query.addBindValue(payment.secretHash.isEmpty() ? QVariant(QMetaType(QMetaType::QByteArray)) : payment.secretHash);
    query.addBindValue(payment.shown.isEmpty() ? QVariant(QMetaType(QMetaType::QString)) : payment.shown);
    if (!query.exec())
        return refused(query.lastError().text());
    const qint64 paymentId = query.lastInsertId().toLongLong();
    // Runs on the same connection after the row exists and before the balance changes, so what it
    // writes there is kept or undone with the payment. It must not commit or roll back itself. If
    // it ran after bookOne, an insert of its own would move last_insert_rowid() and the tag below
    // would miss the payment's entry.
    if (payment.within && !payment.within(database))
        return refused(QStringLiteral("the payment's own step refused it"));
    const std::optional<qint64> balance = bookOne({payment.accountId, payment.amount}, payment.type, 0);
    if (!balance)
        return refused(m_file.error());
    query.prepare(QStringLiteral("UPDATE ledger SET payment_id = ? WHERE id = last_insert_rowid()"));
    query.addBindValue(paymentId);
    if (!query.exec() || query.numRowsAffected() != 1)
        return refused(query.lastError().text());
    if (!database.commit())
        return refused(database.lastError().text());
    if (total)
        *total = *balance;
    return PaymentResult::Booked;
}

QString AccountBook::auditPayments() const
{
    QSqlQuery query(m_file.database());
    query.setForwardOnly(true);
    // Each row against the entries that name it: exactly one, to its account, of its amount and cause.
    if (!query.exec(QStringLiteral("SELECT p.id, p.account_id, p.amount, p.type, COUNT(l.id), MIN(l.account_id),"
                                   " MIN(l.change), MIN(l.type) FROM payments p"
                                   " LEFT JOIN ledger l ON l.payment_id = p.id GROUP BY p.id ORDER BY p.id")))
        return query.lastError().text();
    while (query.next()) {
        const qint64 id = query.value(0).toLongLong();
        // COUNT(l.id) skips the null of an unmatched LEFT JOIN, so a payment without an entry
        // counts 0, not 1. Once the count is known to be 1, the MIN values below are that single
        // entry's own.
        if (query.value(4).toInt() != 1)
            return QStringLiteral("payment %1 has %2 ledger entries, not one").arg(id).arg(query.value(4).toInt());
        if (query.value(5).toInt() != query.value(1).toInt() || query.value(6).toLongLong() != query.value(2).toLongLong()
            || query.value(7).toInt() != query.value(3).toInt())
            return QStringLiteral("payment %1 of %2 is booked as another entry").arg(id).arg(query.value(2).toLongLong());
    }
    // The other direction: a tagged entry whose payment row is absent, which the join above cannot
    // show because it starts from payments.
    if (!query.exec(QStringLiteral("SELECT l.id FROM ledger l LEFT JOIN payments p ON p.id = l.payment_id"
                                   " WHERE l.payment_id <> 0 AND p.id IS NULL ORDER BY l.id LIMIT 1")))
        return query.lastError().text();
    if (query.next())
        return QStringLiteral("entry %1 credits a payment that has no row").arg(query.value(0).toLongLong());
    return {};
}
