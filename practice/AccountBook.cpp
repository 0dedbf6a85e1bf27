#include "AccountBook.h"

#include <QRandomGenerator>
#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <QVariant>
#include <algorithm>
#include <openssl/evp.h>

namespace {
constexpr int hashBytes = 32;
constexpr int saltBytes = 16;
/// The count of the hashes made before the count became a setting.
constexpr int earlierIterations = 20000;

/// PBKDF2-HMAC-SHA256 through libcrypto, six times as fast as Qt's digestor for the same bytes, so a
/// login at today's count answers well within the client's time-out.
QByteArray hashOf(const QString& password, const QByteArray& salt, int iterations)
{
    const QByteArray secret = password.toUtf8();
    QByteArray key(hashBytes, Qt::Uninitialized);
    const bool made = PKCS5_PBKDF2_HMAC(secret.constData(), static_cast<int>(secret.size()),
                                        reinterpret_cast<const unsigned char*>(salt.constData()),
                                        static_cast<int>(salt.size()), iterations, EVP_sha256(), hashBytes,
                                        reinterpret_cast<unsigned char*>(key.data())) == 1;
    return made ? key : QByteArray();
}

QByteArray freshSalt()
{
    QByteArray salt(saltBytes, Qt::Uninitialized);
    QRandomGenerator::system()->fillRange(reinterpret_cast<quint32*>(salt.data()), saltBytes / 4);
    return salt;
}

/// Compares without stopping at the first difference.
bool sameBytes(const QByteArray& a, const QByteArray& b)
{
    if (a.size() != b.size())
        return false;
    char difference = 0;
    for (qsizetype i = 0; i < a.size(); ++i)
        difference = static_cast<char>(difference | (a[i] ^ b[i]));
    return difference == 0;
}

}  // namespace

struct AccountBook::Secret {
    QByteArray salt;
    QByteArray hash;
    int iterations = 0;
};

AccountBook::AccountBook(const QString& path, int hashIterations)
    : m_file(path, QStringLiteral("accounts"),
             {QStringLiteral("CREATE TABLE IF NOT EXISTS accounts ("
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
                              " SELECT id, gold, 0 FROM accounts WHERE id NOT IN (SELECT account_id FROM ledger)")},
             // Each hash keeps the count it was made with, so a new count leaves old passwords working.
             {{QStringLiteral("accounts"), QStringLiteral("iterations"),
               QStringLiteral("INTEGER NOT NULL DEFAULT %1").arg(earlierIterations)},
              // Which settlement an entry belongs to, 0 for none; and whether its account's balance is the book's.
              {QStringLiteral("ledger"), QStringLiteral("settlement_id"), QStringLiteral("INTEGER NOT NULL DEFAULT 0")},
              {QStringLiteral("ledger"), QStringLiteral("on_book"), QStringLiteral("INTEGER NOT NULL DEFAULT 1")}}),
      m_hashIterations(std::max(1, hashIterations))
{
}

std::optional<AccountBook::Account> AccountBook::create(const QString& username, const QString& password,
                                                        const QString& displayName, qint64 gold)
{
    if (!m_file.isOpen() || username.trimmed().isEmpty() || password.isEmpty())
        return std::nullopt;
    const QByteArray salt = freshSalt();
    QSqlQuery query(m_file.database());
    query.prepare(QStringLiteral("INSERT INTO accounts (username, salt, hash, iterations, display_name, gold, koin)"
                              " VALUES (?, ?, ?, ?, ?, ?, 0)"));
    query.addBindValue(username);
    query.addBindValue(salt);
    query.addBindValue(hashOf(password, salt, m_hashIterations));
    query.addBindValue(m_hashIterations);
    query.addBindValue(displayName.isEmpty() ? username : displayName);
    query.addBindValue(0);
    if (!query.exec()) {
        m_file.setError(query.lastError().text());
        return std::nullopt;
    }
    const std::optional<Account> made = find(username);
    if (made && gold != 0 && !book(made->id, gold, opening))
        return std::nullopt;
    return find(username);
}

