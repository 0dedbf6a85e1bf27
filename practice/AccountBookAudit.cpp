// The audit of the account book: everything it holds is read back and added up
// again here, in checked 64-bit arithmetic, whatever the file may hold.
#include "AccountBook.h"
#include "MatchSettlement.h"

#include <QHash>
#include <QMap>
#include <QSqlError>
#include <QSqlQuery>
#include <QVariant>

namespace {
// One seat's result in a match: the gain before the fee, and the change booked after it. A gain of
// 100 with a fee of 5 is a change of 95.
struct SeatGain {
    qint64 entry = 0;
    qint64 gain = 0;
    qint64 change = 0;
};

/// What the ledger says of one settlement.
struct Booked {
    qint64 sum = 0;
    qint64 fee = 0;
    QList<SeatGain> gains;
};

// SQLite may keep text or a fraction in an integer column, and toLongLong would quietly make a
// number of it. The column asked for must therefore hold typeof() of the value.
bool whole(const QSqlQuery& query, int typeColumn) { return query.value(typeColumn).toString() == QLatin1String("integer"); }
}  // namespace

// Returns the first fault found as text, or an empty string when the book adds up. The ledger pass
// gathers the sums that the later passes compare, so it has to run before them.
QString AccountBook::audit() const
{
    if (!m_file.isOpen())
        return QStringLiteral("the book is not open: %1").arg(m_file.error());
    QSqlQuery query(m_file.database());
    // Rows are read once, front to back, so Qt need not cache them. It must be set before the
    // query runs.
    query.setForwardOnly(true);

    QMap<qint32, qint64> balances;
    QHash<qint32, QString> names;
    if (!query.exec(QStringLiteral("SELECT id, username, gold, typeof(gold) FROM accounts ORDER BY id")))
        return query.lastError().text();
    while (query.next()) {
        const qint32 id = query.value(0).toInt();
        names.insert(id, query.value(1).toString());
        if (!whole(query, 3))
            return QStringLiteral("account %1 (%2) holds %3, which is no whole balance")
                .arg(id)
                .arg(names.value(id), query.value(2).toString());
        balances.insert(id, query.value(2).toLongLong());
    }
    const auto who = [&](qint32 id) { return QStringLiteral("account %1 (%2)").arg(id).arg(names.value(id)); };

    // Every entry in the order it was booked, each balance replayed as it went.
    QMap<qint32, qint64> running, held;
    QMap<qint64, Booked> settlements;
    QHash<qint64, qint64> staked;
    // The order matters to the test for negative balances: +100 then -60 is fine, but the same two
    // entries read the other way round would be reported.
    if (!query.exec(QStringLiteral("SELECT id, account_id, change, typeof(change), type, settlement_id, on_book, pot_id,"
                                   " gain, typeof(gain) FROM ledger ORDER BY id")))
        return query.lastError().text();
    while (query.next()) {
        const qint64 entry = query.value(0).toLongLong();
        const qint32 account = query.value(1).toInt();
        const qint64 change = query.value(2).toLongLong();
        const qint32 type = query.value(4).toInt();
        const qint64 settlement = query.value(5).toLongLong();
        if (!whole(query, 3))
            return QStringLiteral("entry %1 changes by %2, which is no whole amount").arg(entry).arg(query.value(2).toString());
        // An entry on the book changes an account's balance, and one of type heldForTable changes
        // money held under a pot's account. Other entries off the book have no balance replayed,
        // but still count in their settlement's sum.
        if (query.value(6).toInt() == 1) {
            if (!balances.contains(account))
                return QStringLiteral("entry %1 names account %2, which the book has not").arg(entry).arg(account);
            qint64& total = running[account];
            if (__builtin_add_overflow(total, change, &total))
                return QStringLiteral("entry %1 wraps the running balance of %2").arg(entry).arg(who(account));
            // A dip below zero is a fault even if a later entry makes it good.
            if (total < 0)
                return QStringLiteral("entry %1 takes the running balance of %2 below zero, to %3")
                    .arg(entry)
                    .arg(who(account))
                    .arg(total);
        } else if (type == heldForTable) {
            qint64& total = held[account];
            if (__builtin_add_overflow(total, change, &total) || total < 0)
                return QStringLiteral("entry %1 takes the money held under %2 below zero").arg(entry).arg(account);
        }
        if (type == potStake) {
            // A stake is a negative change, so it is subtracted: a change of -50 takes the total
            // from 0 to 50. A positive change under this type lowers it again.
            qint64& total = staked[query.value(7).toLongLong()];
            if (__builtin_sub_overflow(total, change, &total))
                return QStringLiteral("entry %1 wraps its pot's stakes").arg(entry);
        }
        // Entries outside a settlement stop here, after their balances and stakes were counted.
        if (settlement == 0)
            continue;
        Booked& booked = settlements[settlement];
        if (__builtin_add_overflow(booked.sum, change, &booked.sum))
            return QStringLiteral("entry %1 wraps the sum of settlement %2").arg(entry).arg(settlement);
        if (type == matchFee && __builtin_add_overflow(booked.fee, change, &booked.fee))
            return QStringLiteral("entry %1 wraps the fee of settlement %2").arg(entry).arg(settlement);
        // Entries without a stored gain are left out, so the check of gain against fee does not
        // touch them.
        if (type == matchSettled && whole(query, 9))
            booked.gains.append({entry, query.value(8).toLongLong(), change});
    }

    // An account without entries runs to 0 and must therefore hold 0.
    for (auto balance = balances.cbegin(); balance != balances.cend(); ++balance)
        if (running.value(balance.key()) != balance.value())
            return QStringLiteral("%1 holds %2 but its ledger sums to %3")
                .arg(who(balance.key()))
                .arg(balance.value())
                .arg(running.value(balance.key()));

    if (!query.exec(QStringLiteral("SELECT id, bet, fee, fee_rule FROM settlements ORDER BY id")))
        return query.lastError().text();
    while (query.next()) {
        const qint64 id = query.value(0).toLongLong(), bet = query.value(1).toLongLong(), fee = query.value(2).toLongLong();
        // A settlement without entries gives zeros here, so it passes only with a fee of 0.
        const Booked booked = settlements.value(id);
        if (booked.sum != 0)
            return QStringLiteral("settlement %1 sums to %2 with its fee").arg(id).arg(booked.sum);
        if (booked.fee != fee)
            return QStringLiteral("settlement %1 takes a fee of %2 but its fee entry books %3").arg(id).arg(fee).arg(booked.fee);
        // Without a fee rule the fee cannot be worked out again; its sum and fee entry were still
        // checked above. A rule of 0 means no fee may be taken, and any other value has the fee
        // recomputed from the gains.
        if (query.value(3).isNull())
            continue;
        if (query.value(3).toInt() == 0) {
            if (fee != 0)
                return QStringLiteral("settlement %1 takes a fee of %2 where none is due").arg(id).arg(fee);
            continue;
        }
        qint64 due = 0;
        for (const SeatGain& seat : booked.gains) {
            // Losing and even seats owe no fee.
            if (seat.gain <= 0)
                continue;
            // The fee is worked out for each winning seat and then added up. With a gain of 1000
            // and a fee of 50, the entry must book 950 and 50 goes into due.
            const qint64 seatFee = MatchSettlement::feeOn(seat.gain, bet);
            qint64 kept = 0;
            if (__builtin_sub_overflow(seat.gain, seatFee, &kept) || kept != seat.change)
                return QStringLiteral("entry %1 of settlement %2 books %3 where a gain of %4 less its fee of %5 is due")
                    .arg(seat.entry)
                    .arg(id)
                    .arg(seat.change)
                    .arg(seat.gain)
                    .arg(seatFee);
            if (__builtin_add_overflow(due, seatFee, &due))
                return QStringLiteral("settlement %1's fees wrap").arg(id);
        }
        if (due != fee)
            return QStringLiteral("settlement %1 takes a fee of %2 where its gains give %3").arg(id).arg(fee).arg(due);
    }

    // The money held: an open pot holds its stakes, a closed one nothing, and nothing is held outside a pot.
    if (!query.exec(QStringLiteral("SELECT id, closed FROM pots ORDER BY id")))
        return query.lastError().text();
    while (query.next()) {
        const qint64 pot = query.value(0).toLongLong();
        // take removes the pot from held, so whatever the loop below still finds belongs to no
        // pot. Stakes of 50 and 70 mean an open pot must hold 120, and a closed one 0.
        const qint64 holds = held.take(potAccount(pot));
        const qint64 due = query.value(1).toInt() == 0 ? staked.value(pot) : 0;
        if (holds != due)
            return QStringLiteral("pot %1 holds %2 where its stakes leave %3").arg(pot).arg(holds).arg(due);
    }
    for (auto rest = held.cbegin(); rest != held.cend(); ++rest)
        if (rest.value() != 0)
            return QStringLiteral("%1 is held under %2, which is no open pot").arg(rest.value()).arg(rest.key());
    // Each further audit gives an empty string when it finds nothing, and the first fault ends the
    // chain.
    if (QString fault = auditMoves(); !fault.isEmpty())
        return fault;
    if (QString fault = auditLottery(); !fault.isEmpty())
        return fault;
    if (QString fault = auditTickets(); !fault.isEmpty())
        return fault;
    return auditPayments();
}
