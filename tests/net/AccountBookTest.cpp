#include "AccountBook.h"

#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

TEST(AccountBook, AccountsSurviveARestartAndOnlyTheirPasswordOpensThem)
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("accounts.sqlite"));
    {
        AccountBook book(path, 1000);
        ASSERT_TRUE(book.isOpen()) << book.error().toStdString();
        const auto made = book.create(QStringLiteral("Minh"), QStringLiteral("Mật khẩu'; DROP TABLE accounts;--"),
                                      QStringLiteral("Minh Béo"), 5000);
        ASSERT_TRUE(made);
        EXPECT_GT(made->id, 0);
        EXPECT_FALSE(book.create(QStringLiteral("minh"), QStringLiteral("other"))) << "names ignore case";
        EXPECT_FALSE(book.create(QStringLiteral(" "), QStringLiteral("x")));
        EXPECT_FALSE(book.create(QStringLiteral("lan"), QString()));
    }
    // A portal set to another count still opens the hashes made before.
    AccountBook reopened(path, 1200);
    const auto account = reopened.authenticate(QStringLiteral("MINH"), QStringLiteral("Mật khẩu'; DROP TABLE accounts;--"));
    ASSERT_TRUE(account);
    EXPECT_EQ(account->username, "Minh");
    EXPECT_EQ(account->displayName, "Minh Béo");
    EXPECT_EQ(account->gold, 5000);
    EXPECT_FALSE(reopened.authenticate(QStringLiteral("Minh"), QStringLiteral("mật khẩu")));
    EXPECT_FALSE(reopened.authenticate(QStringLiteral("nobody"), QStringLiteral("x")));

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
    EXPECT_FALSE(book.book(lan->id, -5'001, 3)) << "a balance never goes below zero";
    EXPECT_FALSE(book.book(9999, 10, 4)) << "no such account";
    EXPECT_EQ(book.book(minh->id, 300, AccountBook::matchSettled, 9), 120'300);
    for (const auto& account : {minh, lan})
        EXPECT_EQ(book.find(account->username)->gold, book.ledgerTotal(account->id)) << account->username.toStdString();
    EXPECT_EQ(book.matchesIn(minh->id, 9), 1);
    EXPECT_EQ(book.matchesIn(minh->id, 7), 0);
}