std::optional<qint64> AccountBook::book(qint32 accountId, qint64 change, qint32 type, qint32 lobbyId)
{
    const std::optional<QList<qint64>> totals = book(QList<Entry>{{accountId, change}}, type, lobbyId);
    return totals ? std::optional<qint64>(totals->first()) : std::nullopt;
}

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
            database.rollback();
            return std::nullopt;
        }
        totals.append(*total);
    }
    if (!database.commit()) {
        m_file.setError(database.lastError().text());
        database.rollback();
        return std::nullopt;
    }
    return totals;
}

std::optional<qint64> AccountBook::bookOne(const Entry& entry, qint32 type, qint32 lobbyId, qint64 settlementId)
{
    QSqlQuery query(m_file.database());
    const auto fail = [&]() -> std::optional<qint64> {
        m_file.setError(query.lastError().text());
        return std::nullopt;
    };
    if (!entry.onBook) {
        query.prepare(QStringLiteral("INSERT INTO ledger (account_id, change, type, lobby_id, settlement_id, on_book)"
                                     " VALUES (?, ?, ?, ?, ?, 0)"));
        query.addBindValue(entry.accountId);
        query.addBindValue(entry.change);
        query.addBindValue(type);
        query.addBindValue(lobbyId);
        query.addBindValue(settlementId);
        return query.exec() ? std::optional<qint64>(0) : fail();
    }
    query.prepare(QStringLiteral("UPDATE accounts SET gold = gold + ? WHERE id = ? AND gold + ? >= 0"));
    query.addBindValue(entry.change);
    query.addBindValue(entry.accountId);
    query.addBindValue(entry.change);
    if (!query.exec())
        return fail();
    if (query.numRowsAffected() != 1) {
        m_file.setError(QStringLiteral("no such account, or too little on it"));
        return std::nullopt;
    }
    query.prepare(QStringLiteral("INSERT INTO ledger (account_id, change, type, lobby_id, settlement_id)"
                                 " VALUES (?, ?, ?, ?, ?)"));
    query.addBindValue(entry.accountId);
    query.addBindValue(entry.change);
    query.addBindValue(type);
    query.addBindValue(lobbyId);
    query.addBindValue(settlementId);
    if (!query.exec())
        return fail();
    query.prepare(QStringLiteral("SELECT gold FROM accounts WHERE id = ?"));
    query.addBindValue(entry.accountId);
    if (!query.exec() || !query.next())
        return fail();
    return query.value(0).toLongLong();
}

std::optional<QList<qint64>> AccountBook::settle(const Settlement& settlement)
{
    if (!m_file.isOpen())
        return std::nullopt;
    qint64 sum = settlement.fee + (settlement.held ? settlement.held->change : 0);
    for (const Entry& seat : settlement.seats)
        sum += seat.change;
    if (sum != 0 || settlement.fee < 0) {
        m_file.setError(QStringLiteral("a settlement's changes and fee must sum to zero"));
        return std::nullopt;
    }
    QSqlDatabase database = m_file.database();
    if (!database.transaction()) {
        m_file.setError(database.lastError().text());
        return std::nullopt;
    }
    const auto undo = [&]() -> std::optional<QList<qint64>> {
        database.rollback();
        return std::nullopt;
    };
    QSqlQuery query(database);
    query.prepare(QStringLiteral("INSERT INTO settlements (lobby_id, table_id, bet, fee) VALUES (?, ?, ?, ?)"));
    query.addBindValue(settlement.lobbyId);
    query.addBindValue(settlement.tableId);
    query.addBindValue(settlement.bet);
    query.addBindValue(settlement.fee);
    if (!query.exec()) {
        m_file.setError(query.lastError().text());
        return undo();
    }
    const qint64 number = query.lastInsertId().toLongLong();
    QList<qint64> totals;
    for (const Entry& seat : settlement.seats) {
        const std::optional<qint64> total = bookOne(seat, matchSettled, settlement.lobbyId, number);
        if (!total)
            return undo();
        totals.append(*total);
    }
    if (!bookOne({house, settlement.fee, false}, matchFee, settlement.lobbyId, number))
        return undo();
    if (settlement.held && !bookOne({settlement.held->accountId, settlement.held->change, false}, heldForTable,
                                    settlement.lobbyId, number))
        return undo();
    if (!database.commit()) {
        m_file.setError(database.lastError().text());
        return undo();
    }
    return totals;
}

