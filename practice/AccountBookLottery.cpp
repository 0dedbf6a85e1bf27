/*
 * Stores lottery bets and draws and moves their money between a player's account and the house.
 * placeLotteryBet writes a bet with drawn = 0, waitingLotteryBets hands such bets out, and
 * drawLottery takes bets with their wins already filled in and marks them drawn. Both booking
 * methods open the transaction and let bookLottery write the ledger entries inside it, so a
 * failure at a later step undoes the earlier ones. auditLottery checks bets and ledger against
 * each other.
 */
#include "AccountBook.h"

#include <QSqlError>
#include <QSqlQuery>
#include <QVariant>

// A lottery bet is paid when it is placed and paid out at its draw, hours
// later. Its row and its stake are one transaction, the row's id its
// reference; a draw is one row, unique by its date, booked in the same
// transaction as every bet it draws and every win it pays. Each entry names
// the bet it belongs to, so the audit finds a stake or a pay without its bet.

namespace {
QString numbersText(const QList<qint32>& numbers)
{
    QStringList parts;
    for (const qint32 number : numbers)
        parts << QString::number(number);
    return parts.join(QLatin1Char(','));
}

// Reverses numbersText: "5,12,33" becomes 5, 12 and 33. Empty parts are skipped, so an empty text
// gives an empty list rather than one holding 0.
QList<qint32> numbersOf(const QString& text)
{
    QList<qint32> numbers;
    for (const QString& part : text.split(QLatin1Char(','), Qt::SkipEmptyParts))
        numbers << part.toInt();
    return numbers;
}

// betOf reads these by position, from 0 for id to 8 for placed_at, so a column added or moved here
// must be added or moved there as well.
constexpr auto betColumns = "id, account_id, kind, numbers, value, draw_date, drawn, win, placed_at";

AccountBook::LotteryBet betOf(const QSqlQuery& query)
{
    AccountBook::LotteryBet bet;
    bet.id = query.value(0).toLongLong();
    bet.accountId = query.value(1).toInt();
    bet.kind = query.value(2).toInt();
    bet.numbers = numbersOf(query.value(3).toString());
    bet.value = query.value(4).toLongLong();
    bet.drawDate = query.value(5).toString();
    bet.drawn = query.value(6).toInt() != 0;
    bet.win = query.value(7).toLongLong();
    bet.placedAt = QDateTime::fromString(query.value(8).toString(), Qt::ISODate);
    // SQLite's CURRENT_TIMESTAMP is UTC but carries no zone, so the text parses as local time.
    // Setting the spec keeps the clock reading and relabels it; converting with toUTC would shift
    // it by the local offset.
    bet.placedAt.setTimeSpec(Qt::UTC);
    return bet;
}
}  // namespace

QStringList AccountBook::lotterySchema()
{
    return {QStringLiteral("CREATE TABLE IF NOT EXISTS lottery_bets ("
                           " id INTEGER PRIMARY KEY AUTOINCREMENT, account_id INTEGER NOT NULL REFERENCES accounts(id),"
                           " kind INTEGER NOT NULL, numbers TEXT NOT NULL, value INTEGER NOT NULL CHECK (value > 0),"
                           " draw_date TEXT NOT NULL, drawn INTEGER NOT NULL DEFAULT 0,"
                           " win INTEGER NOT NULL DEFAULT 0 CHECK (win >= 0),"
                           " placed_at TEXT NOT NULL DEFAULT CURRENT_TIMESTAMP)"),
            QStringLiteral("CREATE TABLE IF NOT EXISTS lottery_draws ("
                           " id INTEGER PRIMARY KEY AUTOINCREMENT, date TEXT NOT NULL UNIQUE, prizes TEXT NOT NULL,"
                           " drawn_at TEXT NOT NULL DEFAULT CURRENT_TIMESTAMP)")};
}

// Books change on the account and its opposite on the house, so the pair sums to zero: a stake of
// 100 gives -100 and +100, a win of 250 gives +250 and -250. It opens no transaction of its own;
// the caller must have one open and roll it back on nullopt, since the first entry may already be
// written. The total returned comes from the account's booking, not the house's.
std::optional<qint64> AccountBook::bookLottery(qint64 betId, qint32 accountId, qint64 change, qint32 type)
{
    QSqlQuery query(m_file.database());
    // Each entry is tagged with its bet as soon as the ledger has taken it.
    const auto tagged = [&]() {
        // last_insert_rowid() is the connection's latest insert, so this must run before anything
        // else inserts a row. The house's entry moves it on, which is why tagged runs once after
        // each booking.
        query.prepare(QStringLiteral("UPDATE ledger SET lottery_bet_id = ? WHERE id = last_insert_rowid()"));
        query.addBindValue(betId);
        if (query.exec() && query.numRowsAffected() == 1)
            return true;
        m_file.setError(query.lastError().text());
        return false;
    };
    const std::optional<qint64> total = bookOne({accountId, change}, type, lotteryLobby);
    if (!total || !tagged() || !bookOne({house, -change, false}, type, lotteryLobby) || !tagged())
        return std::nullopt;
    return total;
}

