#include "StartupBench.h"

#include "Measure.h"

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
}  // namespace

void runStartupBench(const QString& programDir, int runs)
{
    const QProcessEnvironment env = Measure::environment();
    std::vector<Contender> contenders{{"bare Qt Quick window", "halvex-bench-bare", {}},
                                      {"app", "halvex-bench-app", {}}};
    // One start each to warm the file cache; then turns, so that both meet the
    // machine in the same state.
    for (int round = -1; round < runs; ++round)
        for (Contender& contender : contenders) {
            const auto ms = Measure::timeUntil(programDir + u'/' + QLatin1String(contender.program), {}, "frame", env,
                                               startLimitMs);
            if (!ms)
                return;
            if (round >= 0)
                contender.ms.push_back(*ms);
        }
    const double bare = Measure::median(contenders[0].ms), app = Measure::median(contenders[1].ms);
    std::printf("cold start to the first frame (%s, median of %d)\n",
                qPrintable(env.value(QStringLiteral("QT_QPA_PLATFORM"))), runs);
    std::printf("  %-22s %8.1f ms\n  %-22s %8.1f ms\n  %-22s %8.2f\n", contenders[0].label, bare,
                contenders[1].label, app, "ratio app / bare", app / bare);
}
