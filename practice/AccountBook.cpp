/*
 * Keeps accounts, their balances and a ledger of changes in one SQLite file. A balance moves
 * through bookOne, which checks the new total and writes it beside its ledger row, inside a
 * transaction that book, settle or movePotStake has opened and then commits or rolls back. Matches
 * and pot stakes both go through settleWithin, which insists that seats, fee and held money sum to
 * zero. What an account has at a table is summed from the ledger, not stored. Passwords are kept
 * as salted hashes with their own iteration count, which authenticate repeats to check a login.
 */
#include "AccountBook.h"

#include "SameBytes.h"

#include <QRandomGenerator>
#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <QVariant>
#include <algorithm>
#include <utility>
#include <openssl/evp.h>

namespace {
// Sizes both the key buffer and the length asked of PBKDF2, so they must stay one constant. Stored
// hashes were made at this length, and a login compares against them.
constexpr int hashBytes = 32;
// Must stay a multiple of four, because freshSalt fills the salt as 32-bit words: 16 / 4 gives
// four words, while 18 would leave two bytes unset.
constexpr int saltBytes = 16;
/// The count of the hashes made before the count became a setting.
constexpr int earlierIterations = 20000;

/// PBKDF2-HMAC-SHA256 through libcrypto, six times as fast as Qt's digestor for the same bytes, so a
/// login at today's count answers well within the client's time-out.
QByteArray hashOf(const QString& password, const QByteArray& salt, int iterations)
{
    const QByteArray secret = password.toUtf8();
    // Left unset because a successful derivation writes all 32 bytes; after a failed one the
    // buffer is dropped.
    QByteArray key(hashBytes, Qt::Uninitialized);
    const bool made = PKCS5_PBKDF2_HMAC(secret.constData(), static_cast<int>(secret.size()),
                                        reinterpret_cast<const unsigned char*>(salt.constData()),
                                        static_cast<int>(salt.size()), iterations, EVP_sha256(), hashBytes,
                                        reinterpret_cast<unsigned char*>(key.data())) == 1;
    // An empty array stands for a failed derivation, and authenticate refuses it before comparing.
    return made ? key : QByteArray();
}

// Called for each password that is set, so two accounts with the same password still store
// different hashes.
QByteArray freshSalt()
{
    QByteArray salt(saltBytes, Qt::Uninitialized);
    QRandomGenerator::system()->fillRange(reinterpret_cast<quint32*>(salt.data()), saltBytes / 4);
    return salt;
}

/// A trigger that aborts a write of a balance that is not a whole number from 0 to the cap.
QString wholeGold(const QString& event)
{
    // Takes the first word of the event: "UPDATE OF gold" gives whole_gold_update and "INSERT"
    // gives whole_gold_insert. The names must differ, or IF NOT EXISTS would silently skip the
    // second trigger.
    QString name = event.section(' ', 0, 0).toLower();
    // The type test is needed because an SQLite INTEGER column still stores 1.5 as a real, which
    // would pass the range test. The cap becomes part of the trigger's text, and IF NOT EXISTS
    // leaves a trigger already in the file as it was.
    return QStringLiteral("CREATE TRIGGER IF NOT EXISTS whole_gold_%1 BEFORE %2 ON accounts"
                          " WHEN typeof(NEW.gold) <> 'integer' OR NEW.gold < 0 OR NEW.gold > %3"
                          " BEGIN SELECT RAISE(ABORT, 'a balance is a whole number from 0 to the cap'); END")
        .arg(name, event)
        .arg(AccountBook::cap);
}

}  // namespace

// What a login is checked against, kept apart from Account so that find hands out neither salt nor
// hash.
struct AccountBook::Secret {
    QByteArray salt;
    QByteArray hash;
    // The count the stored hash was made with; a value not above 0 makes authenticate use the
    // current setting.
    int iterations = 0;
};

