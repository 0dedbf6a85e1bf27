/*
 * Starts the built halvex-drive program as a child process and judges it by what a caller sees:
 * the answers on standard output, the log on standard error, and the exit code. Scripts reach it
 * either as a file named on the command line or through standard input. The runs here exit with 0
 * when the steps succeed, 1 when a step fails, and 2 when the arguments, the environment or the
 * QML item are refused before any step is answered. Each test makes its own files in a temporary
 * directory, so the runs do not affect each other.
 */
#include <QImage>
#include <QJsonArray>
#include <QJsonDocument>
#include <QProcess>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include "QtPrinters.h"

// The tool itself, on the app's first scene, as a developer runs it.
namespace {

// What one run left behind. An exitCode of -1 means the program did not end normally.
struct DriveRun {
    int exitCode = -1;
    QStringList answers;
    QString log;
};

// Runs the tool to its end with `input` as its standard input. A null `patience` leaves the
// variable unset, while an empty but non-null one would be passed on as a value.
DriveRun runDrive(const QStringList& arguments, const QByteArray& input = {}, const QString& patience = {})
{
    QProcess process;
    // The runs' own patience, whatever the suite's is.
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.remove(QStringLiteral("HALVEX_DRIVE_PATIENCE"));
    if (!patience.isNull())
        environment.insert(QStringLiteral("HALVEX_DRIVE_PATIENCE"), patience);
    process.setProcessEnvironment(environment);
    process.start(QStringLiteral(HALVEX_DRIVE), arguments);
    process.write(input);
    // Closing the channel is what marks the end of the script; a tool reading standard input would
    // otherwise go on waiting for another line.
    process.closeWriteChannel();
    process.waitForFinished(60'000);
    // QProcess::exitCode() is valid only after a normal exit, so a crash is turned into -1, which
    // matches none of the codes the tests expect.
    return {process.exitStatus() == QProcess::NormalExit ? process.exitCode() : -1,
            QString::fromUtf8(process.readAllStandardOutput()).split(u'\n', Qt::SkipEmptyParts),
            QString::fromUtf8(process.readAllStandardError())};
}

}  // namespace

TEST(DriveToolTest, ReadsAndPhotographsTheFirstScene)
{
    QTemporaryDir dir;
    const QString shot = dir.filePath(QStringLiteral("title.png"));
    const QString script = dir.filePath(QStringLiteral("title.drive"));
    QFile file(script);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(QStringLiteral("see \"Halvex\"\nsee #version\ntexts\nshot \"%1\"\n").arg(shot).toUtf8());
    file.close();

    const DriveRun run = runDrive({script});
    // An assertion rather than an expectation, because the indexes below would run past the end of
    // a shorter list. The log tells why answers are lacking.
    ASSERT_EQ(run.answers.size(), 4) << run.log.toStdString();
    EXPECT_EQ(run.answers[0], "ok");
    EXPECT_EQ(run.answers[1], "ok");
    ASSERT_TRUE(run.answers[2].startsWith("ok ["));
    // mid(3) drops the leading "ok " and leaves the bare JSON array.
    const QJsonArray texts = QJsonDocument::fromJson(run.answers[2].mid(3).toUtf8()).array();
    EXPECT_EQ(texts, QJsonArray({"Halvex", "Phiên bản " HALVEX_VERSION}));
    EXPECT_EQ(run.answers[3], "ok");
    EXPECT_EQ(run.exitCode, 0) << run.log.toStdString();

    const QImage image(shot);
    EXPECT_EQ(image.size(), QSize(1280, 720));
    // The brand is drawn in its gold, not only the backdrop.
    int gold = 0;
    // The comparison is exact, so blended edge pixels do not count. More than 5,000 of the 921,600
    // pixels have to match, far more than a few stray ones.
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            gold += image.pixel(x, y) == qRgb(0xFF, 0xC8, 0x00);
    EXPECT_GT(gold, 5'000);
}

TEST(DriveToolTest, KeepsAnsweringAfterAFailureAndExitsNonZero)
{
    const DriveRun run = runDrive({}, "see \"nothing\"\nsee #title_scene\n");
    // The second answer proves that the run went on after the first step had used up its 10 s.
    EXPECT_EQ(run.answers, QStringList({R"(fail: "nothing" is not shown after 10 s)", "ok"}));
    EXPECT_EQ(run.exitCode, 1);
    EXPECT_TRUE(run.log.contains(R"(line 1: see "nothing")")) << run.log.toStdString();
    // The failure says what the screen showed at that moment.
    EXPECT_TRUE(run.log.contains("the screen shows: Halvex | Phiên bản " HALVEX_VERSION)) << run.log.toStdString();
}

TEST(DriveToolTest, PatienceStretchesEveryStepsTimeOutAndRefusesABadValue)
{
    // With a patience of 3 the default 10 s becomes 30 s, and a time written in the step is
    // stretched as well: 2 s becomes 6 s.
    const DriveRun patient = runDrive({}, "see \"nothing\"\nsee \"nothing\" 2\ngone \"Halvex\"\ntap \"nothing\"\n", "3");
    EXPECT_EQ(patient.answers, QStringList({R"(fail: "nothing" is not shown after 30 s)",
                                            R"(fail: "nothing" is not shown after 6 s)",
                                            R"(fail: "Halvex" is still shown after 30 s)",
                                            R"(fail: "nothing" is not shown after 30 s)"}));
    // One value below the range, one that is no number and one above the range.
    for (const QString& bad : {QStringLiteral("0.5"), QStringLiteral("slow"), QStringLiteral("50")}) {
        const DriveRun run = runDrive({}, "texts\n", bad);
        EXPECT_EQ(run.exitCode, 2) << bad.toStdString();
        EXPECT_TRUE(run.log.startsWith("halvex-drive: HALVEX_DRIVE_PATIENCE is a number from 1 to 20"))
            << run.log.toStdString();
    }
}

TEST(DriveToolTest, RefusesABadCommandLineWithOneClearLine)
{
    const DriveRun run = runDrive({QStringLiteral("--seed"), QStringLiteral("many")});
    EXPECT_EQ(run.exitCode, 2);
    EXPECT_TRUE(run.log.startsWith("halvex-drive: --seed takes a whole number")) << run.log.toStdString();
    EXPECT_TRUE(run.answers.isEmpty());
}

TEST(DriveToolTest, OpensAQmlItemInPlaceOfTheScenes)
{
    QTemporaryDir dir;
    const QString item = dir.filePath(QStringLiteral("Sample.qml"));
    QFile file(item);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    // The app's modules and theme, and its clock: a notice that hides itself after 8 s of app time.
    file.write(R"(import QtQuick
import Halvex.Engine
import Halvex.Ui
Item {
    Label { objectName: "sample"; text: "Bàn chơi"; color: Theme.brand; fontSize: Theme.labelSize }
    Label { objectName: "notice"; y: 60; text: "Tám giây"; HideObj { timeHide: 8 } }
})");
    file.close();

    // The notice hides after 8 s, within the 10 s that gone waits by default, so the second texts
    // lists the remaining label alone.
    const DriveRun run = runDrive({QStringLiteral("--qml"), item}, "see \"Bàn chơi\"\ntexts\ngone #notice\ntexts\n");
    EXPECT_EQ(run.answers, QStringList({"ok", R"(ok ["Bàn chơi","Tám giây"])", "ok", R"(ok ["Bàn chơi"])"}));
    EXPECT_EQ(run.exitCode, 0) << run.log.toStdString();
}

TEST(DriveToolTest, RefusesAQmlItemThatDoesNotCompileOrAPortalBesideIt)
{
    QTemporaryDir dir;
    const QString item = dir.filePath(QStringLiteral("Broken.qml"));
    QFile file(item);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write("import QtQuick\nItem { nosuch: 1 }\n");
    file.close();

    const DriveRun broken = runDrive({QStringLiteral("--qml"), item}, "texts\n");
    EXPECT_EQ(broken.exitCode, 2);
    // The unknown property stands on the second line of the written file, and the log has to point
    // there.
    EXPECT_TRUE(broken.log.contains("Broken.qml:2")) << broken.log.toStdString();
    EXPECT_TRUE(broken.answers.isEmpty());

    // The item is still the broken one, yet the log starts with the message about the options: the
    // conflict is reported ahead of any compile error.
    const DriveRun both = runDrive({QStringLiteral("--qml"), item, QStringLiteral("--settings"), item});
    EXPECT_EQ(both.exitCode, 2);
    EXPECT_TRUE(both.log.startsWith("halvex-drive: --qml opens an item")) << both.log.toStdString();
}
