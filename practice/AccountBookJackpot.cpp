/*
 * Keeps each account's tickets by level, spends one for a play and hands out new ones as stakes
 * add up. Tables store a level by its amount, while the arrays of three here follow the order of
 * jackpotLevels; levelIndex leads from one to the other. playJackpot ends its own transaction,
 * whereas earnTickets works inside its caller's and leaves the rollback to him. The rows of
 * jackpot_stakes form a running history, from which earnTickets takes the last total and which
 * auditTickets replays from the start.
 */
#include "AccountBook.h"

#include <QSqlError>
#include <QSqlQuery>
#include <QHash>
#include <QVariant>
#include <algorithm>
#include <limits>

// A super-jackpot ticket is no money, but a play moves both: the ticket
// spent, the play's settlement (the player, the house and the level's fund)
// and the play's own row go into one transaction. The row names its
// settlement, once, so a play is never paid twice nor paid without its ticket.
// Tickets are won by stakes too: a stake at the slots or the card mini games
// counts toward its player's tickets inside its own booking's transaction,
// once by its settlement, with the running total it brings him to.

namespace {
// Gives -1 for an amount that is no level, so callers must test the result before indexing with
// it.
int levelIndex(qint64 level)
{
    const auto found = std::ranges::find(AccountBook::jackpotLevels, level);
    return found == std::end(AccountBook::jackpotLevels) ? -1 : int(found - std::begin(AccountBook::jackpotLevels));
}
}  // namespace

QStringList AccountBook::jackpotSchema()
{
    // The primary key of account and level is what the ON CONFLICT clauses below rely on. The
    // unique settlement_id makes a second play on the same settlement fail at its insert.
    return {QStringLiteral("CREATE TABLE IF NOT EXISTS jackpot_tickets ("
                           " account_id INTEGER NOT NULL REFERENCES accounts(id), level INTEGER NOT NULL,"
                           " tickets INTEGER NOT NULL DEFAULT 0 CHECK (tickets >= 0), PRIMARY KEY (account_id, level))"),
            QStringLiteral("CREATE TABLE IF NOT EXISTS jackpot_plays ("
                           " id INTEGER PRIMARY KEY AUTOINCREMENT, account_id INTEGER NOT NULL REFERENCES accounts(id),"
                           " level INTEGER NOT NULL, faces TEXT NOT NULL, win INTEGER NOT NULL CHECK (win >= 0),"
                           " jackpot INTEGER NOT NULL, settlement_id INTEGER NOT NULL UNIQUE,"
                           " played_at TEXT NOT NULL DEFAULT CURRENT_TIMESTAMP)"),
            // Each stake that counts toward tickets, once by its settlement, with its account's running
            // total after it and the tickets that total earned at each level.
            QStringLiteral("CREATE TABLE IF NOT EXISTS jackpot_stakes ("
                           " settlement_id INTEGER PRIMARY KEY REFERENCES settlements(id),"
                           " account_id INTEGER NOT NULL REFERENCES accounts(id), stake INTEGER NOT NULL CHECK (stake > 0),"
                           " total INTEGER NOT NULL, earned_100 INTEGER NOT NULL, earned_1k INTEGER NOT NULL,"
                           " earned_10k INTEGER NOT NULL)"),
            QStringLiteral("CREATE INDEX IF NOT EXISTS jackpot_stakes_by_account"
                           " ON jackpot_stakes (account_id, settlement_id)")};
}

// A level without a row counts as 0, and a closed book or a failed query also gives zeros, so the
// result does not tell "none" from "could not read".
std::array<qint32, 3> AccountBook::jackpotTicketsOf(qint32 accountId) const
{
    std::array<qint32, 3> tickets{};
    if (!m_file.isOpen())
        return tickets;
    QSqlQuery query(m_file.database());
    query.prepare(QStringLiteral("SELECT level, tickets FROM jackpot_tickets WHERE account_id = ?"));
    query.addBindValue(accountId);
    if (!query.exec())
        return tickets;
    // A row whose level is not among jackpotLevels is passed over.
    while (query.next())
        if (const int index = levelIndex(query.value(0).toLongLong()); index >= 0)
            tickets[index] = query.value(1).toInt();
    return tickets;
}