// Hands m_file the tables and triggers, then the columns added later. Tables stand before the
// statements that use them: the ledger's opening INSERT needs both accounts and ledger. That
// INSERT skips accounts that already have an entry, so repeating it doubles nothing; an account
// with 500 gold and no entry gets one of +500. The added NOT NULL columns carry a default because
// SQLite needs one to extend a table with rows, and on_book defaults to 1 so older entries count
// in ledgerTotal. The iteration count is raised to at least 1, as PBKDF2 needs.
AccountBook::AccountBook(const QString& path, int hashIterations)
    : m_file(path, QStringLiteral("accounts"),
             QStringList{QStringLiteral("CREATE TABLE IF NOT EXISTS accounts ("
                              " id INTEGER PRIMARY KEY AUTOINCREMENT,"
                              " username TEXT NOT NULL UNIQUE COLLATE NOCASE,"
                              " salt BLOB NOT NULL, hash BLOB NOT NULL,"
                              " display_name TEXT NOT NULL, gold INTEGER NOT NULL, koin INTEGER NOT NULL)"),
              QStringLiteral("CREATE TABLE IF NOT EXISTS ledger ("
                              " id INTEGER PRIMARY KEY AUTOINCREMENT,"
                              " account_id INTEGER NOT NULL REFERENCES accounts(id),"
                              " change INTEGER NOT NULL, type INTEGER NOT NULL, lobby_id INTEGER NOT NULL DEFAULT 0,"
                              " booked_at TEXT NOT NULL DEFAULT CURRENT_TIMESTAMP)"),
              QStringLiteral("CREATE TABLE IF NOT EXISTS settlements ("
                              " id INTEGER PRIMARY KEY AUTOINCREMENT, lobby_id INTEGER NOT NULL, table_id INTEGER NOT NULL,"
                              " bet INTEGER NOT NULL, fee INTEGER NOT NULL,"
                              " booked_at TEXT NOT NULL DEFAULT CURRENT_TIMESTAMP)"),
              // A book kept before the ledger opens each account with the balance it had.
              QStringLiteral("INSERT INTO ledger (account_id, change, type)"
                              " SELECT id, gold, 0 FROM accounts WHERE id NOT IN (SELECT account_id FROM ledger)"),
              QStringLiteral("CREATE TABLE IF NOT EXISTS pots ("
                              " id INTEGER PRIMARY KEY AUTOINCREMENT, lobby_id INTEGER NOT NULL, table_id INTEGER NOT NULL,"
                              " bet INTEGER NOT NULL, closed INTEGER NOT NULL DEFAULT 0,"
                              " opened_at TEXT NOT NULL DEFAULT CURRENT_TIMESTAMP)"),
              // The file refuses a balance that is not a whole number in range, books made before these included.
              wholeGold(QStringLiteral("INSERT")), wholeGold(QStringLiteral("UPDATE OF gold")),
              QStringLiteral("CREATE TRIGGER IF NOT EXISTS whole_change BEFORE INSERT ON ledger"
                              " WHEN typeof(NEW.change) <> 'integer'"
                              " BEGIN SELECT RAISE(ABORT, 'a change is a whole number'); END")}
                 + paymentsSchema() + movesSchema() + agencySchema() + wheelSchema() + lotterySchema() + jackpotSchema(),
             // Each hash keeps the count it was made with, so a new count leaves old passwords working.
             {{QStringLiteral("accounts"), QStringLiteral("iterations"),
               QStringLiteral("INTEGER NOT NULL DEFAULT %1").arg(earlierIterations)},
              // Which settlement an entry belongs to, 0 for none; and whether its account's balance is the book's.
              {QStringLiteral("ledger"), QStringLiteral("settlement_id"), QStringLiteral("INTEGER NOT NULL DEFAULT 0")},
              {QStringLiteral("ledger"), QStringLiteral("on_book"), QStringLiteral("INTEGER NOT NULL DEFAULT 1")},
              // A settled seat's winnings before the fee (none where the book kept no gains); the pot an entry is about.
              {QStringLiteral("ledger"), QStringLiteral("gain"), QStringLiteral("INTEGER")},
              {QStringLiteral("ledger"), QStringLiteral("pot_id"), QStringLiteral("INTEGER NOT NULL DEFAULT 0")},
              // The payment an entry credits, 0 for none.
              {QStringLiteral("ledger"), QStringLiteral("payment_id"), QStringLiteral("INTEGER NOT NULL DEFAULT 0")},
              // The move between balance and safe, or transfer, an entry belongs to, 0 for none; what a safe holds.
              {QStringLiteral("ledger"), QStringLiteral("move_id"), QStringLiteral("INTEGER NOT NULL DEFAULT 0")},
              {QStringLiteral("accounts"), QStringLiteral("safe"), QStringLiteral("INTEGER NOT NULL DEFAULT 0")},
              // The lottery bet an entry stakes or pays, 0 for none.
              {QStringLiteral("ledger"), QStringLiteral("lottery_bet_id"), QStringLiteral("INTEGER NOT NULL DEFAULT 0")},
              // 1 where the house's fee rule holds, 0 where none is taken; none for a settlement booked before.
              {QStringLiteral("settlements"), QStringLiteral("fee_rule"), QStringLiteral("INTEGER")},
              // What a payment's history shows of what paid; the vouchers an account holds.
              {QStringLiteral("payments"), QStringLiteral("shown"), QStringLiteral("TEXT")},
              {QStringLiteral("accounts"), QStringLiteral("vouchers"), QStringLiteral("INTEGER NOT NULL DEFAULT 0")}}),
      m_hashIterations(std::max(1, hashIterations))
{
}

