#include "LoadingBench.h"

#include <QDir>
#include <QElapsedTimer>
#include <QProcess>
#include <QProcessEnvironment>
#include <QTemporaryDir>
#include <algorithm>
#include <cstdio>
#include <optional>
#include <vector>

namespace {
constexpr int startLimitMs = 60'000;

QProcessEnvironment environment()
{
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    if (env.value(QStringLiteral("QT_QPA_PLATFORM")).isEmpty()) {
        env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
        if (env.value(QStringLiteral("QT_QUICK_BACKEND")).isEmpty())
            env.insert(QStringLiteral("QT_QUICK_BACKEND"), QStringLiteral("software"));
    }
    return env;
}

/// Milliseconds from starting `program` until it says `mark` on standard output.
std::optional<double> timeUntil(const QString& program, const QStringList& arguments, const QByteArray& mark,
                                const QProcessEnvironment& env)
{
    QProcess process;
    process.setProcessEnvironment(env);
    QElapsedTimer timer;
    timer.start();
    process.start(program, arguments);
    std::optional<double> ms;
    while (!ms && process.waitForReadyRead(startLimitMs))
        if (process.readAllStandardOutput().contains(mark))
            ms = static_cast<double>(timer.nsecsElapsed()) / 1e6;
    if (!process.waitForFinished(startLimitMs))
        process.kill();
    if (!ms)
        std::fprintf(stderr, "%s gave no \"%s\": %s\n", qPrintable(program), mark.constData(),
                     qPrintable(QString::fromLocal8Bit(process.readAllStandardError()).trimmed().right(400)));
    return ms;
}

double median(std::vector<double> values)
{
    std::sort(values.begin(), values.end());
    const std::size_t middle = values.size() / 2;
    return values.size() % 2 ? values[middle] : (values[middle - 1] + values[middle]) / 2;
}
}  // namespace

void runLoadingBench(const QString& programDir, const QString& bundleFolder, int runs)
{
    const QProcessEnvironment env = environment();
    QTemporaryDir portalDir, warmDir;
    QProcess portal;
    portal.setProcessEnvironment(env);
    portal.start(programDir + QStringLiteral("/halvex-bench-portal"), {portalDir.path(), bundleFolder});
    if (!portal.waitForReadyRead(startLimitMs)) {
        std::fprintf(stderr, "the practice portal did not start: %s\n", qPrintable(QString::fromLocal8Bit(portal.readAllStandardError())));
        return;
    }
    const QString settings = QString::fromLocal8Bit(portal.readLine()).trimmed();
    const QString app = programDir + QStringLiteral("/halvex-bench-loading");
    const auto start = [&](const QString& dataDir) {
        return timeUntil(app, {QStringLiteral("--settings"), settings, QStringLiteral("--data-dir"), dataDir},
                         "main", env);
    };
    std::vector<double> bare, cold, warm;
    // One of each to warm the file cache and fill the warm start's bundle cache.
    for (int round = -1; round < runs; ++round) {
        QTemporaryDir coldDir;
        const auto b = timeUntil(programDir + QStringLiteral("/halvex-bench-bare"), {}, "frame", env);
        const auto c = start(coldDir.path());
        const auto w = start(warmDir.path());
        if (!b || !c || !w)
            break;
        if (round >= 0) {
            bare.push_back(*b);
            cold.push_back(*c);
            warm.push_back(*w);
        }
    }
    portal.kill();
    portal.waitForFinished();
    if (bare.empty())
        return;
    const double b = median(bare), c = median(cold), w = median(warm);
    std::printf("start to the main scene through the loading scene (%s, median of %zu)\n",
                qPrintable(env.value(QStringLiteral("QT_QPA_PLATFORM"))), bare.size());
    std::printf("  %-34s %8.1f ms\n  %-34s %8.1f ms\n  %-34s %8.1f ms\n", "bare Qt Quick window, first frame", b,
                "cold start (empty bundle cache)", c, "warm start (bundles cached)", w);
    std::printf("  %-34s %8.2f\n  %-34s %8.2f\n", "ratio cold / bare", c / b, "ratio warm / bare", w / b);
}
