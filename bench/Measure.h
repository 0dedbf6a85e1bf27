#pragma once
#include <QElapsedTimer>
#include <QProcessEnvironment>
#include <QString>
#include <QStringList>
#include <optional>
#include <vector>

/// What the benchmarks share: the middle of their runs, the time of a call,
/// and fresh processes timed under one display.
namespace Measure {
double median(std::vector<double> values);

/// The median over `runs` of the microseconds one call of `fn` takes, timed over `repeat` calls.
template <typename Fn>
double medianMicros(Fn&& fn, int runs = 15, int repeat = 1)
{
    std::vector<double> times;
    for (int r = 0; r < runs; ++r) {
        QElapsedTimer timer;
        timer.start();
        for (int i = 0; i < repeat; ++i)
            fn();
        times.push_back(static_cast<double>(timer.nsecsElapsed()) / 1000.0 / repeat);
    }
    return median(std::move(times));
}

/// The system's environment, offscreen with the software renderer unless a display is set.
QProcessEnvironment environment();

/// Milliseconds from starting `program` until it says `mark` on standard output;
/// none (and why, on standard error) when it does not within `limitMs`.
std::optional<double> timeUntil(const QString& program, const QStringList& arguments, const QByteArray& mark,
                                const QProcessEnvironment& env, int limitMs);
/// What `program` printed on standard output once it ended well; none (and the last lines of its
/// error output, on standard error) when it failed or did not end within `limitMs`.
std::optional<QByteArray> outputOf(const QString& program, const QStringList& arguments, const QProcessEnvironment& env,
                                   int limitMs);
/// Runs `program`, which prints its own lines, quiet but for them, and passes them on; `failure` and its
/// error output on standard error when it fails or does not end within `limitMs`.
void printOf(const QString& program, const char* failure, int limitMs = 120'000);
}  // namespace Measure