// Inserts the account with a balance of 0 and then books its starting gold, so that the ledger
// explains the whole balance. With 1000 gold the row first holds 0, and an opening entry of +1000
// brings it to 1000.
std::optional<AccountBook::Account> AccountBook::create(const QString& username, const QString& password,
                                                        const QString& displayName, qint64 gold)
{
    // The trim serves the test alone: a name of nothing but spaces is refused, and another is
    // stored just as given. These refusals set no error text.
    if (!m_file.isOpen() || username.trimmed().isEmpty() || password.isEmpty())
        return std::nullopt;
    const QByteArray salt = freshSalt();
    QSqlQuery query(m_file.database());
    // An id asked for goes to this account alone, and only while no account has it.
    const qint32 id = std::exchange(m_nextId, 0);
    query.prepare(QStringLiteral("INSERT INTO accounts (id, username, salt, hash, iterations, display_name, gold, koin)"
                              " VALUES (?, ?, ?, ?, ?, ?, ?, 0)"));
    // A null id lets SQLite number the row itself; a 0 would be stored as the id 0.
    query.addBindValue(id > 0 ? QVariant(id) : QVariant(QMetaType(QMetaType::Int)));
    query.addBindValue(username);
    query.addBindValue(salt);
    query.addBindValue(hashOf(password, salt, m_hashIterations));
    query.addBindValue(m_hashIterations);
    query.addBindValue(displayName.isEmpty() ? username : displayName);
    // Not the gold asked for: writing that here would give a balance with no ledger entry behind
    // it.
    query.addBindValue(0);
    // A name already taken, also in other ASCII letter case, or an id in use fails here on the
    // table's own constraints.
    if (!query.exec()) {
        m_file.setError(query.lastError().text());
        return std::nullopt;
    }
    const std::optional<Account> made = find(username);
    // A start of 0 needs no entry. A negative one is refused by bookOne, as the total would fall
    // below 0.
    if (made && gold != 0 && !book(made->id, gold, opening))
        return std::nullopt;
    // Read again because the earlier copy was taken before the opening entry and still shows 0
    // gold.
    return find(username);
}

// Wraps the change in a list of one, so a single booking has the same checks and transaction. A
// successful list booking returns one total per entry, so there is a first one to take.
std::optional<qint64> AccountBook::book(qint32 accountId, qint64 change, qint32 type, qint32 lobbyId)
{
    const std::optional<QList<qint64>> totals = book(QList<Entry>{{accountId, change}}, type, lobbyId);
    return totals ? std::optional<qint64>(totals->first()) : std::nullopt;
}

// Books all entries or none. If A gives 50 and B, already at the cap, cannot take them, the
// rollback restores A's 50. Entries run in order and see each other's effect: on a balance of 100,
// changes of -60 and +20 to one account return 40 and 60.
std::optional<QList<qint64>> AccountBook::book(const QList<Entry>& entries, qint32 type, qint32 lobbyId)
{
    if (!m_file.isOpen())
        return std::nullopt;
    QSqlDatabase database = m_file.database();
    if (!database.transaction()) {
        m_file.setError(database.lastError().text());
        return std::nullopt;
    }
    QList<qint64> totals;
    for (const Entry& entry : entries) {
        const std::optional<qint64> total = bookOne(entry, type, lobbyId);
        if (!total) {
            // The reason was already set by bookOne; what remains is to undo the entries before
            // this one.
            database.rollback();
            return std::nullopt;
        }
        totals.append(*total);
    }
    if (!database.commit()) {
        m_file.setError(database.lastError().text());
        // SQLite can keep a transaction open when its commit fails, for instance on a busy file,
        // and the next one could not begin. The error text is read before the rollback can replace
        // it.
        database.rollback();
        return std::nullopt;
    }
    return totals;
}

