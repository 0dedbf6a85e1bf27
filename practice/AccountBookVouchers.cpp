/*
 * Buys vouchers through the book's general payment path and reads payments and voucher counts
 * back. buyVouchers checks its numbers, then hands bookPayment a description of the debit with a
 * callback that raises the voucher count. That count sits in the account's own row, where
 * vouchersOf reads it, while paymentsOf lists booked payments by kind, in id order.
 */
#include "AccountBook.h"

#include <QSqlError>
#include <QSqlQuery>
#include <QVariant>

// Vouchers are bought with Xu as a payment out of the account: the debit, the
// payment's row and the vouchers it buys go into one transaction, booked once
// by the request's reference.

QList<AccountBook::PaymentRow> AccountBook::paymentsOf(qint32 accountId, const QStringList& kinds) const
{
    QList<PaymentRow> rows;
    if (!m_file.isOpen() || kinds.isEmpty())
        return rows;
    QSqlQuery query(m_file.database());
    query.setForwardOnly(true);
    // One placeholder per kind, so three kinds give "?,?,?"; the account is bound first and the
    // kinds follow in list order, as the marks stand.
    const QString marks = QStringList(kinds.size(), QStringLiteral("?")).join(QLatin1Char(','));
    query.prepare(QStringLiteral("SELECT kind, reference, COALESCE(shown, ''), amount, booked_at FROM payments"
                                 " WHERE account_id = ? AND kind IN (%1) ORDER BY id")
                      .arg(marks));
    query.addBindValue(accountId);
    for (const QString& kind : kinds)
        query.addBindValue(kind);
    if (!query.exec()) {
        m_file.setError(query.lastError().text());
        return rows;
    }
    while (query.next()) {
        // The stored text names no zone and would parse as local time. Marking it UTC keeps the
        // digits, so 12:00:00 becomes 19:00:00 where local time is seven hours ahead.
        QDateTime at = QDateTime::fromString(query.value(4).toString(), QStringLiteral("yyyy-MM-dd HH:mm:ss"));
        at.setTimeSpec(Qt::UTC);
        rows.append({query.value(0).toString(), query.value(1).toString(), query.value(2).toString(),
                     query.value(3).toLongLong(), at.toLocalTime()});
    }
    return rows;
}

AccountBook::PaymentResult AccountBook::buyVouchers(qint32 accountId, qint32 count, qint64 cost,
                                                    const QString& reference, qint64* total)
{
    // The cost is negated below, 500 becoming -500, so a negative cost let through would turn the
    // debit into a credit.
    if (count <= 0 || cost <= 0)
        return PaymentResult::Refused;
    return bookPayment({.accountId = accountId,
                        .kind = QStringLiteral("voucher"),
                        .reference = reference,
                        .amount = -cost,
                        .type = voucherExchange,
                        .debit = true,
                        .within = [accountId, count](QSqlDatabase& database) {
                            QSqlQuery query(database);
                            query.prepare(QStringLiteral("UPDATE accounts SET vouchers = vouchers + ? WHERE id = ?"));
                            query.addBindValue(count);
                            query.addBindValue(accountId);
                            // An id that matches no account changes no row and counts as failure.
                            return query.exec() && query.numRowsAffected() == 1;
                        },
                        .shown = QString::number(count)},
                       total);
}

qint64 AccountBook::vouchersOf(qint32 accountId) const
{
    QSqlQuery query(m_file.database());
    query.prepare(QStringLiteral("SELECT vouchers FROM accounts WHERE id = ?"));
    query.addBindValue(accountId);
    return query.exec() && query.next() ? query.value(0).toLongLong() : 0;
}