std::optional<qint64> AccountBook::placeLotteryBet(LotteryBet& bet)
{
    if (!m_file.isOpen() || bet.value <= 0 || bet.value > cap || bet.numbers.isEmpty())
        return std::nullopt;
    QSqlDatabase database = m_file.database();
    if (!database.transaction()) {
        m_file.setError(database.lastError().text());
        return std::nullopt;
    }
    // An empty reason leaves the file's error as the failed booking left it, instead of blanking
    // it.
    const auto refused = [&](const QString& why) -> std::optional<qint64> {
        if (!why.isEmpty())
            m_file.setError(why);
        database.rollback();
        return std::nullopt;
    };
    QSqlQuery query(database);
    query.prepare(QStringLiteral("INSERT INTO lottery_bets (account_id, kind, numbers, value, draw_date) VALUES (?, ?, ?, ?, ?)"));
    query.addBindValue(bet.accountId);
    query.addBindValue(bet.kind);
    query.addBindValue(numbersText(bet.numbers));
    query.addBindValue(bet.value);
    query.addBindValue(bet.drawDate);
    if (!query.exec())
        return refused(query.lastError().text());
    const qint64 id = query.lastInsertId().toLongLong();
    const std::optional<qint64> total = bookLottery(id, bet.accountId, -bet.value, lotteryStake);
    if (!total)
        return refused({});
    if (!database.commit())
        return refused(database.lastError().text());
    // The caller's bet changes only after the commit, so a refused bet keeps the fields it came
    // with. placedAt is not filled in here, as the database sets that column itself.
    bet.id = id;
    bet.drawn = false;
    bet.win = 0;
    return total;
}

QList<AccountBook::LotteryBet> AccountBook::waitingLotteryBets() const
{
    QList<LotteryBet> bets;
    QSqlQuery query(m_file.database());
    query.setForwardOnly(true);
    if (!query.exec(QStringLiteral("SELECT %1 FROM lottery_bets WHERE drawn = 0 ORDER BY id").arg(QLatin1String(betColumns))))
        return bets;
    while (query.next())
        bets << betOf(query);
    return bets;
}

// Newest first, drawn or not. SQLite takes a negative limit as no limit.
QList<AccountBook::LotteryBet> AccountBook::lotteryBetsOf(qint32 accountId, int limit) const
{
    QList<LotteryBet> bets;
    QSqlQuery query(m_file.database());
    query.setForwardOnly(true);
    query.prepare(QStringLiteral("SELECT %1 FROM lottery_bets WHERE account_id = ? ORDER BY id DESC LIMIT ?")
                      .arg(QLatin1String(betColumns)));
    query.addBindValue(accountId);
    query.addBindValue(limit);
    if (!query.exec())
        return bets;
    while (query.next())
        bets << betOf(query);
    return bets;
}

