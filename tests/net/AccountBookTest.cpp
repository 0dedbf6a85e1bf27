/*
 * Checks the SQLite account book: passwords, balances, the ledger behind them, pots, vouchers and
 * payments. Each test works on its own file in a temporary directory, and several open that file a
 * second time, through a raw connection or a new AccountBook, to see what was really stored. A
 * change of gold goes through the book as ledger entries, and a refused one must leave balance and
 * ledger as they were. audit() returns an empty string for a sound book and otherwise names what
 * doesn't add up.
 */
#include "AccountBook.h"
#include "MatchSettlement.h"
#include "mini/TaiXiuRecords.h"

#include <QFile>
#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <QTemporaryDir>
#include <gtest/gtest.h>

TEST(AccountBook, AccountsSurviveARestartAndOnlyTheirPasswordOpensThem)
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("accounts.sqlite"));
    {
        AccountBook book(path, 1000);
        ASSERT_TRUE(book.isOpen()) << book.error().toStdString();
        // The quote and the SQL in the password would break a statement glued together from
        // strings, and the text serves again below as the marker searched for in the raw file.
        const auto made = book.create(QStringLiteral("Minh"), QStringLiteral("Mật khẩu'; DROP TABLE accounts;--"),
                                      QStringLiteral("Minh Béo"), 5000);
        ASSERT_TRUE(made);
        EXPECT_GT(made->id, 0);
        EXPECT_FALSE(book.create(QStringLiteral("minh"), QStringLiteral("other"))) << "names ignore case";
        // A blank name and an empty password are both refused.
        EXPECT_FALSE(book.create(QStringLiteral(" "), QStringLiteral("x")));
        EXPECT_FALSE(book.create(QStringLiteral("lan"), QString()));
    }
    // A portal set to another count still opens the hashes made before.
    AccountBook reopened(path, 1200);
    // The name matches in any case, but the password must match exactly.
    const auto account = reopened.authenticate(QStringLiteral("MINH"), QStringLiteral("Mật khẩu'; DROP TABLE accounts;--"));
    ASSERT_TRUE(account);
    EXPECT_EQ(account->username, "Minh");
    EXPECT_EQ(account->displayName, "Minh Béo");
    EXPECT_EQ(account->gold, 5000);
    EXPECT_FALSE(reopened.authenticate(QStringLiteral("Minh"), QStringLiteral("mật khẩu")));
    EXPECT_FALSE(reopened.authenticate(QStringLiteral("nobody"), QStringLiteral("x")));

    // Reads the raw bytes, so a password stored in plain text anywhere in the file would show up.
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    EXPECT_FALSE(file.readAll().contains("DROP TABLE")) << "only a salted hash is kept";
    EXPECT_EQ(file.permissions() & (QFile::ReadGroup | QFile::ReadOther | QFile::WriteGroup | QFile::WriteOther), 0)
        << "the owner's alone";
}

