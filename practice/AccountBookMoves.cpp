/*
 * Moves money between a balance and its safe, or between two balances, in three steps. beginMove
 * opens the transaction and claims the kind and reference, the moving method books its entries and
 * tags them with the move's id, and closeMove stores the resulting figures before the commit. A
 * reference seen before ends at the first step with Repeat and the stored figures. auditMoves
 * replays the safes and checks that what each move booked cancels out.
 */
#include "AccountBook.h"

#include <QSqlError>
#include <QSqlQuery>
#include <QVariant>

// Money a player moves himself: into his safe and back out, or to another
// player. Each move is one row, unique by its kind and reference, booked in
// the same transaction as its entries, so a move sent twice books once and
// its repeat reads what the first one left.

QStringList AccountBook::movesSchema()
{
    // The insert into sqlite_sequence has to come last here: SQLite makes that table along with
    // the first AUTOINCREMENT table, and the two statements before it guarantee one.
    return {QStringLiteral("CREATE TABLE IF NOT EXISTS moves ("
                           " id INTEGER PRIMARY KEY AUTOINCREMENT, kind TEXT NOT NULL, reference TEXT NOT NULL,"
                           " account_id INTEGER NOT NULL REFERENCES accounts(id), amount INTEGER NOT NULL,"
                           " gold_after INTEGER NOT NULL DEFAULT 0, safe_after INTEGER NOT NULL DEFAULT 0,"
                           " booked_at TEXT NOT NULL DEFAULT CURRENT_TIMESTAMP, UNIQUE (kind, reference))"),
            // A safe's own entries, each beside the balance's entry of its move.
            QStringLiteral("CREATE TABLE IF NOT EXISTS safe_ledger ("
                           " id INTEGER PRIMARY KEY AUTOINCREMENT, account_id INTEGER NOT NULL REFERENCES accounts(id),"
                           " change INTEGER NOT NULL, move_id INTEGER NOT NULL,"
                           " booked_at TEXT NOT NULL DEFAULT CURRENT_TIMESTAMP)"),
            // A new book numbers its accounts from 1000001, as the portal's ids have seven digits; an old one keeps its.
            QStringLiteral("INSERT INTO sqlite_sequence (name, seq) SELECT 'accounts', 1000000"
                           " WHERE NOT EXISTS (SELECT 1 FROM sqlite_sequence WHERE name = 'accounts')"
                           " AND NOT EXISTS (SELECT 1 FROM accounts)")};
}

// An account with no row reads as 0, the same as an empty safe.
qint64 AccountBook::safeOf(qint32 accountId) const
{
    QSqlQuery query(m_file.database());
    query.prepare(QStringLiteral("SELECT safe FROM accounts WHERE id = ?"));
    query.addBindValue(accountId);
    return query.exec() && query.next() ? query.value(0).toLongLong() : 0;
}

// Three outcomes: the new move's id, 0 when the kind and reference are already booked, and nullopt
// on an SQL error. For a repeat, moved gets the figures stored by the first booking, not today's
// balance. The insert leaves gold_after and safe_after at 0 until closeMove fills them, so it
// needs the caller's transaction around both.
std::optional<qint64> AccountBook::openMove(const QString& kind, const QString& reference, qint32 accountId,
                                            qint64 amount, Moved* moved)
{
    QSqlQuery query(m_file.database());
    query.prepare(QStringLiteral("SELECT gold_after, safe_after FROM moves WHERE kind = ? AND reference = ?"));
    query.addBindValue(kind);
    query.addBindValue(reference);
    if (!query.exec()) {
        m_file.setError(query.lastError().text());
        return std::nullopt;
    }
    if (query.next()) {
        if (moved)
            *moved = {query.value(0).toLongLong(), query.value(1).toLongLong()};
        return 0;
    }
    query.prepare(QStringLiteral("INSERT INTO moves (kind, reference, account_id, amount) VALUES (?, ?, ?, ?)"));
    query.addBindValue(kind);
    query.addBindValue(reference);
    query.addBindValue(accountId);
    query.addBindValue(amount);
    if (!query.exec()) {
        m_file.setError(query.lastError().text());
        return std::nullopt;
    }
    return query.lastInsertId().toLongLong();
}

