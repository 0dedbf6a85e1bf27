#include "AccountBook.h"
#include "Settle.h"

#include <QFile>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>
#include <QUrl>
#include <gtest/gtest.h>
#include <csignal>

namespace {
/// The portal program on a data folder, as a road starts it.
struct PortalRun {
    QProcess process;
    QByteArray out;
    quint16 gamePort = 0;
    quint16 webPort = 0;

    bool start(const QString& dataDir, const QStringList& more = {})
    {
        process.start(QStringLiteral(HALVEX_PRACTICE),
                      QStringList{QStringLiteral("--data-dir"), dataDir, QStringLiteral("--hash-iterations"),
                                  QStringLiteral("1000"), QStringLiteral("--bots"), QStringLiteral("0")}
                          + more);
        if (!process.waitForStarted(5000))
            return false;
        // A portal that cannot take the port it was given ends at once: no need to wait out the time.
        if (!waitForEvents([&] {
                out += process.readAllStandardOutput();
                return (out.contains("game server on ") && out.endsWith('\n')) || process.state() == QProcess::NotRunning;
            }, 20'000) || process.state() == QProcess::NotRunning)
            return false;
        for (const QByteArray& line : out.split('\n')) {
            if (line.startsWith("game server on "))
                gamePort = line.split(':').last().toUShort();
            if (line.startsWith("settings ")) {
                QFile settings(QString::fromUtf8(line.mid(9)));
                if (settings.open(QIODevice::ReadOnly))
                    webPort = static_cast<quint16>(
                        QUrl(QJsonDocument::fromJson(settings.readAll()).object().value("configUrl").toString()).port());
            }
        }
        return gamePort > 0 && webPort > 0;
    }
    /// Sends `signal` and waits for the end: the exit code, or -1 when it crashed or hung.
    int stop(int signal)
    {
        ::kill(static_cast<pid_t>(process.processId()), signal);
        if (!process.waitForFinished(20'000))
            return -1;
        return process.exitStatus() == QProcess::NormalExit ? process.exitCode() : -1;
    }
};
}  // namespace

TEST(PracticePortalProgram, AStopSignalEndsItWholeAndARestartTakesItsPortsAndPaysBackWhatItHeld)
{
    QTemporaryDir data;
    PortalRun first;
    ASSERT_TRUE(first.start(data.path())) << first.process.readAllStandardError().toStdString();
    EXPECT_EQ(first.stop(SIGTERM), 0) << "a stop, not a death by the signal";

    // While it was down, a pot was left open in its book, as a stop mid-match leaves one.
    const QString path = data.filePath(QStringLiteral("accounts.sqlite"));
    qint32 minh = 0;
    {
        AccountBook book(path, 1000);
        ASSERT_TRUE(book.isOpen());
        minh = book.create(QStringLiteral("minh"), QStringLiteral("secret"), {}, 10'000)->id;
        const qint64 pot = book.openPot(17, 19, 1000);
        ASSERT_TRUE(book.stakeIntoPot(pot, {minh, 1000}));
        ASSERT_TRUE(book.stakeIntoPot(pot, {900'001, 1000, false}));
    }

    PortalRun second;
    ASSERT_TRUE(second.start(data.path())) << second.process.readAllStandardError().toStdString();
    EXPECT_EQ(second.gamePort, first.gamePort) << "apps that know the portal find it again";
    EXPECT_EQ(second.webPort, first.webPort);
    EXPECT_EQ(second.stop(SIGINT), 0);
    {
        AccountBook book(path, 1000);
        EXPECT_TRUE(book.openPots().isEmpty());
        EXPECT_EQ(book.find(QStringLiteral("minh"))->gold, 10'000) << "his stake came back";
        EXPECT_EQ(book.audit(), QString());
    }

    // A port given is the one taken, and kept for the next start.
    PortalRun third;
    const quint16 asked = first.webPort == 65535 ? 65534 : first.webPort + 1;
    if (third.start(data.path(), {QStringLiteral("--web-port"), QString::number(asked)})) {
        EXPECT_EQ(third.webPort, asked);
        EXPECT_EQ(third.stop(SIGTERM), 0);
        PortalRun fourth;
        ASSERT_TRUE(fourth.start(data.path()));
        EXPECT_EQ(fourth.webPort, asked);
        EXPECT_EQ(fourth.stop(SIGTERM), 0);
    }
}