// Writes one entry and returns the account's new balance. It opens no transaction, so the caller
// must have one open: the balance and the ledger row are two statements that have to stand or fall
// together. An entry off the book touches no balance, needs no account row here and returns 0.
std::optional<qint64> AccountBook::bookOne(const Entry& entry, qint32 type, qint32 lobbyId, qint64 settlementId,
                                           qint64 potId, std::optional<qint64> gain)
{
    QSqlQuery query(m_file.database());
    // Two ways to give up: fail passes on the database's error, refuse states a broken rule.
    // Neither rolls back, which is left to the caller.
    const auto fail = [&]() -> std::optional<qint64> {
        m_file.setError(query.lastError().text());
        return std::nullopt;
    };
    const auto refuse = [&](const QString& why) -> std::optional<qint64> {
        m_file.setError(why);
        return std::nullopt;
    };
    qint64 total = 0;
    if (entry.onBook) {
        // The stored type is fetched too, since converting the value to an integer below would
        // hide a balance held as text or as a fraction.
        query.prepare(QStringLiteral("SELECT gold, typeof(gold) FROM accounts WHERE id = ?"));
        query.addBindValue(entry.accountId);
        if (!query.exec())
            return fail();
        if (!query.next())
            return refuse(QStringLiteral("no account %1").arg(entry.accountId));
        if (query.value(1).toString() != QLatin1String("integer"))
            return refuse(QStringLiteral("account %1 holds no whole balance").arg(entry.accountId));
        const qint64 gold = query.value(0).toLongLong();
        // Overflow is tested first because a wrapped total could land back inside the range. A
        // balance of 100 with a change of -150 gives -50 and is refused; -100 gives 0 and passes.
        if (__builtin_add_overflow(gold, entry.change, &total) || total < 0 || total > cap)
            return refuse(QStringLiteral("account %1 cannot take %2 on %3").arg(entry.accountId).arg(entry.change).arg(gold));
        query.prepare(QStringLiteral("UPDATE accounts SET gold = ? WHERE id = ?"));
        query.addBindValue(total);
        query.addBindValue(entry.accountId);
        if (!query.exec())
            return fail();
    }
    query.prepare(QStringLiteral("INSERT INTO ledger (account_id, change, type, lobby_id, settlement_id, on_book, pot_id, gain)"
                                 " VALUES (?, ?, ?, ?, ?, ?, ?, ?)"));
    query.addBindValue(entry.accountId);
    query.addBindValue(entry.change);
    query.addBindValue(type);
    query.addBindValue(lobbyId);
    query.addBindValue(settlementId);
    query.addBindValue(entry.onBook ? 1 : 0);
    query.addBindValue(potId);
    // No gain is stored as NULL, so it stays distinct from a known gain of 0.
    query.addBindValue(gain ? QVariant(*gain) : QVariant(QMetaType(QMetaType::LongLong)));
    if (!query.exec())
        return fail();
    return total;
}

// Books a finished match in a transaction of its own and returns the seats' new balances in seat
// order.
std::optional<QList<qint64>> AccountBook::settle(const Settlement& settlement)
{
    if (!m_file.isOpen())
        return std::nullopt;
    QSqlDatabase database = m_file.database();
    if (!database.transaction()) {
        m_file.setError(database.lastError().text());
        return std::nullopt;
    }
    std::optional<QList<qint64>> totals = settleWithin(settlement, matchSettled);
    if (totals && !database.commit()) {
        m_file.setError(database.lastError().text());
        totals.reset();
    }
    // A failed commit has cleared the totals, so it is rolled back here as well. The settled
    // callback runs after the commit, so it does not hear of a settlement that was undone.
    if (!totals)
        database.rollback();
    else if (settled)
        settled(settlement);
    return totals;
}

