/*
 * Keeps the orders an account trades with an agency and books their money. A row starts at status
 * 0 and leaves it once, to 1 through settleAgencyOrder or to 2 through closeAgencyOrder; both
 * updates ask for status 0, so the second to arrive changes no row. The lookups share one column
 * list and one row reader. Settling hands its status update to moveAmong, which books a list of
 * entries summing to zero and runs that update before the first entry.
 */
#include "AccountBook.h"

#include <QSqlError>
#include <QSqlQuery>
#include <QVariant>

// Trading with an agency. An order is a row of its own, placed once by its
// account, side and request; its money is one move of the moves table under
// the order's number, booked with the row's change to done in one
// transaction, so an order confirmed twice is credited once and a closed
// order can never be booked.

QStringList AccountBook::agencySchema()
{
    // The unique key lets one request text serve both a buy and a sell, and different accounts,
    // but not the same side of one account twice. An existing table is left as it is, so a column
    // added here does not reach a book that already has the table.
    return {QStringLiteral("CREATE TABLE IF NOT EXISTS agency_orders ("
                           " id INTEGER PRIMARY KEY AUTOINCREMENT, account_id INTEGER NOT NULL REFERENCES accounts(id),"
                           " agency_id INTEGER NOT NULL, buy INTEGER NOT NULL, request TEXT NOT NULL,"
                           " amount INTEGER NOT NULL, money INTEGER NOT NULL, fee INTEGER NOT NULL DEFAULT 0,"
                           " status INTEGER NOT NULL DEFAULT 0,"
                           " placed_at TEXT NOT NULL DEFAULT CURRENT_TIMESTAMP, UNIQUE (account_id, buy, request))")};
}

namespace {
// The order of these names is a contract with orderAt, which reads by position: a column put in
// the middle shifts the fields after it.
constexpr auto orderColumns = "id, account_id, agency_id, buy, request, amount, money, fee, status, placed_at";

AccountBook::AgencyOrder orderAt(const QSqlQuery& query)
{
    AccountBook::AgencyOrder order;
    order.id = query.value(0).toLongLong();
    order.accountId = query.value(1).toInt();
    order.agencyId = query.value(2).toInt();
    order.buy = query.value(3).toInt() != 0;
    order.request = query.value(4).toString();
    order.amount = query.value(5).toLongLong();
    order.money = query.value(6).toLongLong();
    order.fee = query.value(7).toLongLong();
    order.status = query.value(8).toInt();
    // SQLite's CURRENT_TIMESTAMP is UTC text without a zone, which Qt parses as local time.
    // Setting the spec relabels the value without moving the clock: 12:00:00 stays 12:00:00 and
    // now means UTC.
    order.placedAt = QDateTime::fromString(query.value(9).toString(), QStringLiteral("yyyy-MM-dd HH:mm:ss"));
    order.placedAt.setTimeSpec(Qt::UTC);
    return order;
}
}  // namespace

// The table's unique key allows at most one match. A failed query gives nullopt just as a missing
// order does.
std::optional<AccountBook::AgencyOrder> AccountBook::agencyOrder(qint32 accountId, bool buy, const QString& request) const
{
    QSqlQuery query(m_file.database());
    query.prepare(QStringLiteral("SELECT %1 FROM agency_orders WHERE account_id = ? AND buy = ? AND request = ?")
                      .arg(QLatin1String(orderColumns)));
    query.addBindValue(accountId);
    query.addBindValue(buy ? 1 : 0);
    query.addBindValue(request);
    if (!query.exec() || !query.next())
        return std::nullopt;
    return orderAt(query);
}

std::optional<AccountBook::Moved> AccountBook::movedBy(const QString& kind, const QString& reference) const
{
    QSqlQuery query(m_file.database());
    query.prepare(QStringLiteral("SELECT gold_after, safe_after FROM moves WHERE kind = ? AND reference = ?"));
    query.addBindValue(kind);
    query.addBindValue(reference);
    if (!query.exec() || !query.next())
        return std::nullopt;
    return Moved{query.value(0).toLongLong(), query.value(1).toLongLong()};
}

// Only the account, agency, side, request, amount, money and fee are taken from the argument; id,
// status and time come from the table. On nullopt, repeat is left untouched.
std::optional<AccountBook::AgencyOrder> AccountBook::placeAgencyOrder(const AgencyOrder& order, bool* repeat)
{
    if (!m_file.isOpen() || order.request.isEmpty() || order.amount <= 0 || order.money < 0 || order.fee < 0
        || order.amount > cap || order.money > cap)
        return std::nullopt;
    // A repeated request gets the stored order back, even if its amount or money now differ, so
    // the caller should go on with the returned values.
    if (std::optional<AgencyOrder> placed = agencyOrder(order.accountId, order.buy, order.request)) {
        if (repeat)
            *repeat = true;
        return placed;
    }
    QSqlQuery query(m_file.database());
    // Selecting the id from accounts makes an unknown account insert no row while the statement
    // still succeeds, hence the check of the row count. The account is bound last because its
    // placeholder stands in the WHERE.
    query.prepare(QStringLiteral("INSERT INTO agency_orders (account_id, agency_id, buy, request, amount, money, fee)"
                                 " SELECT id, ?, ?, ?, ?, ?, ? FROM accounts WHERE id = ?"));
    query.addBindValue(order.agencyId);
    query.addBindValue(order.buy ? 1 : 0);
    query.addBindValue(order.request);
    query.addBindValue(order.amount);
    query.addBindValue(order.money);
    query.addBindValue(order.fee);
    query.addBindValue(order.accountId);
    if (!query.exec() || query.numRowsAffected() != 1) {
        m_file.setError(query.lastError().text());
        return std::nullopt;
    }
    if (repeat)
        *repeat = false;
    // Read back so that the caller sees the defaults the table filled in.
    return agencyOrder(query.lastInsertId().toLongLong());
}