// With a non-zero id the transaction stays open, and the caller must commit it or roll it back.
// Otherwise none is left open, and the result follows openMove: Repeat for its 0, Refused for its
// nullopt.
AccountBook::BegunMove AccountBook::beginMove(const QString& kind, const QString& reference, qint32 accountId,
                                              qint64 amount, Moved* moved)
{
    QSqlDatabase database = m_file.database();
    if (!database.transaction())
        return {};
    const std::optional<qint64> move = openMove(kind, reference, accountId, amount, moved);
    if (move && *move != 0)
        return {*move};
    database.rollback();
    return {0, move ? MoveResult::Repeat : MoveResult::Refused};
}

// Must directly follow the bookOne whose entry it tags, because last_insert_rowid() names only the
// connection's latest insert. In moveSafe, running it after the safe_ledger insert would pick up
// that table's row id instead.
bool AccountBook::markEntry(const QSqlDatabase& database, qint64 moveId)
{
    QSqlQuery query(database);
    query.prepare(QStringLiteral("UPDATE ledger SET move_id = ? WHERE id = last_insert_rowid()"));
    query.addBindValue(moveId);
    return query.exec() && query.numRowsAffected() == 1;
}

bool AccountBook::closeMove(const QSqlDatabase& database, qint64 moveId, const Moved& moved)
{
    QSqlQuery query(database);
    query.prepare(QStringLiteral("UPDATE moves SET gold_after = ?, safe_after = ? WHERE id = ?"));
    query.addBindValue(moved.gold);
    query.addBindValue(moved.safe);
    query.addBindValue(moveId);
    return query.exec() && query.numRowsAffected() == 1;
}

// A positive toSafe goes into the safe and a negative one comes out. Putting in 500 books -500 in
// ledger and +500 in safe_ledger; taking out 200 books +200 and -200. The two sum to zero, which
// auditMoves checks.
AccountBook::MoveResult AccountBook::moveSafe(qint32 accountId, qint64 toSafe, const QString& kind,
                                              const QString& reference, Moved* moved)
{
    if (!m_file.isOpen() || toSafe == 0 || kind.isEmpty() || reference.isEmpty())
        return MoveResult::Refused;
    const BegunMove move = beginMove(kind, reference, accountId, toSafe, moved);
    if (!move.id)
        return move.otherwise;
    QSqlDatabase database = m_file.database();
    const auto refused = [&] {
        database.rollback();
        return MoveResult::Refused;
    };
    qint64 outOfBalance = 0, safe = 0;
    // The lowest qint64 has no positive counterpart, so negating it plainly would overflow.
    if (__builtin_sub_overflow(qint64(0), toSafe, &outOfBalance))
        return refused();
    const std::optional<qint64> gold = bookOne({accountId, outOfBalance}, safeMove, 0);
    if (!gold || !markEntry(database, move.id))
        return refused();
    // A safe below zero means more was taken out than it held: with 300 in it, a toSafe of -500
    // gives -200 and the move is refused, undoing the balance entry already booked.
    if (__builtin_add_overflow(safeOf(accountId), toSafe, &safe) || safe < 0 || safe > cap)
        return refused();
    QSqlQuery query(database);
    query.prepare(QStringLiteral("UPDATE accounts SET safe = ? WHERE id = ?"));
    query.addBindValue(safe);
    query.addBindValue(accountId);
    if (!query.exec() || query.numRowsAffected() != 1)
        return refused();
    query.prepare(QStringLiteral("INSERT INTO safe_ledger (account_id, change, move_id) VALUES (?, ?, ?)"));
    query.addBindValue(accountId);
    query.addBindValue(toSafe);
    query.addBindValue(move.id);
    const Moved left{*gold, safe};
    if (!query.exec() || !closeMove(database, move.id, left) || !database.commit())
        return refused();
    // Filled only after the commit, so a refusal during booking leaves the caller's figures
    // untouched.
    if (moved)
        *moved = left;
    return MoveResult::Booked;
}

