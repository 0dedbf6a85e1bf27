// Mini Tài Xỉu's boards as the kept matches and bets make them: one match bet
// by bet, the trend of the last matches, and each player's results in order.
#include "TaiXiuRecords.h"

#include "Chips.h"

#include <QDateTime>
#include <QJsonObject>
#include <QSqlQuery>
#include <QVariant>

namespace {
/// The neighbouring finished match on one side of `matchId`: 0 when there is none.
qint64 neighbour(const SqliteFile& file, qint64 matchId, bool before)
{
    QSqlQuery query(file.database());
    // Ids may have gaps, so the neighbour is the nearest kept id and not matchId plus or minus
    // one. With 5, 6 and 9 kept, the one after 6 is 9. An aggregate with no matching row yields
    // NULL, which COALESCE turns into 0.
    query.prepare(before ? QStringLiteral("SELECT COALESCE(MAX(id), 0) FROM taixiu_matches WHERE id < ?")
                         : QStringLiteral("SELECT COALESCE(MIN(id), 0) FROM taixiu_matches WHERE id > ?"));
    query.addBindValue(matchId);
    // A failed query gives 0 as well, so the caller sees the same answer as at either end of the
    // kept matches.
    return file.exec(query) && query.next() ? query.value(0).toLongLong() : 0;
}

// Running sums for one side of a match, kept apart from the other side's. A sum that holds no
// value is written to the board as 0.
struct SideTotals {
    Chips won, staked, back;
    QJsonObject json() const
    {
        return {{QStringLiteral("win_amount"), won.value().value_or(0)},
                {QStringLiteral("bet"), staked.value().value_or(0)},
                {QStringLiteral("money_back"), back.value().value_or(0)}};
    }
};
}  // namespace

QJsonObject TaiXiuRecords::matchBoard(qint64 matchId) const
{
    QSqlQuery match(m_file.database());
    // Zero asks for the newest match, so this query needs no bound value; the other branch looks
    // up one exact id.
    if (matchId == 0)
        match.prepare(QStringLiteral("SELECT id, time, die1, die2, die3 FROM taixiu_matches ORDER BY id DESC LIMIT 1"));
    else {
        match.prepare(QStringLiteral("SELECT id, time, die1, die2, die3 FROM taixiu_matches WHERE id = ?"));
        match.addBindValue(matchId);
    }
    if (!m_file.exec(match) || !match.next())
        return {};
    // The id comes from the row because the argument may have been 0; the bets and both neighbours
    // below are looked up by this real id.
    const qint64 id = match.value(0).toLongLong();
    const qint32 a = match.value(2).toInt(), b = match.value(3).toInt(), c = match.value(4).toInt();
    // The dice sum alone decides the side: 4-4-3 makes 11 and is Tai, 4-3-3 makes 10 and is Xiu.
    const bool taiWon = a + b + c > 10;

    QSqlQuery bets(m_file.database());
    // A bet whose change is still NULL is listed too, with a gain of 0. Ordering by bet_id keeps
    // the bets of each side in the order of their numbers.
    bets.prepare(QStringLiteral("SELECT time, name, pot, stake, refund, COALESCE(change, 0) FROM taixiu_bets"
                                " WHERE match_id = ? ORDER BY bet_id"));
    bets.addBindValue(id);
    QJsonArray big, small;
    SideTotals bigTotal, smallTotal;
    // A failed read returns an empty object, the same as for an unknown match, and not a board
    // without bets.
    if (!m_file.exec(bets))
        return {};
    while (bets.next()) {
        // Pot 1 is Tai; another value counts as Xiu.
        const bool onTai = bets.value(2).toInt() == 1;
        const qint64 stake = bets.value(3).toLongLong(), refund = bets.value(4).toLongLong();
        // A bet's gain: what it won over its matched stake; nothing when it lost.
        const qint64 won = onTai == taiWon ? std::max<qint64>(0, bets.value(5).toLongLong()) : 0;
        // The totals and the list below pick their side by the same flag, so each total is the sum
        // of the bets listed under it.
        SideTotals& totals = onTai ? bigTotal : smallTotal;
        totals.won += won;
        totals.staked += stake;
        totals.back += refund;
        (onTai ? big : small)
            .append(QJsonObject{
                {QStringLiteral("time"),
                 QDateTime::fromMSecsSinceEpoch(bets.value(0).toLongLong()).toString(QStringLiteral("HH:mm:ss"))},
                {QStringLiteral("name"), bets.value(1).toString()},
                {QStringLiteral("win_amount"), won},
                {QStringLiteral("bet"), stake},
                {QStringLiteral("money_back"), refund}});
    }
    // The reply holds the whole match at once, hence one page of one. A neighbour id of 0 means
    // there is no match on that side.
    return {{QStringLiteral("match_id"), id},
            {QStringLiteral("date"), QDateTime::fromMSecsSinceEpoch(match.value(1).toLongLong())
                                         .toString(QStringLiteral("dd/MM/yyyy HH:mm"))},
            {QStringLiteral("point"), QStringLiteral("%1-%2-%3").arg(a).arg(b).arg(c)},
            {QStringLiteral("pre_match_id"), neighbour(m_file, id, true)},
            {QStringLiteral("next_match_id"), neighbour(m_file, id, false)},
            {QStringLiteral("total_page"), 1},
            {QStringLiteral("page"), 1},
            {QStringLiteral("result"), taiWon ? QStringLiteral("Tai") : QStringLiteral("Xiu")},
            {QStringLiteral("total_big"), bigTotal.json()},
            {QStringLiteral("total_small"), smallTotal.json()},
            {QStringLiteral("big"), big},
            {QStringLiteral("small"), small}};
}

