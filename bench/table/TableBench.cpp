#include "TableBench.h"

#include "Measure.h"

#include <QProcess>
#include <cstdio>

namespace {
constexpr int limitMs = 120'000;
}

void runTableBench(const QString& programDir)
{
    QProcessEnvironment env = Measure::environment();
    env.insert(QStringLiteral("QT_LOGGING_RULES"), QStringLiteral("*.info=false;*.debug=false;*.warning=false"));
    QProcess process;
    process.setProcessEnvironment(env);
    process.start(programDir + QStringLiteral("/halvex-bench-table"), {});
    if (!process.waitForFinished(limitMs)) {
        process.kill();
        std::fprintf(stderr, "the table bench did not finish in %d s\n", limitMs / 1000);
        return;
    }
    std::fputs(process.readAllStandardOutput().constData(), stdout);
    if (process.exitCode() != 0)
        std::fprintf(stderr, "the card table left objects behind\n%s", process.readAllStandardError().constData());
}
