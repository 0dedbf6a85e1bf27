/*
 * Reduces timings to a median and runs child processes for the benchmarks, blocking the caller
 * until each has ended or been given up. environment() settles how a child draws: printOf fetches
 * it itself, while timeUntil and outputOf take an environment as an argument. Nothing is kept
 * between calls, and a failure is told on standard error, with an empty result where there is one
 * to return.
 */
#include "Measure.h"

#include <QProcess>
#include <algorithm>
#include <cstdio>

// Takes the values by copy, so sorting leaves the caller's order alone.
double Measure::median(std::vector<double> values)
{
    if (values.empty())
        return 0;
    std::sort(values.begin(), values.end());
    const std::size_t middle = values.size() / 2;
    // With 1, 2, 3 and 10, middle is 2 and the result is (2 + 3) / 2 = 2.5.
    return values.size() % 2 ? values[middle] : (values[middle - 1] + values[middle]) / 2;
}

QProcessEnvironment Measure::environment()
{
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    // An empty variable counts as unset. A platform already chosen leaves the renderer alone too.
    if (env.value(QStringLiteral("QT_QPA_PLATFORM")).isEmpty()) {
        env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
        if (env.value(QStringLiteral("QT_QUICK_BACKEND")).isEmpty())
            env.insert(QStringLiteral("QT_QUICK_BACKEND"), QStringLiteral("software"));
    }
    return env;
}

std::optional<double> Measure::timeUntil(const QString& program, const QStringList& arguments, const QByteArray& mark,
                                         const QProcessEnvironment& env, int limitMs)
{
    QProcess process;
    process.setProcessEnvironment(env);
    QElapsedTimer timer;
    // Started before the process, so launching it is part of the time.
    timer.start();
    process.start(program, arguments);
    std::optional<double> ms;
    while (!ms && process.waitForReadyRead(limitMs))
        if (process.readAllStandardOutput().contains(mark))
            ms = static_cast<double>(timer.nsecsElapsed()) / 1e6;
    // The mark need not be the program's last word, so it gets time to end by itself.
    if (!process.waitForFinished(limitMs))
        process.kill();
    if (!ms)
        std::fprintf(stderr, "%s gave no \"%s\": %s\n", qPrintable(program), mark.constData(),
                     qPrintable(QString::fromLocal8Bit(process.readAllStandardError()).trimmed().right(400)));
    return ms;
}

void Measure::printOf(const QString& program, const char* failure, int limitMs)
{
    QProcessEnvironment env = environment();
    env.insert(QStringLiteral("QT_LOGGING_RULES"), QStringLiteral("*.info=false;*.debug=false;*.warning=false"));
    QProcess process;
    process.setProcessEnvironment(env);
    process.start(program, {});
    if (!process.waitForFinished(limitMs)) {
        process.kill();
        std::fprintf(stderr, "%s did not finish in %d s\n", qPrintable(program), limitMs / 1000);
        return;
    }
    std::fputs(process.readAllStandardOutput().constData(), stdout);
    if (process.exitCode() != 0)
        std::fprintf(stderr, "%s\n%s", failure, process.readAllStandardError().constData());
}

std::optional<QByteArray> Measure::outputOf(const QString& program, const QStringList& arguments,
                                            const QProcessEnvironment& env, int limitMs)
{
    QProcess process;
    process.setProcessEnvironment(env);
    process.start(program, arguments);
    // The exit status and code mean something only once the process has ended, so the wait comes
    // first.
    if (!process.waitForFinished(limitMs) || process.exitStatus() != QProcess::NormalExit || process.exitCode() != 0) {
        std::fprintf(stderr, "%s did not finish its road: %s\n", qPrintable(program),
                     qPrintable(QString::fromLocal8Bit(process.readAllStandardError()).trimmed().section(QLatin1Char('\n'), -3)));
        process.kill();
        process.waitForFinished();
        return std::nullopt;
    }
    return process.readAllStandardOutput();
}