// Replaces the count, where earnTickets adds to it. An unknown account selects no row, so nothing
// is written and the result is false.
bool AccountBook::setJackpotTickets(qint32 accountId, qint64 level, qint32 count)
{
    if (!m_file.isOpen() || levelIndex(level) < 0 || count < 0)
        return false;
    QSqlQuery query(m_file.database());
    query.prepare(QStringLiteral("INSERT INTO jackpot_tickets (account_id, level, tickets) SELECT id, ?, ? FROM accounts"
                                 " WHERE id = ? ON CONFLICT (account_id, level) DO UPDATE SET tickets = excluded.tickets"));
    query.addBindValue(level);
    query.addBindValue(count);
    query.addBindValue(accountId);
    return query.exec() && query.numRowsAffected() == 1;
}

// On success returns the totals that settleWithin gave. Without a value the transaction is rolled
// back, and the ticket is still there.
std::optional<QList<qint64>> AccountBook::playJackpot(JackpotPlay& play, const Settlement& settlement,
                                                      qint32* ticketsLeft)
{
    // beginOnOpenPot stands last because it begins the transaction: the tests before it can refuse
    // with nothing to roll back. The settlement must name a pot and leave it open, since later
    // plays draw on the same fund.
    const int index = levelIndex(play.level);
    if (!m_file.isOpen() || index < 0 || play.win < 0 || settlement.potId == 0 || !settlement.held
        || settlement.closesPot || !beginOnOpenPot(settlement.potId))
        return std::nullopt;
    QSqlDatabase database = m_file.database();
    QSqlQuery query(database);
    // Once the transaction has begun, each failure leaves through here, so that no early return
    // keeps it open.
    const auto refused = [&](const QString& why) -> std::optional<QList<qint64>> {
        m_file.setError(why);
        database.rollback();
        return std::nullopt;
    };
    // Read inside the transaction, so had - 1 is what remains after the update below. An account
    // with no row has 0 and is refused.
    const qint32 had = jackpotTicketsOf(play.accountId)[index];
    if (had <= 0)
        return refused(QStringLiteral("account %1 has no ticket at %2").arg(play.accountId).arg(play.level));
    query.prepare(QStringLiteral("UPDATE jackpot_tickets SET tickets = tickets - 1 WHERE account_id = ? AND level = ?"));
    query.addBindValue(play.accountId);
    query.addBindValue(play.level);
    if (!query.exec() || query.numRowsAffected() != 1)
        return refused(query.lastError().text());
    // Settles within the transaction already open; committing here would part the payment from the
    // ticket and the play's row.
    const std::optional<QList<qint64>> totals = settleWithin(settlement, potStake);
    if (!totals)
        return refused(m_file.error());
    // The settlement just written is the newest, inside this transaction.
    const qint64 settlementId = newestSettlement();
    // An id of 0 means no settlement was found, and the play's row could not name one.
    if (settlementId == 0)
        return refused(m_file.error());
    query.prepare(QStringLiteral("INSERT INTO jackpot_plays (account_id, level, faces, win, jackpot, settlement_id)"
                                 " VALUES (?, ?, ?, ?, ?, ?)"));
    query.addBindValue(play.accountId);
    query.addBindValue(play.level);
    query.addBindValue(play.faces);
    query.addBindValue(play.win);
    query.addBindValue(play.jackpot ? 1 : 0);
    query.addBindValue(settlementId);
    if (!query.exec())
        return refused(query.lastError().text());
    // Set before the commit, so after a failed commit it holds the id of a row that was rolled
    // back. Use it only when the function returns a value.
    play.id = query.lastInsertId().toLongLong();
    if (!database.commit())
        return refused(database.lastError().text());
    if (ticketsLeft)
        *ticketsLeft = had - 1;
    return totals;
}