// Does the work shared by settle and movePotStake, whose open transaction it relies on. On refusal
// it returns with its rows still written, and the caller must roll back.
std::optional<QList<qint64>> AccountBook::settleWithin(const Settlement& settlement, qint32 seatType)
{
    // Fee, held money and seat changes must cancel out, so no gold appears or vanishes. A loser at
    // -100, a winner at +90 and a fee of 10 sum to 0. Once an addition overflows, the rest are
    // skipped and the settlement is refused.
    qint64 sum = settlement.fee;
    bool wraps = settlement.held && __builtin_add_overflow(sum, settlement.held->change, &sum);
    for (const Entry& seat : settlement.seats)
        wraps = wraps || __builtin_add_overflow(sum, seat.change, &sum);
    if (wraps || sum != 0 || settlement.fee < 0) {
        m_file.setError(QStringLiteral("a settlement's changes and fee must sum to zero"));
        return std::nullopt;
    }
    QSqlQuery query(m_file.database());
    query.prepare(QStringLiteral("INSERT INTO settlements (lobby_id, table_id, bet, fee, fee_rule) VALUES (?, ?, ?, ?, ?)"));
    query.addBindValue(settlement.lobbyId);
    query.addBindValue(settlement.tableId);
    query.addBindValue(settlement.bet);
    query.addBindValue(settlement.fee);
    query.addBindValue(settlement.takesFee ? 1 : 0);
    if (!query.exec()) {
        m_file.setError(query.lastError().text());
        return std::nullopt;
    }
    // Must be read before any bookOne call: SQLite remembers the last inserted id per connection,
    // and the next ledger row would replace it.
    const qint64 number = query.lastInsertId().toLongLong();
    const qint64 pot = settlement.potId;
    QList<qint64> totals;
    // A stake's row names its pot, by which openPots finds the payers; the row of a settled match
    // carries 0 instead.
    for (const Entry& seat : settlement.seats) {
        const std::optional<qint64> total =
            bookOne(seat, seatType, settlement.lobbyId, number, seatType == potStake ? pot : 0, seat.gain);
        if (!total)
            return std::nullopt;
        totals.append(*total);
    }
    // Booked off the book even when the fee is 0, so the house needs no balance, and the
    // settlement's ledger rows sum to zero like its figures.
    if (!bookOne({house, settlement.fee, false}, matchFee, settlement.lobbyId, number))
        return std::nullopt;
    if (settlement.held) {
        qint64 left = 0;
        // Tested before the held row is written, while heldIn still gives the amount before this
        // change. A pot with 200 can give up 200 and leave 0, but -250 would leave -50 and is
        // refused. Without a pot there is nothing to test against.
        if (pot != 0 && (__builtin_add_overflow(heldIn(pot), settlement.held->change, &left) || left < 0)) {
            m_file.setError(QStringLiteral("pot %1 holds less than that").arg(pot));
            return std::nullopt;
        }
        if (!bookOne({settlement.held->accountId, settlement.held->change, false}, heldForTable, settlement.lobbyId,
                     number, pot))
            return std::nullopt;
    }
    if (pot != 0 && settlement.closesPot) {
        // Comes after the held row, so heldIn counts this settlement too. A pot of 200 that gave
        // up 150 still holds 50, and closing it is refused; the caller's rollback then clears the
        // flag.
        query.prepare(QStringLiteral("UPDATE pots SET closed = 1 WHERE id = ?"));
        query.addBindValue(pot);
        if (!query.exec() || heldIn(pot) != 0) {
            m_file.setError(QStringLiteral("pot %1 closes holding money").arg(pot));
            return std::nullopt;
        }
    }
    return totals;
}

// Records an empty pot and returns its id; no gold moves until a stake does. Failure gives 0,
// which settlements and ledger rows use for no pot, and which SQLite's own numbering, starting at
// 1, does not hand out here.
qint64 AccountBook::openPot(qint32 lobbyId, qint32 tableId, qint64 bet)
{
    if (!m_file.isOpen())
        return 0;
    QSqlQuery query(m_file.database());
    query.prepare(QStringLiteral("INSERT INTO pots (lobby_id, table_id, bet) VALUES (?, ?, ?)"));
    query.addBindValue(lobbyId);
    query.addBindValue(tableId);
    query.addBindValue(bet);
    if (!query.exec()) {
        m_file.setError(query.lastError().text());
        return 0;
    }
    return query.lastInsertId().toLongLong();
}

// Takes the stake as a positive amount, though it lowers the payer's balance; movePotStake turns
// the sign.
std::optional<qint64> AccountBook::stakeIntoPot(qint64 potId, const Entry& payer, const Alongside& alongside)
{
    if (payer.change <= 0)
        return std::nullopt;
    return movePotStake(potId, payer.accountId, payer.change, payer.onBook, alongside);
}

