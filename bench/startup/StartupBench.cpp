#include "StartupBench.h"

#include <QElapsedTimer>
#include <QProcess>
#include <QProcessEnvironment>
#include <algorithm>
#include <cstdio>
#include <optional>
#include <vector>

namespace {
constexpr int startLimitMs = 30'000;

struct Contender {
    const char* label;
    const char* program;
    std::vector<double> ms;
};

// Both contenders start under the same display; offscreen unless one is set.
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

// Milliseconds from starting `program` until it reports its first frame.
std::optional<double> startOnce(const QString& program, const QProcessEnvironment& env)
{
    QProcess process;
    process.setProcessEnvironment(env);
    process.setProcessChannelMode(QProcess::SeparateChannels);
    QElapsedTimer timer;
    timer.start();
    process.start(program, {});
    std::optional<double> ms;
    while (!ms && process.waitForReadyRead(startLimitMs))
        if (process.readAllStandardOutput().contains("frame"))
            ms = static_cast<double>(timer.nsecsElapsed()) / 1e6;
    if (!process.waitForFinished(startLimitMs))
        process.kill();
    if (!ms)
        std::fprintf(stderr, "%s gave no frame: %s\n", qPrintable(program),
                     qPrintable(QString::fromLocal8Bit(process.readAllStandardError()).trimmed()));
    return ms;
}

double median(std::vector<double> values)
{
    std::sort(values.begin(), values.end());
    const std::size_t middle = values.size() / 2;
    return values.size() % 2 ? values[middle] : (values[middle - 1] + values[middle]) / 2;
}
}  // namespace

void runStartupBench(const QString& programDir, int runs)
{
    const QProcessEnvironment env = environment();
    std::vector<Contender> contenders{{"bare Qt Quick window", "halvex-bench-bare", {}},
                                      {"app", "halvex-bench-app", {}}};
    // One start each to warm the file cache; then turns, so that both meet the
    // machine in the same state.
    for (int round = -1; round < runs; ++round)
        for (Contender& contender : contenders) {
            const auto ms = startOnce(programDir + u'/' + QLatin1String(contender.program), env);
            if (!ms)
                return;
            if (round >= 0)
                contender.ms.push_back(*ms);
        }
    const double bare = median(contenders[0].ms), app = median(contenders[1].ms);
    std::printf("cold start to the first frame (%s, median of %d)\n",
                qPrintable(env.value(QStringLiteral("QT_QPA_PLATFORM"))), runs);
    std::printf("  %-22s %8.1f ms\n  %-22s %8.1f ms\n  %-22s %8.2f\n", contenders[0].label, bare,
                contenders[1].label, app, "ratio app / bare", app / bare);
}