TEST(AccountBook, EveryBalanceIsTheSumOfItsLedger)
{
    QTemporaryDir dir;
    AccountBook book(dir.filePath(QStringLiteral("accounts.sqlite")), 1000);
    const auto minh = book.create(QStringLiteral("minh"), QStringLiteral("secret"), {}, 100'000);
    const auto lan = book.create(QStringLiteral("lan"), QStringLiteral("secret"));
    ASSERT_TRUE(minh && lan);
    EXPECT_EQ(book.book(minh->id, 25'000, 2), 125'000);
    EXPECT_EQ(book.book(minh->id, -5'000, 3), 120'000);
    EXPECT_EQ(book.book(lan->id, 5'000, AccountBook::videoReward), 5'000);
    // The account holds 5.000, so this change would leave -1.
    EXPECT_FALSE(book.book(lan->id, -5'001, 3)) << "a balance never goes below zero";
    EXPECT_FALSE(book.book(9999, 10, 4)) << "no such account";
    // The last argument is the lobby the match was played in, which matchesIn() counts by.
    EXPECT_EQ(book.book(minh->id, 300, AccountBook::matchSettled, 9), 120'300);
    // The accounts returned by create() still carry their opening gold, so the balance is looked
    // up again. For the first account 100.000 + 25.000 - 5.000 + 300 gives 120.300, which holds
    // only if the opening gold has a ledger entry too and the refused changes left none.
    for (const auto& account : {minh, lan})
        EXPECT_EQ(book.find(account->username)->gold, book.ledgerTotal(account->id)) << account->username.toStdString();
    EXPECT_EQ(book.matchesIn(minh->id, 9), 1);
    EXPECT_EQ(book.matchesIn(minh->id, 7), 0);
}

namespace {
/// Runs `statements` on the book's file behind its back, as a hand at the file would.
void tamper(const QString& path, const QStringList& statements)
{
    {
        // The handle and its queries live in an inner block because Qt wants them gone before
        // removeDatabase() drops the connection.
        QSqlDatabase raw = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("tamper"));
        raw.setDatabaseName(path);
        ASSERT_TRUE(raw.open());
        for (const QString& statement : statements) {
            QSqlQuery query(raw);
            EXPECT_TRUE(query.exec(statement)) << statement.toStdString() << ": " << query.lastError().text().toStdString();
        }
        raw.close();
    }
    QSqlDatabase::removeDatabase(QStringLiteral("tamper"));
}
}  // namespace

TEST(AccountBook, NoChangeWrapsABalanceTakesItBelowZeroOrPastTheCap)
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("accounts.sqlite"));
    AccountBook book(path, 1000);
    const auto minh = book.create(QStringLiteral("minh"), QStringLiteral("secret"), {}, 100'000);
    const auto lan = book.create(QStringLiteral("lan"), QStringLiteral("secret"), {}, 5'000);
    ASSERT_TRUE(minh && lan);
    constexpr qint64 most = std::numeric_limits<qint64>::max();
    // The accounts hold 100.000 and 5.000. The third case would land on the cap plus 1. In the
    // fifth, 1.000 for lan is fine alone but has to fall with its neighbour, as 100.000 + most -
    // 50.000 is past the largest qint64. In the sixth each half is 2^62, so the two add up to
    // 2^63, one more than a qint64 holds.
    const struct {
        const char* what;
        QList<AccountBook::Entry> entries;
    } refused[] = {
        {"a change that wraps", {{minh->id, most}}},
        {"the lowest change there is", {{minh->id, std::numeric_limits<qint64>::min()}}},
        {"one past the cap", {{minh->id, AccountBook::cap - 100'000 + 1}}},
        {"below zero", {{lan->id, -5'001}}},
        {"a good change beside a wrapping one", {{lan->id, 1'000}, {minh->id, most - 50'000}}},
        {"two halves that wrap together", {{minh->id, most / 2 + 1}, {minh->id, most / 2 + 1}}},
    };
    for (const auto& c : refused) {
        EXPECT_FALSE(book.book(c.entries, 2)) << c.what;
        // Both balances are read after each refusal, since a list of entries is booked whole or
        // not at all.
        EXPECT_EQ(book.find(QStringLiteral("minh"))->gold, 100'000) << c.what;
        EXPECT_EQ(book.find(QStringLiteral("lan"))->gold, 5'000) << c.what;
    }
    // most + most + 2 is 2^64, which a 64-bit sum sees as 0, so adding up the changes without
    // watching for overflow would take this match for balanced.
    EXPECT_FALSE(book.settle({7, 1, 100, {{minh->id, most}, {900'001, most, false}, {lan->id, 2}}, 0}))
        << "changes whose sum wraps to zero";
    // One less than the refused case above, which fixes the cap as the highest balance allowed
    // rather than the first one refused.
    EXPECT_EQ(book.book(minh->id, AccountBook::cap - 100'000, 2), AccountBook::cap) << "the cap itself is a balance";
    EXPECT_EQ(book.audit(), QString());

    // The file itself takes no balance but a whole one in range, whoever writes it.
    {
        // This connection goes round AccountBook, so each refusal below must come from the
        // constraints or triggers in the file.
        QSqlDatabase raw = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("raw"));
        raw.setDatabaseName(path);
        ASSERT_TRUE(raw.open());
        // SQLite doesn't wrap an integer sum that overflows but turns it into a floating point
        // number, and it keeps 2.5 as a fraction even in an INTEGER column. A rule that gold is a
        // whole number therefore has to look at the stored type as well as the range.
        for (const char* write : {"UPDATE accounts SET gold = gold + 9223372036854775807 WHERE username = 'lan'",
                                  "UPDATE accounts SET gold = 2.5 WHERE username = 'lan'",
                                  "UPDATE accounts SET gold = -1 WHERE username = 'lan'",
                                  "INSERT INTO ledger (account_id, change, type) VALUES (1, 1.5, 2)"})
            EXPECT_FALSE(QSqlQuery(raw).exec(QString::fromLatin1(write))) << write;
        raw.close();
    }
    QSqlDatabase::removeDatabase(QStringLiteral("raw"));
    EXPECT_EQ(book.find(QStringLiteral("lan"))->gold, 5'000);
}

TEST(AccountBook, ABookMadeBeforeTheChecksOpensAndTakesThem)
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("accounts.sqlite"));
    // Builds the accounts table by hand with no range checks and no ledger, and gives it one
    // account that already holds 7000.
    tamper(path, {QStringLiteral("CREATE TABLE accounts (id INTEGER PRIMARY KEY AUTOINCREMENT, username TEXT NOT NULL UNIQUE"
                                 " COLLATE NOCASE, salt BLOB NOT NULL, hash BLOB NOT NULL, display_name TEXT NOT NULL,"
                                 " gold INTEGER NOT NULL, koin INTEGER NOT NULL)"),
                  QStringLiteral("INSERT INTO accounts (username, salt, hash, display_name, gold, koin)"
                                 " VALUES ('minh', x'00', x'00', 'Minh', 7000, 0)")});
    AccountBook book(path, 1000);
    ASSERT_TRUE(book.isOpen()) << book.error().toStdString();
    EXPECT_EQ(book.find(QStringLiteral("minh"))->gold, 7000);
    // An empty result means the 7000 is accounted for, although the old file had no ledger to
    // explain it.
    EXPECT_EQ(book.audit(), QString());
    // The limits have to hold for an account from the old table just as for a new one: 7000 plus
    // the largest qint64 would wrap.
    EXPECT_FALSE(book.book(book.find(QStringLiteral("minh"))->id, std::numeric_limits<qint64>::max(), 2));
    EXPECT_EQ(book.find(QStringLiteral("minh"))->gold, 7000);
}

TEST(AccountBook, TheAuditNamesWhatASpoiledBookGotWrong)
{
    QTemporaryDir dir;
    const QString played = dir.filePath(QStringLiteral("played.sqlite"));
    {
        // A played book: a match where the bot took 10.450 after a fee of 550, and a pot that rides.
        AccountBook book(played, 1000);
        // The spoils below name the accounts 1 and 2.
        book.numberNext(1);
        // The SQL in the cases below is written with fixed ids, so the numbers are set by hand
        // here and asserted before anything is booked.
        const auto minh = book.create(QStringLiteral("minh"), QStringLiteral("secret"), {}, 100'000);
        book.numberNext(2);
        const auto lan = book.create(QStringLiteral("lan"), QStringLiteral("secret"), {}, 3000);
        ASSERT_TRUE(minh && lan);
        ASSERT_EQ(minh->id, 1);
        ASSERT_EQ(lan->id, 2);
        PortalPlaces::Table table{.id = 4, .lobbyId = 7, .bet = 1000, .seats = 4};
        table.players = {{.session = 1, .accountId = 1, .username = QStringLiteral("minh")},
                         {.session = 2, .accountId = 2, .username = QStringLiteral("lan")},
                         {.session = -1, .accountId = 900'001, .username = QStringLiteral("bot1"), .gold = 60'000, .bot = true}};
        // The second player owes 5000 but holds 3000, so the bot's gain is 8000 + 3000 = 11000
        // rather than 13000. The fee of 550 comes off that, leaving him 10450. The players are
        // left with 92000 and 0.
        ASSERT_TRUE(MatchSettlement(book).settle(table, {{1, -8000}, {2, -5000}, {900'001, 13'000}}));
        const qint64 pot = book.openPot(17, 9, 1000);
        // Takes the first account from 92000 to 91000, the balance that the cases below start
        // from.
        ASSERT_TRUE(book.stakeIntoPot(pot, {1, 1000}));
        // The book must be sound before it is copied, or a finding below might not come from the
        // spoiling.
        ASSERT_EQ(book.audit(), QString());
    }
    // This trigger refuses an update that puts gold out of range, so the cases that need such a
    // value drop it first.
    const QString unguarded = QStringLiteral("DROP TRIGGER whole_gold_update");
    const struct {
        const char* what;
        // Some cases keep the simpler sums right on purpose. Swapping the signs of the second
        // account's 3000 in and 3000 out still totals 0, but the running balance passes through
        // -3000. Raising the fee to 551 and cutting the bot to 10449 still sums to 11000, so only
        // working the fee out again from the gain finds it. The duplicate entry books the loss of
        // 8000 twice, which gives 91000 - 8000 = 83000.
        QStringList spoil;
        // Only a part of the audit's text; the check is contains(), so other findings may stand
        // beside it.
        const char* named;
    } cases[] = {
        {"a balance off by one", {"UPDATE accounts SET gold = gold + 1 WHERE id = 1"}, "account 1 (minh) holds 91001"},
        {"an unbalanced settlement",
         {"UPDATE ledger SET change = change + 1 WHERE account_id = 900001"},
         "settlement 1 sums to 1"},
        {"a duplicate entry",
         {"INSERT INTO ledger (account_id, change, type, lobby_id, settlement_id, on_book, gain)"
          " SELECT account_id, change, type, lobby_id, settlement_id, on_book, gain FROM ledger WHERE account_id = 1"
          " AND type = 100"},
         "account 1 (minh) holds 91000 but its ledger sums to 83000"},
        {"a running balance below zero on the way",
         {"UPDATE ledger SET change = -3000 WHERE account_id = 2 AND type = 0",
          "UPDATE ledger SET change = 3000 WHERE account_id = 2 AND type = 100"},
         "takes the running balance of account 2 (lan) below zero"},
        {"a fee off by one against its gains",
         {"UPDATE settlements SET fee = fee + 1", "UPDATE ledger SET change = change + 1 WHERE type = 101",
          "UPDATE ledger SET change = change - 1 WHERE account_id = 900001"},
         "entry 5 of settlement 1 books 10449 where a gain of 11000 less its fee of 550 is due"},
        {"a balance near the largest there is",
         {unguarded, "UPDATE accounts SET gold = 9223372036854775000 WHERE id = 2"},
         "account 2 (lan) holds 9223372036854775000 but its ledger sums to 0"},
        {"an entry that wraps the balance",
         {unguarded, "INSERT INTO ledger (account_id, change, type) VALUES (1, 9223372036854775807, 2)"},
         "wraps the running balance of account 1 (minh)"},
        {"a balance that is no whole number",
         {unguarded, "UPDATE accounts SET gold = -9.2233720368547758e18 WHERE id = 1"},
         "account 1 (minh) holds -922337203685477"},
        {"money held for no pot",
         {"INSERT INTO ledger (account_id, change, type, on_book) VALUES (-9, 2000, 102, 0)"},
         "2000 is held under -9, which is no open pot"},
        {"a pot closed with its stakes in it", {"UPDATE pots SET closed = 1"}, "pot 1 holds 1000 where its stakes leave 0"},
    };
    int number = 0;
    for (const auto& c : cases) {
        // Each case spoils a fresh copy, so damage doesn't pile up. The number keeps the names
        // apart, as QFile::copy() won't overwrite a file.
        const QString copy = dir.filePath(QStringLiteral("spoiled-%1.sqlite").arg(++number));
        ASSERT_TRUE(QFile::copy(played, copy));
        tamper(copy, c.spoil);
        AccountBook spoiled(copy, 1000);
        // A spoiled book still has to open; reporting the damage is left to audit().
        ASSERT_TRUE(spoiled.isOpen()) << c.what;
        const QString found = spoiled.audit();
        EXPECT_TRUE(found.contains(QString::fromLatin1(c.named))) << c.what << ": " << found.toStdString();
    }
}

TEST(AccountBook, AGamesRecordIsWrittenInItsStakesTransactionSoARepeatOrAFailureBooksNothing)
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("accounts.sqlite"));
    AccountBook book(path, 1000);
    // Works on the same file as the book, which lets a bet's row and its stake share one
    // transaction.
    TaiXiuRecords records(path);
    ASSERT_TRUE(book.isOpen() && records.isOpen());
    const auto minh = book.create(QStringLiteral("minh"), QStringLiteral("secret"), {}, 10'000);
    ASSERT_TRUE(minh);
    const qint64 pot = book.openPot(96, 0, 1000);
    const auto stake = [&](qint64 betId, qint64 amount) {
        // The leading 7 has to match the one given to keepRefund() below, which finds the bet by
        // that number and betId.
        const TaiXiuRecords::BetRow row{7, betId, minh->id, QStringLiteral("Minh"), 1, amount, 1};
        // The book hands its own connection to the callback, so the row is written inside the
        // stake's transaction. A false from the callback undoes the stake, and a refused stake
        // undoes the row.
        return book.stakeIntoPot(pot, {minh->id, amount},
                                 [&](const QSqlDatabase& on) { return records.keepBet(row, on); });
    };
    const auto refund = [&](qint64 betId, qint64 amount) {
        return book.returnFromPot(pot, {minh->id, amount},
                                  [&](const QSqlDatabase& on) { return records.keepRefund(7, betId, amount, on); });
    };
    // Packs two results into one number, bets times 1.000.000 plus the refunds: one bet with 500
    // paid back reads 1.000.500. It stays at -1 if the table can't be read, which no expected
    // value matches.
    const auto kept = [&] {
        QSqlDatabase check = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("check"));
        check.setDatabaseName(path);
        qint64 rows = -1;
        if (check.open()) {
            QSqlQuery query(check);
            if (query.exec(QStringLiteral("SELECT COUNT(*), COALESCE(SUM(refund), 0) FROM taixiu_bets")) && query.next())
                rows = query.value(0).toLongLong() * 1'000'000 + query.value(1).toLongLong();
        }
        // Lets go of the connection before it is removed by name; the query has already gone with
        // its block.
        check = {};
        QSqlDatabase::removeDatabase(QStringLiteral("check"));
        return rows;
    };

    EXPECT_EQ(stake(1, 2000), 8000);
    EXPECT_FALSE(stake(1, 2000)) << "the same bet again";
    EXPECT_FALSE(stake(2, 20'000)) << "past the balance: its row goes with the booking";
    EXPECT_EQ(book.find(QStringLiteral("minh"))->gold, 8000);
    EXPECT_EQ(book.heldIn(pot), 2000);
    EXPECT_EQ(kept(), 1'000'000) << "one bet kept, no refund";

    EXPECT_EQ(refund(1, 500), 8500);
    EXPECT_FALSE(refund(1, 500)) << "the same refund again";
    // The pot still holds 1500, enough to pay this, so it is the missing bet row that has to stop
    // it.
    EXPECT_FALSE(refund(3, 500)) << "no such bet to mark";
    EXPECT_EQ(book.find(QStringLiteral("minh"))->gold, 8500);
    EXPECT_EQ(book.heldIn(pot), 1500);
    EXPECT_EQ(kept(), 1'000'500);
    EXPECT_EQ(book.audit(), QString());
}

TEST(AccountBook, VouchersAreBoughtOnceByTheirReferenceAndListedWithThePayments)
{
    QTemporaryDir dir;
    AccountBook book(dir.filePath(QStringLiteral("accounts.sqlite")), 1000);
    const auto minh = book.create(QStringLiteral("minh"), QStringLiteral("secret"), {}, 250'000);
    ASSERT_TRUE(minh);
    qint64 total = 0;
    // total receives the balance after the purchase, 250.000 - 200.000.
    EXPECT_EQ(book.buyVouchers(minh->id, 2, 200'000, QStringLiteral("minh:r1"), &total), AccountBook::PaymentResult::Booked);
    EXPECT_EQ(total, 50'000);
    // Only 50.000 is left, too little for a second purchase, so getting Repeat and not Refused
    // shows that the reference is looked at before the balance.
    EXPECT_EQ(book.buyVouchers(minh->id, 2, 200'000, QStringLiteral("minh:r1")), AccountBook::PaymentResult::Repeat);
    EXPECT_EQ(book.buyVouchers(minh->id, 1, 100'000, QStringLiteral("minh:r2")), AccountBook::PaymentResult::Refused)
        << "no balance below zero";
    EXPECT_EQ(book.buyVouchers(minh->id, 0, 0, QStringLiteral("minh:r3")), AccountBook::PaymentResult::Refused);
    EXPECT_EQ(book.vouchersOf(minh->id), 2) << "the refused ones bought none";
    EXPECT_EQ(book.find(QStringLiteral("minh"))->gold, 50'000);

    AccountBook::Payment card{minh->id, QStringLiteral("card"), QStringLiteral("VTT:12345678901"), 50'000,
                              AccountBook::cardTopUp};
    // The list shows this text, so the full reference need not appear there.
    card.shown = QStringLiteral("*********334");
    EXPECT_EQ(book.bookPayment(card), AccountBook::PaymentResult::Booked);
    const auto rows = book.paymentsOf(minh->id, {QStringLiteral("card"), QStringLiteral("voucher")});
    ASSERT_EQ(rows.size(), 2);
    // The purchase was booked before the card and is listed before it; money spent has a negative
    // amount.
    EXPECT_EQ(rows[0].kind, "voucher");
    EXPECT_EQ(rows[0].amount, -200'000);
    EXPECT_EQ(rows[1].shown, "*********334");
    EXPECT_TRUE(rows[1].bookedAt.isValid());
    EXPECT_EQ(book.paymentsOf(minh->id, {QStringLiteral("store")}).size(), 0);
    EXPECT_EQ(book.audit(), QString());
}
