/*
 * Books a settlement against an open pot in one transaction: the pot is checked, the settlement
 * written and tickets earned from its ticket stake, and the writes are committed or rolled back
 * together.
 */
#include "AccountBook.h"

#include <QSqlError>
#include <QSqlQuery>
#include <QVariant>

// On true a transaction is open and the caller must end it. On false none is, because the pot is
// looked up before it begins.
bool AccountBook::beginOnOpenPot(qint64 potId)
{
    QSqlDatabase database = m_file.database();
    QSqlQuery query(database);
    query.prepare(QStringLiteral("SELECT 1 FROM pots WHERE id = ? AND closed = 0"));
    query.addBindValue(potId);
    if (!query.exec() || !query.next()) {
        m_file.setError(QStringLiteral("no open pot %1").arg(potId));
        return false;
    }
    if (!database.transaction()) {
        m_file.setError(database.lastError().text());
        return false;
    }
    return true;
}

qint64 AccountBook::newestSettlement()
{
    QSqlQuery query(m_file.database());
    if (!query.exec(QStringLiteral("SELECT MAX(id) FROM settlements")) || !query.next()) {
        m_file.setError(query.lastError().text());
        return 0;
    }
    // MAX over an empty table is NULL, which reads as 0, so 0 stands for no settlement as well as
    // for a failed query.
    return query.value(0).toLongLong();
}

std::optional<QList<qint64>> AccountBook::settleWithPot(const Settlement& settlement, qint64* number)
{
    if (!m_file.isOpen() || settlement.potId == 0 || !settlement.held || settlement.closesPot
        || !beginOnOpenPot(settlement.potId))
        return std::nullopt;
    QSqlDatabase database = m_file.database();
    std::optional<QList<qint64>> totals = settleWithin(settlement, potStake);
    // The settlement just written is the newest, inside this transaction.
    const qint64 settled = totals ? newestSettlement() : 0;
    const qint32 staker = settlement.seats.value(0).accountId;
    // Starts as an empty list, not nullopt, so that a settlement without a ticket stake is not
    // taken for a failed one.
    std::optional<QList<qint64>> raised = QList<qint64>();
    if (settled != 0 && settlement.ticketStake > 0)
        raised = earnTickets(staker, settlement.ticketStake, settled);
    if (settled == 0 || !raised)
        totals.reset();
    if (totals && !database.commit()) {
        m_file.setError(database.lastError().text());
        totals.reset();
    }
    if (!totals) {
        database.rollback();
        return totals;
    }
    if (number)
        *number = settled;
    // Told only after the commit, so no listener hears of a ticket that was rolled back.
    if (ticketEarned && !raised->isEmpty()) {
        QSqlQuery query(database);
        query.prepare(QStringLiteral("SELECT username FROM accounts WHERE id = ?"));
        query.addBindValue(staker);
        if (query.exec() && query.next())
            for (const qint64 level : *raised)
                ticketEarned(query.value(0).toString(), level, jackpotTicketsOf(staker));
    }
    return totals;
}
