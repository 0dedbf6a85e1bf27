/*
 * Takes an AccountBook on a temporary file through moves between gold and safe and a transfer
 * between accounts, then checks balances and audit. Each move carries a key that lets it be booked
 * once. The last part changes the file directly and expects a reopened book to notice.
 */
#include "AccountBook.h"

#include <QSqlDatabase>
#include <QSqlQuery>
#include <QTemporaryDir>
#include <gtest/gtest.h>

TEST(SafeBook, MovesBookOnceAndTheAuditChecksTheSafeAndEachMovesSum)
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("accounts.sqlite"));
    {
        // The inner scope closes the book before the file is changed from outside.
        AccountBook book(path, 1000);
        const auto minh = book.create(QStringLiteral("minh"), QStringLiteral("secret"), {}, 100'000);
        ASSERT_TRUE(minh);
        EXPECT_EQ(minh->id, 1'000'001) << "a new book's ids have seven digits";
        book.numberNext(1'234'567);
        const auto lan = book.create(QStringLiteral("lan"), QStringLiteral("secret"), {}, 0);
        EXPECT_EQ(lan->id, 1'234'567);

        AccountBook::Moved moved;
        // Of 100,000 gold, 60,000 go into the safe and 40,000 stay. A positive amount fills the
        // safe and a negative one empties it.
        EXPECT_EQ(book.moveSafe(minh->id, 60'000, QStringLiteral("safe-in"), QStringLiteral("a"), &moved),
                  AccountBook::MoveResult::Booked);
        EXPECT_EQ(moved.gold, 40'000);
        EXPECT_EQ(moved.safe, 60'000);
        // The key "a" is already booked, so nothing moves again.
        EXPECT_EQ(book.moveSafe(minh->id, 60'000, QStringLiteral("safe-in"), QStringLiteral("a"), &moved),
                  AccountBook::MoveResult::Repeat);
        // Asks for one more than the safe holds; the next call asks for one more than the gold at
        // hand.
        EXPECT_EQ(book.moveSafe(minh->id, -60'001, QStringLiteral("safe-out"), QStringLiteral("b"), &moved),
                  AccountBook::MoveResult::Refused);
        EXPECT_EQ(book.moveSafe(minh->id, 40'001, QStringLiteral("safe-in"), QStringLiteral("c"), &moved),
                  AccountBook::MoveResult::Refused);
        // A refusal does not use up its key: "b" was refused above and is booked here.
        EXPECT_EQ(book.moveSafe(minh->id, -10'000, QStringLiteral("safe-out"), QStringLiteral("b"), &moved),
                  AccountBook::MoveResult::Booked);
        // The sender pays 10,000 and the receiver gets 9,700.
        EXPECT_EQ(book.transfer(minh->id, lan->id, 10'000, 9'700, QStringLiteral("t"), &moved),
                  AccountBook::MoveResult::Booked);
        EXPECT_EQ(book.transfer(minh->id, lan->id, 10'000, 9'700, QStringLiteral("t"), &moved),
                  AccountBook::MoveResult::Repeat);
        // No account has the id 42. The key is new, so the result cannot be a mere repeat.
        EXPECT_EQ(book.transfer(minh->id, 42, 10'000, 9'700, QStringLiteral("u"), &moved),
                  AccountBook::MoveResult::Refused);
        // Gold: 100,000 - 60,000 + 10,000 - 10,000 = 40,000. Safe: 60,000 - 10,000 = 50,000, so
        // the transfer was paid from the gold.
        EXPECT_EQ(book.find(QStringLiteral("minh"))->gold, 40'000);
        EXPECT_EQ(book.safeOf(minh->id), 50'000);
        EXPECT_EQ(book.find(QStringLiteral("lan"))->gold, 9'700);
        EXPECT_EQ(book.audit(), QString());
    }
    // A safe changed behind the book's back is named.
    {
        // Qt wants no QSqlDatabase object left on a connection when it is removed, so `file` lives
        // in a scope that ends before removeDatabase().
        QSqlDatabase file = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("spoil"));
        file.setDatabaseName(path);
        ASSERT_TRUE(file.open());
        QSqlQuery(file).exec(QStringLiteral("UPDATE accounts SET safe = safe + 1 WHERE username = 'minh'"));
        file.close();
    }
    QSqlDatabase::removeDatabase(QStringLiteral("spoil"));
    // The extra 1 has no move behind it, so the safe no longer matches its bookings and the audit
    // names the account.
    AccountBook reopened(path, 1000);
    EXPECT_TRUE(reopened.audit().contains(QStringLiteral("safe of account 1000001"))) << reopened.audit().toStdString();
}