// The sender pays amount, the receiver gets received and the house keeps the difference: 1000 sent
// with 980 received leaves a fee of 20, and -1000 + 980 + 20 = 0. A received above amount gives a
// negative fee and is refused. The figures returned are the sender's.
AccountBook::MoveResult AccountBook::transfer(qint32 from, qint32 to, qint64 amount, qint64 received,
                                              const QString& reference, Moved* moved)
{
    qint64 fee = 0;
    if (!m_file.isOpen() || from == to || amount <= 0 || received < 0 || reference.isEmpty()
        || __builtin_sub_overflow(amount, received, &fee) || fee < 0)
        return MoveResult::Refused;
    const BegunMove move = beginMove(QStringLiteral("transfer"), reference, from, amount, moved);
    if (!move.id)
        return move.otherwise;
    QSqlDatabase database = m_file.database();
    const auto refused = [&] {
        database.rollback();
        return MoveResult::Refused;
    };
    const std::optional<qint64> gold = bookOne({from, -amount}, transferSent, 0);
    if (!gold || !markEntry(database, move.id))
        return refused();
    if (!bookOne({to, received}, transferSent, 0) || !markEntry(database, move.id))
        return refused();
    if (!bookOne({house, fee, false}, transferFee, 0) || !markEntry(database, move.id))
        return refused();
    const Moved left{*gold, safeOf(from)};
    if (!closeMove(database, move.id, left) || !database.commit())
        return refused();
    if (moved)
        *moved = left;
    return MoveResult::Booked;
}

QString AccountBook::auditMoves() const
{
    QSqlQuery query(m_file.database());
    query.setForwardOnly(true);
    // Each safe replayed entry by entry: whole, never below zero, ending at what the account says it holds.
    if (!query.exec(QStringLiteral("SELECT a.id, a.safe, typeof(a.safe), s.id, s.change FROM accounts a"
                                   " LEFT JOIN safe_ledger s ON s.account_id = a.id ORDER BY a.id, s.id")))
        return query.lastError().text();
    qint32 account = 0;
    qint64 running = 0, holds = 0;
    bool any = false;
    // Checks the account just finished. It runs when the id changes and once more after the loop,
    // as no later row closes the last account; any keeps it quiet before the first.
    const auto ends = [&]() -> QString {
        if (any && running != holds)
            return QStringLiteral("the safe of account %1 holds %2 but its entries sum to %3").arg(account).arg(holds).arg(running);
        return {};
    };
    while (query.next()) {
        if (!any || query.value(0).toInt() != account) {
            if (QString fault = ends(); !fault.isEmpty())
                return fault;
            account = query.value(0).toInt();
            holds = query.value(1).toLongLong();
            running = 0;
            any = true;
            // A SQLite column can hold a value of another type than declared, and toLongLong would
            // hide a fraction, so the stored type is checked too.
            if (query.value(2).toString() != QLatin1String("integer") || holds < 0)
                return QStringLiteral("the safe of account %1 holds no whole amount").arg(account);
        }
        // The LEFT JOIN gives an account without safe entries one row with a null entry. Its
        // running sum stays 0, so ends reports it if the account claims to hold anything.
        if (query.value(3).isNull())
            continue;
        if (__builtin_add_overflow(running, query.value(4).toLongLong(), &running) || running < 0)
            return QStringLiteral("safe entry %1 takes the safe of account %2 below zero").arg(query.value(3).toLongLong()).arg(account);
    }
    if (QString fault = ends(); !fault.isEmpty())
        return fault;
    // Every move: its balance entries and its safe entry sum to zero.
    if (!query.exec(QStringLiteral("SELECT m.id, COALESCE((SELECT SUM(change) FROM ledger WHERE move_id = m.id), 0),"
                                   " COALESCE((SELECT SUM(change) FROM safe_ledger WHERE move_id = m.id), 0),"
                                   " (SELECT COUNT(*) FROM ledger WHERE move_id = m.id) FROM moves m ORDER BY m.id")))
        return query.lastError().text();
    while (query.next()) {
        const qint64 sum = query.value(1).toLongLong() + query.value(2).toLongLong();
        // Asked before the sum, since COALESCE turns a move without entries into 0, which would
        // pass as balanced.
        if (query.value(3).toInt() == 0)
            return QStringLiteral("move %1 has no entry").arg(query.value(0).toLongLong());
        if (sum != 0)
            return QStringLiteral("move %1 sums to %2").arg(query.value(0).toLongLong()).arg(sum);
    }
    return {};
}