// The amount is positive here too and is negated for the pot, so a return is a stake run
// backwards.
std::optional<qint64> AccountBook::returnFromPot(qint64 potId, const Entry& payee, const Alongside& alongside)
{
    if (payee.change <= 0)
        return std::nullopt;
    return movePotStake(potId, payee.accountId, -payee.change, payee.onBook, alongside);
}

// Counts the change from the pot's side: +100 takes 100 from the account into the pot, -100 gives
// it back. The result is the account's new balance, or 0 for one off the book.
std::optional<qint64> AccountBook::movePotStake(qint64 potId, qint32 accountId, qint64 change, bool onBook,
                                                const Alongside& alongside)
{
    if (!m_file.isOpen())
        return std::nullopt;
    QSqlDatabase database = m_file.database();
    QSqlQuery query(database);
    // Lobby and table come from the pot's own row, so a booking cannot disagree with its pot, and
    // a closed pot takes no more moves.
    query.prepare(QStringLiteral("SELECT lobby_id, table_id FROM pots WHERE id = ? AND closed = 0"));
    query.addBindValue(potId);
    if (!query.exec() || !query.next()) {
        m_file.setError(QStringLiteral("no open pot %1").arg(potId));
        return std::nullopt;
    }
    const qint32 lobbyId = query.value(0).toInt(), tableId = query.value(1).toInt();
    if (!database.transaction()) {
        m_file.setError(database.lastError().text());
        return std::nullopt;
    }
    // One seat against the pot's account, with no fee: a stake of 100 becomes -100 and +100, which
    // meets the zero-sum rule. The bet is the amount without its sign.
    Settlement stake{lobbyId, tableId, change < 0 ? -change : change, {{accountId, -change, onBook}}, 0,
                     Entry{potAccount(potId), change, false}};
    stake.takesFee = false;
    stake.potId = potId;
    // The game's record first: one it kept before stops the booking here.
    if (alongside && !alongside(database)) {
        // A reason already set is kept in favour of this general one.
        if (m_file.error().isEmpty())
            m_file.setError(QStringLiteral("the booking's own record was refused"));
        database.rollback();
        return std::nullopt;
    }
    // Booking as potStake puts the pot's id on the account's row and keeps the stake out of
    // matchesIn.
    std::optional<QList<qint64>> totals = settleWithin(stake, potStake);
    if (totals && !database.commit()) {
        m_file.setError(database.lastError().text());
        totals.reset();
    }
    if (!totals) {
        database.rollback();
        return std::nullopt;
    }
    return totals->first();
}

// Lists the open pots, oldest first, with what they hold and who paid in. A closed file or a
// failed query gives an empty list.
QList<AccountBook::Pot> AccountBook::openPots() const
{
    QList<Pot> pots;
    if (!m_file.isOpen())
        return pots;
    QSqlQuery query(m_file.database());
    if (!query.exec(QStringLiteral("SELECT id, lobby_id, table_id, bet FROM pots WHERE closed = 0 ORDER BY id")))
        return pots;
    // Gathers all the pots before looking into them, because the loop below prepares the same
    // query anew and would lose the unread rows.
    while (query.next())
        pots.append({query.value(0).toLongLong(), query.value(1).toInt(), query.value(2).toInt(),
                     query.value(3).toLongLong(), 0, {}});
    for (Pot& pot : pots) {
        pot.held = heldIn(pot.id);
        // Stakes are negative in the ledger, so the sum is negated: 100 paid and 30 returned shows
        // 70. One account's entries on and off the book stay separate, and payers come in the
        // order of their first entry.
        query.prepare(QStringLiteral("SELECT account_id, on_book, -SUM(change) FROM ledger WHERE type = ? AND pot_id = ?"
                                     " GROUP BY account_id, on_book ORDER BY MIN(id)"));
        query.addBindValue(potStake);
        query.addBindValue(pot.id);
        if (query.exec())
            while (query.next())
                pot.payers.append({query.value(0).toInt(), query.value(2).toLongLong(), query.value(1).toInt() == 1});
    }
    return pots;
}

// Sums the held rows booked to this account, which no balance column shows. COALESCE turns the
// NULL of an empty sum into 0; a failed query also gives 0.
qint64 AccountBook::heldFor(qint32 accountId) const
{
    QSqlQuery query(m_file.database());
    query.prepare(QStringLiteral("SELECT COALESCE(SUM(change), 0) FROM ledger WHERE account_id = ? AND type = ?"));
    query.addBindValue(accountId);
    query.addBindValue(heldForTable);
    return query.exec() && query.next() ? query.value(0).toLongLong() : 0;
}