// With best, only winning plays are listed, highest win first and the earlier play ahead on a tie;
// otherwise the newest come first. The inserted text is one of two fixed clauses, while level and
// limit are bound. A failure gives an empty list.
QList<AccountBook::JackpotPlay> AccountBook::jackpotPlays(qint64 level, int limit, bool best) const
{
    QList<JackpotPlay> plays;
    if (!m_file.isOpen())
        return plays;
    QSqlQuery query(m_file.database());
    query.prepare(QStringLiteral("SELECT p.id, p.account_id, p.level, p.faces, p.win, p.jackpot, a.display_name,"
                                 " p.played_at FROM jackpot_plays p JOIN accounts a ON a.id = p.account_id"
                                 " WHERE p.level = ? %1 LIMIT ?")
                      .arg(best ? QStringLiteral("AND p.win > 0 ORDER BY p.win DESC, p.id ASC")
                                : QStringLiteral("ORDER BY p.id DESC")));
    query.addBindValue(level);
    query.addBindValue(limit);
    if (!query.exec())
        return plays;
    while (query.next()) {
        // Filled by position, so the order of the selected columns and that of JackpotPlay's
        // fields must change together.
        JackpotPlay play{query.value(0).toLongLong(), query.value(1).toInt(),  query.value(2).toLongLong(),
                         query.value(3).toString(),   query.value(4).toLongLong(), query.value(5).toInt() != 0,
                         query.value(6).toString(),   QDateTime::fromString(query.value(7).toString(), Qt::ISODate)};
        // The stored time is UTC but carries no zone; this relabels it without shifting the clock.
        play.playedAt.setTimeSpec(Qt::UTC);
        plays << play;
    }
    return plays;
}

namespace {
/// The tickets a running total of stakes earns at each level.
std::array<qint64, 3> ticketsFor(qint64 total)
{
    std::array<qint64, 3> tickets{};
    // The division drops the remainder, yet nothing is lost, as the next call starts from the
    // whole total again. If a ticket takes stakes of 1000, a total of 2500 gives 2. The full total
    // counts at each level, not a share of it.
    for (std::size_t i = 0; i < tickets.size(); ++i)
        tickets[i] = total / (AccountBook::jackpotLevels[i] * AccountBook::ticketStakes);
    return tickets;
}
}  // namespace

// Returns the levels that gained tickets; an empty list means the stake counted but earned none.
// On nullopt rows may already be written, so the caller has to roll back.
std::optional<QList<qint64>> AccountBook::earnTickets(qint32 accountId, qint64 stake, qint64 settlementId)
{
    QSqlQuery query(m_file.database());
    // The account's row with the highest settlement id carries its latest total, so stakes must be
    // entered in the order of their settlements.
    query.prepare(QStringLiteral("SELECT total FROM jackpot_stakes WHERE account_id = ?"
                                 " ORDER BY settlement_id DESC LIMIT 1"));
    query.addBindValue(accountId);
    if (!query.exec()) {
        m_file.setError(query.lastError().text());
        return std::nullopt;
    }
    // The first stake of an account starts from 0.
    const qint64 before = query.next() ? query.value(0).toLongLong() : 0;
    qint64 total = 0;
    if (stake <= 0 || __builtin_add_overflow(before, stake, &total)) {
        m_file.setError(QStringLiteral("account %1's stakes toward tickets would not fit").arg(accountId));
        return std::nullopt;
    }
    // New tickets are the difference of two totals. At 1000 a ticket, 900 before and a stake of
    // 1200 make 2100, so the count goes from 0 to 2 and 2 are earned.
    const std::array<qint64, 3> had = ticketsFor(before), has = ticketsFor(total);
    // Read once before the loop; this holds because the loop raises each level at most once.
    const std::array<qint32, 3> held = jackpotTicketsOf(accountId);
    QList<qint64> raised;
    query.prepare(QStringLiteral("INSERT INTO jackpot_stakes (settlement_id, account_id, stake, total, earned_100,"
                                 " earned_1k, earned_10k) VALUES (?, ?, ?, ?, ?, ?, ?)"));
    for (const QVariant& value : {QVariant(settlementId), QVariant(accountId), QVariant(stake), QVariant(total)})
        query.addBindValue(value);
    // The row is written even when these are all 0, since the next stake needs its total. The
    // values follow the order of jackpotLevels, as the three earned columns must.
    for (std::size_t i = 0; i < has.size(); ++i)
        query.addBindValue(has[i] - had[i]);
    if (!query.exec()) {
        m_file.setError(query.lastError().text());
        return std::nullopt;
    }
    for (std::size_t i = 0; i < has.size(); ++i) {
        const qint64 earned = has[i] - had[i];
        if (earned == 0)
            continue;
        // Counts are read back as 32-bit numbers, so a sum beyond that is refused. Subtracting
        // from the maximum keeps the test itself from overflowing, as held is not negative.
        if (earned > std::numeric_limits<qint32>::max() - held[i]) {
            m_file.setError(QStringLiteral("account %1's tickets would not fit").arg(accountId));
            return std::nullopt;
        }
        query.prepare(QStringLiteral("INSERT INTO jackpot_tickets (account_id, level, tickets) VALUES (?, ?, ?)"
                                     " ON CONFLICT (account_id, level) DO UPDATE SET tickets = tickets + excluded.tickets"));
        query.addBindValue(accountId);
        query.addBindValue(jackpotLevels[i]);
        query.addBindValue(earned);
        if (!query.exec()) {
            m_file.setError(query.lastError().text());
            return std::nullopt;
        }
        // The level's amount is reported, not its index.
        raised.append(jackpotLevels[i]);
    }
    return raised;
}

