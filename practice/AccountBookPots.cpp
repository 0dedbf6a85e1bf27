#include "AccountBook.h"

#include <QSqlError>
#include <QSqlQuery>
#include <QVariant>

std::optional<QList<qint64>> AccountBook::settleWithPot(const Settlement& settlement, qint64* number)
{
    if (!m_file.isOpen() || settlement.potId == 0 || !settlement.held || settlement.closesPot)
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
    std::optional<QList<qint64>> totals = settleWithin(settlement, potStake);
    // The settlement just written is the newest, inside this transaction.
    if (totals && number) {
        if (query.exec(QStringLiteral("SELECT MAX(id) FROM settlements")) && query.next())
            *number = query.value(0).toLongLong();
        else
            totals.reset();
    }
    if (totals && !database.commit()) {
        m_file.setError(database.lastError().text());
        totals.reset();
    }
    if (!totals)
        database.rollback();
    return totals;
}
