/*
 * Runs the list program as a child process under a prepared environment and passes on what it
 * printed once it has ended.
 */
#include "ListBench.h"

#include <QProcess>
#include <QProcessEnvironment>
#include <cstdio>

namespace {
constexpr int limitMs = 120'000;
}

void runListBench(const QString& programDir)
{
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    // A platform already set is kept, and then the backend is left alone too.
    if (env.value(QStringLiteral("QT_QPA_PLATFORM")).isEmpty()) {
        env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
        if (env.value(QStringLiteral("QT_QUICK_BACKEND")).isEmpty())
            env.insert(QStringLiteral("QT_QUICK_BACKEND"), QStringLiteral("software"));
    }
    if (env.value(QStringLiteral("QSG_RENDER_LOOP")).isEmpty())
        env.insert(QStringLiteral("QSG_RENDER_LOOP"), QStringLiteral("basic"));
    env.insert(QStringLiteral("QT_LOGGING_RULES"), QStringLiteral("*.info=false;*.debug=false"));
    QProcess process;
    process.setProcessEnvironment(env);
    process.start(programDir + QStringLiteral("/halvex-bench-lists"), {});
    if (!process.waitForFinished(limitMs)) {
        process.kill();
        std::fprintf(stderr, "the list bench did not finish in %d s\n", limitMs / 1000);
        return;
    }
    // Output is held until the child exits, so a run cut off at 120 s prints none of it.
    std::fputs(process.readAllStandardOutput().constData(), stdout);
    // The child returns 1 if its scene fails to load or the list lacks its 500 rows.
    if (process.exitCode() != 0)
        std::fprintf(stderr, "%s", process.readAllStandardError().constData());
}