QString AccountBook::audit() const
{
    if (!m_file.isOpen())
        return QStringLiteral("the book is not open: %1").arg(m_file.error());
    QSqlQuery query(m_file.database());
    if (!query.exec(QStringLiteral("SELECT a.id, a.username, a.gold, COALESCE(SUM(l.change), 0) FROM accounts a"
                                   " LEFT JOIN ledger l ON l.account_id = a.id AND l.on_book = 1"
                                   " GROUP BY a.id HAVING a.gold <> COALESCE(SUM(l.change), 0) LIMIT 1")))
        return query.lastError().text();
    if (query.next())
        return QStringLiteral("account %1 (%2) holds %3 but its ledger sums to %4")
            .arg(query.value(0).toString(), query.value(1).toString(), query.value(2).toString(), query.value(3).toString());
    if (!query.exec(QStringLiteral("SELECT s.id, COALESCE(SUM(l.change), 0) FROM settlements s"
                                   " LEFT JOIN ledger l ON l.settlement_id = s.id"
                                   " GROUP BY s.id HAVING COALESCE(SUM(l.change), 0) <> 0 LIMIT 1")))
        return query.lastError().text();
    if (query.next())
        return QStringLiteral("settlement %1 sums to %2 with its fee").arg(query.value(0).toString(), query.value(1).toString());
    return {};
}

qint64 AccountBook::heldFor(qint32 accountId) const
{
    QSqlQuery query(m_file.database());
    query.prepare(QStringLiteral("SELECT COALESCE(SUM(change), 0) FROM ledger WHERE account_id = ? AND type = ?"));
    query.addBindValue(accountId);
    query.addBindValue(heldForTable);
    return query.exec() && query.next() ? query.value(0).toLongLong() : 0;
}

qint64 AccountBook::ledgerTotal(qint32 accountId) const
{
    QSqlQuery query(m_file.database());
    query.prepare(QStringLiteral("SELECT COALESCE(SUM(change), 0) FROM ledger WHERE account_id = ? AND on_book = 1"));
    query.addBindValue(accountId);
    return query.exec() && query.next() ? query.value(0).toLongLong() : 0;
}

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

std::optional<AccountBook::Secret> AccountBook::secretOf(const QString& username) const
{
    QSqlQuery query(m_file.database());
    query.prepare(QStringLiteral("SELECT salt, hash, iterations FROM accounts WHERE username = ?"));
    query.addBindValue(username);
    if (!query.exec() || !query.next())
        return std::nullopt;
    return Secret{query.value(0).toByteArray(), query.value(1).toByteArray(), query.value(2).toInt()};
}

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
    return query.numRowsAffected() == 1;
}

std::optional<AccountBook::Account> AccountBook::authenticate(const QString& username, const QString& password) const
{
    if (!m_file.isOpen())
        return std::nullopt;
    const std::optional<Secret> secret = secretOf(username);
    // An unknown name costs a hash too, so the time taken tells nothing.
    const QByteArray tried = hashOf(password, secret ? secret->salt : QByteArray(saltBytes, '\0'),
                                    secret && secret->iterations > 0 ? secret->iterations : m_hashIterations);
    if (!secret || tried.isEmpty() || !sameBytes(tried, secret->hash))
        return std::nullopt;
    return find(username);
}