// Replays the stakes per account and returns the first fault, or an empty string. It does not
// compare the tickets held, since plays spend them and setJackpotTickets may overwrite them.
QString AccountBook::auditTickets() const
{
    QSqlQuery query(m_file.database());
    query.setForwardOnly(true);
    // The left join keeps a stake whose settlement is missing, with a NULL id to report; an inner
    // join would drop it unseen. The order by settlement is the one earnTickets builds its totals
    // in.
    if (!query.exec(QStringLiteral("SELECT s.settlement_id, s.account_id, s.stake, s.total, s.earned_100, s.earned_1k,"
                                   " s.earned_10k, t.id FROM jackpot_stakes s LEFT JOIN settlements t"
                                   " ON t.id = s.settlement_id ORDER BY s.settlement_id")))
        return query.lastError().text();
    QHash<qint32, qint64> totals;
    while (query.next()) {
        const qint64 settlement = query.value(0).toLongLong();
        const qint32 account = query.value(1).toInt();
        const qint64 before = totals.value(account), stake = query.value(2).toLongLong();
        const qint64 total = query.value(3).toLongLong();
        qint64 due = 0;
        if (query.value(7).isNull())
            return QStringLiteral("the ticket stake of settlement %1 names no settlement").arg(settlement);
        // The stored total must continue the account's previous one: 900 and a stake of 1200 must
        // leave 2100. A stake removed from the middle shows up at the account's next row.
        if (__builtin_add_overflow(before, stake, &due) || due != total)
            return QStringLiteral("the ticket stake of settlement %1 leaves a total of %2 where %3 and %4 make %5")
                .arg(settlement)
                .arg(total)
                .arg(before)
                .arg(stake)
                .arg(due);
        // Uses the same rule as earnTickets, at its present values. Changing jackpotLevels or
        // ticketStakes would make rows already stored fail here.
        const std::array<qint64, 3> had = ticketsFor(before), has = ticketsFor(total);
        for (std::size_t i = 0; i < has.size(); ++i)
            if (query.value(4 + int(i)).toLongLong() != has[i] - had[i])
                return QStringLiteral("the ticket stake of settlement %1 earned %2 tickets of %3 where its total earns %4")
                    .arg(settlement)
                    .arg(query.value(4 + int(i)).toLongLong())
                    .arg(jackpotLevels[i])
                    .arg(has[i] - had[i]);
        // Carried forward only after the row has passed, as the start for the account's next
        // stake.
        totals[account] = total;
    }
    return {};
}
