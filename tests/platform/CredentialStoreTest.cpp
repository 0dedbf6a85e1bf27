/*
 * Checks that secrets given to a CredentialStore can be read back and removed, both with a secret
 * service on the session bus and without one. Calls return a Completion that is filled in later,
 * so most steps go through settle, which keeps the event loop turning until the reply is there. A
 * Lifetime owns each request, and its end cancels delivery of the reply. Tests that write to the
 * service also remove their entries, because the service holds them and not the temporary folder.
 */
#include "CredentialStore.h"
#include "LogCapture.h"
#include "QtPrinters.h"

#include <QDirIterator>
#include <QTemporaryDir>
#include <QTest>
#include <cstdlib>
#include <gtest/gtest.h>

namespace {
// Waits up to ten seconds with the event loop running. On a timeout the test is marked failed but
// goes on with a "no reply" error, so value() is not called on a completion that isn't ready.
CredentialReply settle(const Completion<CredentialReply>& done)
{
    EXPECT_TRUE(QTest::qWaitFor([&] { return done.isReady(); }, 10000));
    return done.isReady() ? done.value() : CredentialReply{std::nullopt, "no reply"};
}

// Every file under `dir` whose bytes hold `secret`.
QStringList filesHolding(const QString& dir, const QByteArray& secret)
{
    QStringList found;
    // Without QDir::Hidden, files whose names start with a dot would be missed. A file that can't
    // be opened is passed over.
    QDirIterator it(dir, QDir::Files | QDir::Hidden, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        QFile file(it.next());
        if (file.open(QIODevice::ReadOnly) && file.readAll().contains(secret))
            found << file.fileName();
    }
    return found;
}
}  // namespace

TEST(CredentialStore, KeepsSecretsInTheSecretServiceApartPerDataFolder)
{
    QTemporaryDir first, second;
    Lifetime owner;
    CredentialStore store(first.path()), other(second.path());
    ASSERT_TRUE(settle(store.write(owner, "password", "mật khẩu+&=1")).ok());
    ASSERT_TRUE(store.isProtected()) << "no secret service answered; ./test starts one for the tests";

    EXPECT_EQ(settle(store.read(owner, "password")).secret, "mật khẩu+&=1");
    const CredentialReply elsewhere = settle(other.read(owner, "password"));
    // A name that isn't stored is no error: the reply is ok and simply has no secret. Callers must
    // test the two separately.
    EXPECT_TRUE(elsewhere.ok());
    EXPECT_FALSE(elsewhere.secret.has_value());

    ASSERT_TRUE(settle(store.remove(owner, "password")).ok());
    const CredentialReply gone = settle(store.read(owner, "password"));
    EXPECT_TRUE(gone.ok());
    EXPECT_FALSE(gone.secret.has_value());
    EXPECT_TRUE(settle(store.remove(owner, "never-stored")).ok());
}

TEST(CredentialStore, AReplyWhoseOwnerEndedIsDropped)
{
    QTemporaryDir dir;
    CredentialStore store(dir.path());
    Lifetime owner;
    auto ended = std::make_unique<Lifetime>();
    auto dropped = store.write(*ended, "facebookAccessToken", "token");
    ended.reset();
    // The later read is settled first, which gives the dropped write's reply time to arrive before
    // the check that it did not.
    ASSERT_TRUE(settle(store.read(owner, "facebookAccessToken")).ok());
    EXPECT_FALSE(dropped.isReady());
    // Dropping the reply doesn't undo the write, so the entry may exist and has to be cleared.
    settle(store.remove(owner, "facebookAccessToken"));
}

TEST(CredentialStoreWithoutService, KeepsSecretsInMemoryOnlyAndSaysSoOnce)
{
    // The threadsafe style starts the test binary again instead of only forking, so the child
    // doesn't inherit running threads or a bus connection that is already open.
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    // The check runs in a fresh process whose D-Bus address leads nowhere.
    const QByteArray bus = qgetenv("DBUS_SESSION_BUS_ADDRESS");
    qputenv("DBUS_SESSION_BUS_ADDRESS", "unix:path=/nonexistent/bus");
    // Two writes with a single warning in the log show that it is given once. The exit code is
    // what decides: on failure the whole log goes to stderr, and that text can itself contain
    // "memory only".
    EXPECT_EXIT(
        {
            QTemporaryDir dir;
            LogCapture log;
            Lifetime owner;
            CredentialStore store(dir.path());
            const bool wrote = settle(store.write(owner, "password", "s3cr3t-in-memory")).ok();
            const auto read = settle(store.read(owner, "password")).secret;
            settle(store.write(owner, "facebookAccessToken", "t0ken"));
            const bool fine = wrote && !store.isProtected() && read == "s3cr3t-in-memory"
                              && log.count("kept in memory only") == 1
                              && filesHolding(dir.path(), "s3cr3t-in-memory").isEmpty()
                              && !log.all().contains("s3cr3t-in-memory");
            std::fprintf(stderr, "%s\n", fine ? "memory only" : qPrintable(log.all()));
            std::_Exit(fine ? 0 : 1);
        },
        ::testing::ExitedWithCode(0), "memory only");
    // A null value means the variable was not set at all, which differs from being set to nothing,
    // so it is removed again. Later tests in this process need the real bus address back.
    if (bus.isNull())
        qunsetenv("DBUS_SESSION_BUS_ADDRESS");
    else
        qputenv("DBUS_SESSION_BUS_ADDRESS", bus);
}

TEST(CredentialStore, AHeldStoreAnswersNothingUntilReleasedThenInOrder)
{
    QTemporaryDir dir;
    Lifetime owner;
    CredentialStore store(dir.path());
    store.hold();
    const auto written = store.write(owner, "password", "giữ lại");
    const auto read = store.read(owner, "password");
    // The event loop runs during this wait, so a request that slipped past the hold would have
    // time to answer.
    QTest::qWait(200);
    EXPECT_FALSE(written.isReady());
    EXPECT_FALSE(read.isReady());

    store.release();
    EXPECT_TRUE(settle(written).ok());
    EXPECT_EQ(settle(read).secret, "giữ lại");
    EXPECT_TRUE(settle(store.remove(owner, "password")).ok());
}

TEST(CredentialStore, AStoreEndedWhileHeldLeavesNothingRunning)
{
    QTemporaryDir dir;
    Lifetime owner;
    // Declared outside the block so that it outlives the store and can still be examined.
    Completion<CredentialReply> never;
    {
        CredentialStore store(dir.path());
        store.hold();
        never = store.read(owner, "password");
    }
    // Gives work left over from the destroyed store a chance to run, and so to show itself, before
    // the check.
    QTest::qWait(100);
    EXPECT_FALSE(never.isReady());
}