// Each bet must carry its win already; its numbers are not compared with the prizes here. One bad
// bet refuses the whole draw, including its row and the pays booked before it. An empty list is
// still a success, meaning that no bet won, while nullopt means that nothing was booked.
std::optional<QList<AccountBook::LotteryPaid>> AccountBook::drawLottery(const LotteryDraw& draw,
                                                                        const QList<LotteryBet>& bets)
{
    if (!m_file.isOpen() || draw.date.isEmpty())
        return std::nullopt;
    QSqlDatabase database = m_file.database();
    if (!database.transaction()) {
        m_file.setError(database.lastError().text());
        return std::nullopt;
    }
    const auto refused = [&](const QString& why) -> std::optional<QList<LotteryPaid>> {
        if (!why.isEmpty())
            m_file.setError(why);
        database.rollback();
        return std::nullopt;
    };
    QSqlQuery query(database);
    // OR IGNORE turns a date that is already there into zero affected rows instead of an SQL
    // error, which lets the check below report it in its own words.
    query.prepare(QStringLiteral("INSERT OR IGNORE INTO lottery_draws (date, prizes) VALUES (?, ?)"));
    query.addBindValue(draw.date);
    query.addBindValue(draw.prizes.join(QLatin1Char(',')));
    if (!query.exec())
        return refused(query.lastError().text());
    if (query.numRowsAffected() != 1)
        return refused(QStringLiteral("the draw of %1 is made already").arg(draw.date));
    QList<LotteryPaid> paid;
    for (const LotteryBet& bet : bets) {
        if (bet.win < 0 || bet.win > cap)
            return refused(QStringLiteral("bet %1 cannot win %2").arg(bet.id).arg(bet.win));
        // The bet takes the date of the draw that drew it, replacing the one it was placed for.
        // The drawn = 0 condition stops a second pay: a bet drawn earlier, or listed twice in
        // bets, changes no row and the draw is refused.
        query.prepare(QStringLiteral("UPDATE lottery_bets SET drawn = 1, draw_date = ?, win = ? WHERE id = ? AND drawn = 0"));
        query.addBindValue(draw.date);
        query.addBindValue(bet.win);
        query.addBindValue(bet.id);
        if (!query.exec())
            return refused(query.lastError().text());
        if (query.numRowsAffected() != 1)
            return refused(QStringLiteral("bet %1 is not waiting for a draw").arg(bet.id));
        // A losing bet is marked drawn but gets no pay entry; auditLottery expects only its two
        // stake entries.
        if (bet.win == 0)
            continue;
        const std::optional<qint64> total = bookLottery(bet.id, bet.accountId, bet.win, lotteryPay);
        if (!total)
            return refused({});
        paid << LotteryPaid{bet.id, bet.accountId, bet.win, *total};
    }
    if (!database.commit())
        return refused(database.lastError().text());
    return paid;
}

QList<AccountBook::LotteryDraw> AccountBook::lotteryDraws(int limit) const
{
    QList<LotteryDraw> draws;
    QSqlQuery query(m_file.database());
    query.setForwardOnly(true);
    query.prepare(QStringLiteral("SELECT date, prizes FROM lottery_draws ORDER BY id DESC LIMIT ?"));
    query.addBindValue(limit);
    if (!query.exec())
        return draws;
    while (query.next())
        draws << LotteryDraw{query.value(0).toString(), query.value(1).toString().split(QLatin1Char(','), Qt::SkipEmptyParts)};
    return draws;
}

QString AccountBook::auditLottery() const
{
    QSqlQuery query(m_file.database());
    query.setForwardOnly(true);
    // Each bet: one stake of its value from its account, and one pay of its win once drawn with one.
    if (!query.exec(QStringLiteral(
            "SELECT b.id, b.value, b.win, b.drawn,"
            " (SELECT COUNT(*) FROM ledger l WHERE l.lottery_bet_id = b.id AND l.type = 105 AND l.account_id = b.account_id"
            "  AND l.change = -b.value),"
            " (SELECT COUNT(*) FROM ledger l WHERE l.lottery_bet_id = b.id AND l.type = 106 AND l.account_id = b.account_id"
            "  AND l.change = b.win),"
            " (SELECT COUNT(*) FROM ledger l WHERE l.lottery_bet_id = b.id)"
            " FROM lottery_bets b ORDER BY b.id")))
        return query.lastError().text();
    static_assert(lotteryStake == 105 && lotteryPay == 106, "the audit's query names the causes by number");
    qint64 entries = 0;
    while (query.next()) {
        const qint64 bet = query.value(0).toLongLong();
        // A bet of 100 that won 250 needs four entries, -100 and +100 for the stake, +250 and -250
        // for the pay; a waiting or losing bet needs two.
        const bool pays = query.value(3).toInt() != 0 && query.value(2).toLongLong() > 0;
        if (query.value(4).toInt() != 1)
            return QStringLiteral("lottery bet %1 has no single stake of its value").arg(bet);
        if (query.value(5).toInt() != (pays ? 1 : 0))
            return QStringLiteral("lottery bet %1 is not paid its win once").arg(bet);
        // Each of the player's entries stands beside the house's.
        if (query.value(6).toInt() != (pays ? 4 : 2))
            return QStringLiteral("lottery bet %1 has entries of another").arg(bet);
        entries += query.value(6).toLongLong();
    }
    // The counts summed per bet are held against all lottery entries in the ledger. An entry
    // tagged with a bet that has no row was counted under no bet, so this total comes out higher.
    if (!query.exec(QStringLiteral("SELECT COUNT(*) FROM ledger WHERE type IN (105, 106) OR lottery_bet_id <> 0")) || !query.next())
        return query.lastError().text();
    if (query.value(0).toLongLong() != entries)
        return QStringLiteral("a lottery entry belongs to no bet");
    return {};
}