std::optional<AccountBook::AgencyOrder> AccountBook::agencyOrder(qint64 id) const
{
    QSqlQuery query(m_file.database());
    query.prepare(QStringLiteral("SELECT %1 FROM agency_orders WHERE id = ?").arg(QLatin1String(orderColumns)));
    query.addBindValue(id);
    if (!query.exec() || !query.next())
        return std::nullopt;
    return orderAt(query);
}

// MAX over no rows still yields one row, holding NULL, which reads as 0. Ids start at 1, so 0
// means none waiting, or a failed query.
qint64 AccountBook::lastWaitingAgencyOrder(bool buy) const
{
    QSqlQuery query(m_file.database());
    query.prepare(QStringLiteral("SELECT MAX(id) FROM agency_orders WHERE status = 0 AND buy = ?"));
    query.addBindValue(buy ? 1 : 0);
    return query.exec() && query.next() ? query.value(0).toLongLong() : 0;
}

// Newest first; a failed query gives an empty list.
QList<AccountBook::AgencyOrder> AccountBook::agencyOrdersOf(qint32 accountId, bool buy, int limit) const
{
    QSqlQuery query(m_file.database());
    query.prepare(QStringLiteral("SELECT %1 FROM agency_orders WHERE account_id = ? AND buy = ? ORDER BY id DESC LIMIT ?")
                      .arg(QLatin1String(orderColumns)));
    query.addBindValue(accountId);
    query.addBindValue(buy ? 1 : 0);
    query.addBindValue(limit);
    QList<AgencyOrder> orders;
    if (query.exec())
        while (query.next())
            orders << orderAt(query);
    return orders;
}

AccountBook::MoveResult AccountBook::settleAgencyOrder(qint64 orderId, const QList<Entry>& entries, Moved* moved)
{
    // Works on the connection it is handed, inside the move's transaction. An order that is done,
    // closed or unknown changes no row, and the false refuses the whole move.
    const auto markDone = [orderId](const QSqlDatabase& database) {
        QSqlQuery query(database);
        query.prepare(QStringLiteral("UPDATE agency_orders SET status = 1 WHERE id = ? AND status = 0"));
        query.addBindValue(orderId);
        return query.exec() && query.numRowsAffected() == 1;
    };
    return moveAmong(QStringLiteral("agency"), QString::number(orderId), entries, agencyTrade, moved, markDone);
}

bool AccountBook::closeAgencyOrder(qint64 orderId)
{
    QSqlQuery query(m_file.database());
    query.prepare(QStringLiteral("UPDATE agency_orders SET status = 2 WHERE id = ? AND status = 0"));
    query.addBindValue(orderId);
    return query.exec() && query.numRowsAffected() == 1;
}

// The front entry speaks for the move: its account and change open it, and its balances are what
// moved reports. Changes of -100, +98 and +2 pass, as they sum to zero.
AccountBook::MoveResult AccountBook::moveAmong(const QString& kind, const QString& reference,
                                               const QList<Entry>& entries, qint32 type, Moved* moved,
                                               const Alongside& alongside)
{
    qint64 sum = 0;
    for (const Entry& entry : entries)
        if (__builtin_add_overflow(sum, entry.change, &sum))
            return MoveResult::Refused;
    // Emptiness is tested before front() is touched. These refusals come before beginMove, so
    // nothing needs undoing.
    if (!m_file.isOpen() || entries.isEmpty() || sum != 0 || !entries.front().onBook || kind.isEmpty()
        || reference.isEmpty())
        return MoveResult::Refused;
    // Without an id there is no move to book, and the result beginMove chose is passed on. After
    // this point failures leave through refused, which also takes back the order's status and
    // entries already booked.
    const BegunMove move = beginMove(kind, reference, entries.front().accountId, entries.front().change, moved);
    if (!move.id)
        return move.otherwise;
    QSqlDatabase database = m_file.database();
    const auto refused = [&] {
        database.rollback();
        return MoveResult::Refused;
    };
    if (alongside && !alongside(database))
        return refused();
    std::optional<qint64> gold;
    for (const Entry& entry : entries) {
        // What goes to the house is its fee; the rest is the trade itself.
        const qint32 cause = entry.accountId == house && !entry.onBook ? agencyFee : type;
        // markEntry is told the move but not the entry, so it follows each booking directly.
        const std::optional<qint64> total = bookOne(entry, cause, 0);
        if (!total || !markEntry(database, move.id))
            return refused();
        if (!gold)
            gold = total;
    }
    // The list is not empty, so gold is set by now. The safe is read before the commit, as part of
    // the same state.
    const Moved left{*gold, safeOf(entries.front().accountId)};
    if (!closeMove(database, move.id, left) || !database.commit())
        return refused();
    if (moved)
        *moved = left;
    return MoveResult::Booked;
}
