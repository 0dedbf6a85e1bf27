/*
 * Times three kinds of process start in turns and prints their medians and two ratios. A portal
 * process runs throughout; the first line it prints is the settings path handed to every app
 * start. Each round starts the bare window, then the app on a new data directory, then the app on
 * one kept for all rounds.
 */
#include "LoadingBench.h"

#include "Measure.h"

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
// Applies to the portal's first output and to each timed start separately, not to the whole bench.
constexpr int startLimitMs = 60'000;
}  // namespace

void runLoadingBench(const QString& programDir, const QString& bundleFolder, int runs)
{
    const QProcessEnvironment env = Measure::environment();
    // Declared before the process, so on an early return QProcess's destructor ends the portal
    // before its directory is removed.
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
        return Measure::timeUntil(app, {QStringLiteral("--settings"), settings, QStringLiteral("--data-dir"), dataDir},
                                  "main", env, startLimitMs);
    };
    std::vector<double> bare, cold, warm;
    // One of each to warm the file cache and fill the warm start's bundle cache.
    for (int round = -1; round < runs; ++round) {
        // New in every round, so nothing an earlier start stored can shorten this one.
        QTemporaryDir coldDir;
        const auto b = Measure::timeUntil(programDir + QStringLiteral("/halvex-bench-bare"), {}, "frame", env, startLimitMs);
        const auto c = start(coldDir.path());
        const auto w = start(warmDir.path());
        // A failed start drops its whole round, which keeps the three lists equally long; earlier
        // rounds still count.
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
    const double b = Measure::median(bare), c = Measure::median(cold), w = Measure::median(warm);
    std::printf("start to the main scene through the loading scene (%s, median of %zu)\n",
                qPrintable(env.value(QStringLiteral("QT_QPA_PLATFORM"))), bare.size());
    std::printf("  %-34s %8.1f ms\n  %-34s %8.1f ms\n  %-34s %8.1f ms\n", "bare Qt Quick window, first frame", b,
                "cold start (empty bundle cache)", c, "warm start (bundles cached)", w);
    std::printf("  %-34s %8.2f\n  %-34s %8.2f\n", "ratio cold / bare", c / b, "ratio warm / bare", w / b);
}
