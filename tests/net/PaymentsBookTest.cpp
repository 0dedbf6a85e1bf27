/*
 * Exercises the booking of outside payments into an AccountBook kept in a temporary SQLite file. A
 * booked payment is a row known by its kind and reference, tied to one ledger entry that raises
 * the account's gold. The tests follow that pair through repeats and a reopened file, through
 * refusals that must leave nothing, and through deliberate damage that audit has to name.
 */
#include "AccountBook.h"

#include <QFile>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {
// Only the serial tells these references apart, as the kind and the prefix are fixed.
AccountBook::Payment card(qint32 account, const char* serial, qint64 amount = 50'000)
{
    return {account, QStringLiteral("card"), QStringLiteral("VMS:") + QLatin1String(serial), amount,
            AccountBook::cardTopUp, QByteArrayLiteral("hash-of-pin")};
}
}  // namespace

TEST(PaymentsBook, EachReferenceIsCreditedOnceAndSurvivesARestart)
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("accounts.sqlite"));
    {
        AccountBook book(path, 1000);
        const auto minh = book.create(QStringLiteral("minh"), QStringLiteral("secret"), {}, 100'000);
        ASSERT_TRUE(minh);
        qint64 total = 0;
        // total receives the balance after the credit, 100'000 + 50'000.
        EXPECT_EQ(book.bookPayment(card(minh->id, "12345678901"), &total), AccountBook::PaymentResult::Booked);
        EXPECT_EQ(total, 150'000);
        // Another amount does not make it a new payment, so the 90'000 is not credited.
        EXPECT_EQ(book.bookPayment(card(minh->id, "12345678901", 90'000)), AccountBook::PaymentResult::Repeat);
        // The same reference of another kind is another payment.
        EXPECT_EQ(book.bookPayment({minh->id, QStringLiteral("store"), QStringLiteral("VMS:12345678901"), 1'000'000,
                                    AccountBook::storeTopUp, {}}),
                  AccountBook::PaymentResult::Booked);
        EXPECT_EQ(book.find(QStringLiteral("minh"))->gold, 1'150'000);
    }
    // The first book is closed by now, so the Repeat below has to come from the file, not from
    // memory.
    AccountBook reopened(path, 1000);
    EXPECT_TRUE(reopened.hasPayment(QStringLiteral("card"), QStringLiteral("VMS:12345678901")));
    EXPECT_EQ(reopened.bookPayment(card(1, "12345678901")), AccountBook::PaymentResult::Repeat);
    EXPECT_EQ(reopened.find(QStringLiteral("minh"))->gold, 1'150'000);
    EXPECT_EQ(reopened.audit(), QString());
}

TEST(PaymentsBook, ARefusedCreditLeavesNeitherRowNorEntry)
{
    QTemporaryDir dir;
    AccountBook book(dir.filePath(QStringLiteral("accounts.sqlite")), 1000);
    const auto minh = book.create(QStringLiteral("minh"), QStringLiteral("secret"), {}, AccountBook::cap - 10);
    ASSERT_TRUE(minh);
    // Each row has its own reason to fail. 11 on top of cap - 10 ends one past the cap, while the
    // 10 without a reference would only just reach it, leaving the missing reference as the cause.
    const struct {
        const char* what;
        AccountBook::Payment payment;
    } refused[] = {
        {"past the cap", card(minh->id, "11111111111", 11)},
        {"nothing", card(minh->id, "22222222222", 0)},
        {"a debit", card(minh->id, "33333333333", -5)},
        {"no account", card(999, "44444444444")},
        {"no reference", {minh->id, QStringLiteral("card"), {}, 10, AccountBook::cardTopUp, {}}},
    };
    for (const auto& c : refused) {
        EXPECT_EQ(book.bookPayment(c.payment), AccountBook::PaymentResult::Refused) << c.what;
        EXPECT_FALSE(book.hasPayment(c.payment.kind, c.payment.reference)) << c.what;
    }
    EXPECT_EQ(book.find(QStringLiteral("minh"))->gold, AccountBook::cap - 10);
    EXPECT_EQ(book.ledgerTotal(minh->id), AccountBook::cap - 10);
    EXPECT_EQ(book.audit(), QString());
}

TEST(PaymentsBook, TheAuditNamesAPaymentWithoutItsOneEntry)
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("accounts.sqlite"));
    {
        AccountBook book(path, 1000);
        const auto minh = book.create(QStringLiteral("minh"), QStringLiteral("secret"), {}, 100'000);
        ASSERT_EQ(book.bookPayment(card(minh->id, "12345678901")), AccountBook::PaymentResult::Booked);
        ASSERT_EQ(book.audit(), QString());
    }
    // The file holds a single payment, id 1, of 50'000. An inserted row therefore becomes payment
    // 2, and an amount of 60000 no longer matches its entry.
    const struct {
        const char* what;
        const char* spoil;
        const char* named;
    } cases[] = {
        {"a row with no entry", "INSERT INTO payments (kind, reference, account_id, amount, type) VALUES"
                                " ('ewallet', 'HVX1', 1, 20000, 11)",
         "payment 2 has 0 ledger entries"},
        {"an entry for no row", "UPDATE ledger SET payment_id = 7 WHERE payment_id = 1", "payment 1 has 0 ledger entries"},
        {"a row of another amount", "UPDATE payments SET amount = 60000", "payment 1 of 60000 is booked as another entry"},
    };
    for (const auto& c : cases) {
        // Each case spoils its own copy so that damage does not add up. The label names the file,
        // and QFile::copy refuses an existing target, so labels must differ.
        const QString copy = dir.filePath(QString::fromLatin1(c.what) + QStringLiteral(".sqlite"));
        ASSERT_TRUE(QFile::copy(path, copy));
        {
            QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("spoil"));
            db.setDatabaseName(copy);
            ASSERT_TRUE(db.open());
            QSqlQuery(db).exec(QString::fromLatin1(c.spoil));
            db.close();
        }
        // The next round uses this connection name again, so it is removed once the block has
        // ended its QSqlDatabase.
        QSqlDatabase::removeDatabase(QStringLiteral("spoil"));
        AccountBook spoiled(copy, 1000);
        EXPECT_TRUE(spoiled.audit().contains(QLatin1String(c.named))) << c.what << ": " << spoiled.audit().toStdString();
    }
}
