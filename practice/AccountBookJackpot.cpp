#include "AccountBook.h"

#include <QSqlError>
#include <QSqlQuery>
#include <QVariant>
#include <algorithm>

// A super-jackpot ticket is no money, but a play moves both: the ticket
// spent, the play's settlement (the player, the house and the level's fund)
// and the play's own row go into one transaction. The row names its
// settlement, once, so a play is never paid twice nor paid without its ticket.

namespace {
int levelIndex(qint64 level)
{
    const auto found = std::ranges::find(AccountBook::jackpotLevels, level);
    return found == std::end(AccountBook::jackpotLevels) ? -1 : int(found - std::begin(AccountBook::jackpotLevels));
}
}  // namespace

QStringList AccountBook::jackpotSchema()
{
    return {QStringLiteral("CREATE TABLE IF NOT EXISTS jackpot_tickets ("
                           " account_id INTEGER NOT NULL REFERENCES accounts(id), level INTEGER NOT NULL,"
                           " tickets INTEGER NOT NULL DEFAULT 0 CHECK (tickets >= 0), PRIMARY KEY (account_id, level))"),
            QStringLiteral("CREATE TABLE IF NOT EXISTS jackpot_plays ("
                           " id INTEGER PRIMARY KEY AUTOINCREMENT, account_id INTEGER NOT NULL REFERENCES accounts(id),"
                           " level INTEGER NOT NULL, faces TEXT NOT NULL, win INTEGER NOT NULL CHECK (win >= 0),"
                           " jackpot INTEGER NOT NULL, settlement_id INTEGER NOT NULL UNIQUE,"
                           " played_at TEXT NOT NULL DEFAULT CURRENT_TIMESTAMP)")};
}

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
    while (query.next())
        if (const int index = levelIndex(query.value(0).toLongLong()); index >= 0)
            tickets[index] = query.value(1).toInt();
    return tickets;
}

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

std::optional<QList<qint64>> AccountBook::playJackpot(JackpotPlay& play, const Settlement& settlement,
                                                      qint32* ticketsLeft)
{
    const int index = levelIndex(play.level);
    if (!m_file.isOpen() || index < 0 || play.win < 0 || settlement.potId == 0 || !settlement.held
        || settlement.closesPot)
        return std::nullopt;
    QSqlDatabase database = m_file.database();
    QSqlQuery query(database);
    query.prepare(QStringLiteral("SELECT 1 FROM pots WHERE id = ? AND closed = 0"));
    query.addBindValue(settlement.potId);
    if (!query.exec() || !query.next()) {
        m_file.setError(QStringLiteral("no open pot %1").arg(settlement.potId));
        return std::nullopt;
    }
    if (!database.transaction()) {
        m_file.setError(database.lastError().text());
        return std::nullopt;
    }
    const auto refused = [&](const QString& why) -> std::optional<QList<qint64>> {
        m_file.setError(why);
        database.rollback();
        return std::nullopt;
    };
    const qint32 had = jackpotTicketsOf(play.accountId)[index];
    if (had <= 0)
        return refused(QStringLiteral("account %1 has no ticket at %2").arg(play.accountId).arg(play.level));
    query.prepare(QStringLiteral("UPDATE jackpot_tickets SET tickets = tickets - 1 WHERE account_id = ? AND level = ?"));
    query.addBindValue(play.accountId);
    query.addBindValue(play.level);
    if (!query.exec() || query.numRowsAffected() != 1)
        return refused(query.lastError().text());
    const std::optional<QList<qint64>> totals = settleWithin(settlement, potStake);
    if (!totals)
        return refused(m_file.error());
    // The settlement just written is the newest, inside this transaction.
    if (!query.exec(QStringLiteral("SELECT MAX(id) FROM settlements")) || !query.next())
        return refused(query.lastError().text());
    const qint64 settlementId = query.value(0).toLongLong();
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
    play.id = query.lastInsertId().toLongLong();
    if (!database.commit())
        return refused(database.lastError().text());
    if (ticketsLeft)
        *ticketsLeft = had - 1;
    return totals;
}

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
        JackpotPlay play{query.value(0).toLongLong(), query.value(1).toInt(),  query.value(2).toLongLong(),
                         query.value(3).toString(),   query.value(4).toLongLong(), query.value(5).toInt() != 0,
                         query.value(6).toString(),   QDateTime::fromString(query.value(7).toString(), Qt::ISODate)};
        play.playedAt.setTimeSpec(Qt::UTC);
        plays << play;
    }
    return plays;
}
