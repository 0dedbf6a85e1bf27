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