// Adds up the entries that moved the balance: an opening of 1000, then -100 and +190, gives 1090.
// Off-book rows are left out because bookOne changes no balance for them.
qint64 AccountBook::ledgerTotal(qint32 accountId) const
{
    QSqlQuery query(m_file.database());
    query.prepare(QStringLiteral("SELECT COALESCE(SUM(change), 0) FROM ledger WHERE account_id = ? AND on_book = 1"));
    query.addBindValue(accountId);
    return query.exec() && query.next() ? query.value(0).toLongLong() : 0;
}

// Counts settled seats, not money, so a match that ended at a change of 0 still counts.
qint64 AccountBook::matchesIn(qint32 accountId, qint32 lobbyId) const
{
    QSqlQuery query(m_file.database());
    query.prepare(
        QStringLiteral("SELECT COUNT(*) FROM ledger WHERE account_id = ? AND lobby_id = ? AND type = ? AND on_book = 1"));
    query.addBindValue(accountId);
    query.addBindValue(lobbyId);
    query.addBindValue(matchSettled);
    return query.exec() && query.next() ? query.value(0).toLongLong() : 0;
}

// The column's NOCASE collation also governs this comparison: "anna" finds "Anna" and returns the
// stored spelling. It folds ASCII letters only. An unknown name and a failed query both give
// nothing.
std::optional<AccountBook::Account> AccountBook::find(const QString& username) const
{
    if (!m_file.isOpen())
        return std::nullopt;
    QSqlQuery query(m_file.database());
    query.prepare(QStringLiteral("SELECT id, username, display_name, gold, koin FROM accounts WHERE username = ?"));
    query.addBindValue(username);
    if (!query.exec() || !query.next())
        return std::nullopt;
    return Account{query.value(0).toInt(), query.value(1).toString(), query.value(2).toString(),
                   query.value(3).toLongLong(), query.value(4).toLongLong()};
}

// Does not check that the file is open; authenticate does so before calling.
std::optional<AccountBook::Secret> AccountBook::secretOf(const QString& username) const
{
    QSqlQuery query(m_file.database());
    query.prepare(QStringLiteral("SELECT salt, hash, iterations FROM accounts WHERE username = ?"));
    query.addBindValue(username);
    if (!query.exec() || !query.next())
        return std::nullopt;
    return Secret{query.value(0).toByteArray(), query.value(1).toByteArray(), query.value(2).toInt()};
}

// Replaces salt, hash and count together, since the hash can be repeated only with the other two.
// An account hashed at an older count moves to the current one here.
bool AccountBook::setPassword(const QString& username, const QString& password)
{
    if (!m_file.isOpen() || password.isEmpty())
        return false;
    const QByteArray salt = freshSalt();
    QSqlQuery query(m_file.database());
    query.prepare(QStringLiteral("UPDATE accounts SET salt = ?, hash = ?, iterations = ? WHERE username = ?"));
    query.addBindValue(salt);
    query.addBindValue(hashOf(password, salt, m_hashIterations));
    query.addBindValue(m_hashIterations);
    query.addBindValue(username);
    if (!query.exec()) {
        m_file.setError(query.lastError().text());
        return false;
    }
    // An unknown name updates no row, which is not a database error, so the count of rows tells it
    // apart from success.
    return query.numRowsAffected() == 1;
}

// Repeats the stored hash's derivation with its own salt and count and returns the account on a
// match. A wrong password and an unknown name give the same empty result.
std::optional<AccountBook::Account> AccountBook::authenticate(const QString& username, const QString& password) const
{
    if (!m_file.isOpen())
        return std::nullopt;
    const std::optional<Secret> secret = secretOf(username);
    // An unknown name costs a hash too, so the time taken tells nothing.
    const QByteArray tried = hashOf(password, secret ? secret->salt : QByteArray(saltBytes, '\0'),
                                    secret && secret->iterations > 0 ? secret->iterations : m_hashIterations);
    // A failed derivation is ruled out before the comparison, so an empty result cannot count as a
    // match.
    if (!secret || tried.isEmpty() || !sameBytes(tried, secret->hash))
        return std::nullopt;
    return find(username);
}
