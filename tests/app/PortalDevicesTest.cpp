/*
 * Makes an account for a device, asks for the same device again and checks that the password
 * issued then replaces the first. The account book and the profiles share one file, which is
 * finally searched for both passwords.
 */
#include "BookAccounts.h"

#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

TEST(PortalDevices, EachDeviceCheckIssuesAFreshPasswordAndKeepsOnlyItsHash)
{
    // Declared first and so destroyed last: the folder is removed after the objects that use the
    // file in it.
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("accounts.sqlite"));
    AccountBook book(path, 1000);
    PlayerProfiles profiles(path);
    BookAccounts accounts(book, profiles);
    const DeviceAccount made = accounts.makeDeviceAccount(QStringLiteral("device-7f3a"), QStringLiteral("Lan"), 3);
    ASSERT_FALSE(made.username.isEmpty());
    const auto checked = accounts.deviceAccount(QStringLiteral("device-7f3a"));
    ASSERT_TRUE(checked);
    EXPECT_EQ(checked->username, made.username);
    EXPECT_NE(checked->password, made.password);
    EXPECT_TRUE(book.authenticate(made.username, checked->password));
    EXPECT_FALSE(book.authenticate(made.username, made.password)) << "the password before is gone";
    EXPECT_FALSE(accounts.deviceAccount(QStringLiteral("another-device")));

    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const QByteArray bytes = file.readAll();
    EXPECT_FALSE(bytes.contains(checked->password.toUtf8()));
    EXPECT_FALSE(bytes.contains(made.password.toUtf8()));
}