// Folds the results of lastResults into runs, starting a new run when the side changes. Points 12,
// 14, 8, 11 give Tai [12, 14], Xiu [8], Tai [11], with totals of 3 and 1.
QJsonObject TaiXiuRecords::trend(qsizetype count) const
{
    const QJsonArray results = lastResults(count);
    QJsonArray runs;
    QJsonArray current;
    // This starting side never reaches the board: a run is written only once it holds a point, and
    // by then the side has been set from a result.
    bool currentTai = false;
    qint32 tai = 0, xiu = 0;
    const auto close = [&] {
        if (!current.isEmpty())
            runs.append(QJsonObject{{currentTai ? QStringLiteral("Tai") : QStringLiteral("Xiu"), current}});
        current = {};
    };
    for (const QJsonValue& result : results) {
        const qint32 point = result[QLatin1String("point")].toInt();
        const bool isTai = point > 10;
        (isTai ? tai : xiu) += 1;
        // The finished run must be closed before currentTai changes, because close labels it with
        // that flag.
        if (isTai != currentTai)
            close();
        currentTai = isTai;
        current.append(point);
    }
    // No change of side follows the last run, so it is closed here; without this it would be
    // missing from the list. With no results nothing is added.
    close();
    return {{QStringLiteral("list"), runs}, {QStringLiteral("totalTai"), tai}, {QStringLiteral("totalXiu"), xiu}};
}

// The range is half open and tests the match's time, not the bet's, so adjoining ranges count no
// match twice. Several bets of a player in one match become one row: changes of +500 and -200 give
// 300. Bets without a result are left out, and MAX picks one name if the bets carry different
// ones. A failed query gives an empty list.
QList<TaiXiuRecords::Played> TaiXiuRecords::played(qint64 from, qint64 to) const
{
    QSqlQuery query(m_file.database());
    query.prepare(QStringLiteral(
        "SELECT b.account_id, MAX(b.name), b.match_id, SUM(b.change) FROM taixiu_bets b"
        " JOIN taixiu_matches m ON m.id = b.match_id WHERE m.time >= ? AND m.time < ? AND b.change IS NOT NULL"
        " GROUP BY b.account_id, b.match_id ORDER BY b.account_id, b.match_id"));
    query.addBindValue(from);
    query.addBindValue(to);
    QList<Played> rows;
    if (m_file.exec(query))
        while (query.next())
            rows.append({query.value(0).toInt(), query.value(1).toString(), query.value(2).toLongLong(),
                         query.value(3).toLongLong()});
    return rows;
}
