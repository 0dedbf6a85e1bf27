/*
 * Launches the app and a bare window as child processes, reads the lines they print and turns them
 * into median times and memory. `start` runs one process to its end and fills a `Start`; `measure`
 * collects these over several rounds and prints the tables through the median helpers.
 * `runStartupBench` keeps one portal process running for both platforms, since the app's settings
 * come from the portal's first output line. The offscreen pass comes first, then the one on a
 * virtual display if that display came up.
 */
#include "StartupBench.h"

#include "Measure.h"

#include <QProcess>
#include <QProcessEnvironment>
#include <QTemporaryDir>
#include <cstdio>
#include <map>
#include <optional>
#include <vector>

namespace {
// Bounds each single wait, not a whole run: a program that keeps printing may take longer in
// total.
constexpr int startLimitMs = 60'000;

/// The steps of a warm start to the login screen, as the app says them.
const std::vector<std::pair<const char*, const char*>> steps{
    {"first-frame", "first frame"},
    {"loading-scene", "loading scene shown"},
    {"bar-full", "loading bar full"},
    {"main-scene", "main scene shown"},
    {"login-shown", "login screen shown (\"Chơi ngay\")"},
    {"login-interactive", "login screen interactive"},
};

/// One start: when each mark arrived, and the memory lines.
struct Start {
    // Counted from just before the process is launched, so loading the program and its libraries
    // is included.
    std::map<QByteArray, double> ms;
    // Keyed by the name in the line, here "interactive" and "interactive+3s".
    std::map<QByteArray, std::pair<double, double>> mib;  // peak, resident
    std::map<QByteArray, std::pair<double, double>> stepMib;  // peak by then, resident, as each step is shown
    std::map<QByteArray, double> partMib;  // where the resident pages lie at the interactive login screen
    // Stay 0 for the bare window, which prints no "art" line.
    double rasters = 0, rasterMib = 0;  // art drawn by the interactive login screen
};

// Runs one program to its last memory line and returns what it said, or nothing if that line never
// came. The clock is read as each line is taken from the pipe, so the child needs no clock in
// common with this process.
std::optional<Start> start(const QString& program, const QStringList& arguments, const QProcessEnvironment& env)
{
    QProcess process;
    process.setProcessEnvironment(env);
    QElapsedTimer timer;
    timer.start();
    process.start(program, arguments);
    Start run;
    bool done = false;
    // The wait ends with false on silence beyond the limit, or once the process has ended or
    // failed to launch; `done` then tells a full run from a broken one.
    while (!done && process.waitForReadyRead(startLimitMs))
        while (process.canReadLine()) {
            const QList<QByteArray> words = process.readLine().trimmed().split(' ');
            // `value(0)` and the size checks let any other output pass unread, blank lines too.
            // `emplace` keeps the first arrival if a mark is said twice.
            if (words.value(0) == "mark" && words.size() == 2)
                run.ms.emplace(words[1], static_cast<double>(timer.nsecsElapsed()) / 1e6);
            if (words.value(0) == "art" && words.size() == 3) {
                run.rasters = words[1].toDouble();
                run.rasterMib = words[2].toDouble() / (1024 * 1024);
            }
            // Memory lines are in KiB and kept in MiB: 204800 becomes 200.0. The art line above is
            // in bytes, hence its larger divisor.
            if (words.value(0) == "memory-at" && words.size() == 4)
                run.stepMib[words[1]] = {words[2].toDouble() / 1024, words[3].toDouble() / 1024};
            if (words.value(0) == "memory-part" && words.size() == 3)
                run.partMib[words[1]] = words[2].toDouble() / 1024;
            if (words.value(0) == "memory" && words.size() == 4) {
                run.mib[words[1]] = {words[2].toDouble() / 1024, words[3].toDouble() / 1024};
                // The settled figures are the last thing a program says, so the suffix that
                // `measureMemoryAndQuit` adds marks the end of the run.
                done = words[1].endsWith("+3s");
            }
        }
    // After its last line the program quits by itself; one that hangs is killed once the limit has
    // passed again.
    if (!process.waitForFinished(startLimitMs))
        process.kill();
    if (!done) {
        // Only the last 600 characters of the error output are shown, where the cause of an early
        // end is likeliest to stand.
        std::fprintf(stderr, "%s did not reach the end: %s\n", qPrintable(program),
                     qPrintable(QString::fromLocal8Bit(process.readAllStandardError()).trimmed().right(600)));
        return std::nullopt;
    }
    return run;
}

// Runs that never said the mark are left out of the median, not counted as zero.
double medianOf(const std::vector<Start>& runs, const QByteArray& mark)
{
    std::vector<double> values;
    for (const Start& run : runs)
        if (const auto found = run.ms.find(mark); found != run.ms.end())
            values.push_back(found->second);
    return Measure::median(std::move(values));
}

using MemoryLines = std::map<QByteArray, std::pair<double, double>>;

/// The median peak or resident memory of one named line, read from `lines` of each run.
double medianMemory(const std::vector<Start>& runs, const QByteArray& name, bool peak, MemoryLines Start::*lines = &Start::mib)
{
    // `lines` picks which map of `Start` is read: the closing memory lines by default, or
    // `stepMib` for the figures taken at each step.
    std::vector<double> values;
    for (const Start& run : runs)
        if (const auto found = (run.*lines).find(name); found != (run.*lines).end())
            values.push_back(peak ? found->second.first : found->second.second);
    return Measure::median(std::move(values));
}

// Unlike the other medians, a run without this part counts as 0 MiB, so every run has a say.
double medianPart(const std::vector<Start>& runs, const QByteArray& part)
{
    std::vector<double> values;
    for (const Start& run : runs)
        values.push_back(run.partMib.count(part) ? run.partMib.at(part) : 0);
    return Measure::median(std::move(values));
}

/// The resident pages by what holds them, the app's beside the bare window's.
void printParts(const std::vector<Start>& apps, const std::vector<Start>& bares)
{
    static const std::vector<std::pair<const char*, const char*>> parts{
        {"qt-libraries", "Qt's libraries"},
        {"other-libraries", "other libraries"},
        {"program", "the program (code, compiled QML, resources)"},
        {"other-files", "other mapped files (fonts, bundles)"},
        {"qml-js-heap", "the QML engine's script heap"},
        {"malloc-in-use", "malloc, in use"},
        {"malloc-free", "malloc, free but kept"},
        {"anonymous-other", "other anonymous (stacks, own mappings)"},
    };
    std::printf("  %-44s %8s %8s %8s\n", "resident at the interactive login screen", "app MiB", "bare", "more");
    for (const auto& [part, label] : parts) {
        const double app = medianPart(apps, part), bare = medianPart(bares, part);
        std::printf("    %-42s %8.1f %8.1f %+8.1f\n", label, app, bare, app - bare);
    }
}

/// A display of its own on Xvfb, for as long as it lives.
class VirtualDisplay {
public:
    // With `-displayfd 1` the server picks a free display number itself and writes it to standard
    // output once it is ready, so "99" becomes ":99" and no number can clash with a running
    // server. If nothing arrives within ten seconds the name stays empty, which the caller checks.
    VirtualDisplay()
    {
        m_server.start(QStringLiteral("Xvfb"), {QStringLiteral("-displayfd"), QStringLiteral("1"), QStringLiteral("-screen"),
                                               QStringLiteral("0"), QStringLiteral("1280x720x24"), QStringLiteral("-nolisten"),
                                               QStringLiteral("tcp")});
        if (m_server.waitForReadyRead(10'000))
            m_display = QStringLiteral(":") + QString::fromLatin1(m_server.readLine().trimmed());
    }
    ~VirtualDisplay()
    {
        m_server.terminate();
        if (!m_server.waitForFinished(5000))
            m_server.kill();
    }
    VirtualDisplay(const VirtualDisplay&) = delete;
    VirtualDisplay& operator=(const VirtualDisplay&) = delete;
    QString display() const { return m_display; }

private:
    QProcess m_server;
    QString m_display;
};

void measure(const char* platform, const QProcessEnvironment& env, const QString& programDir, const QString& settings,
             int runs)
{
    // Shared by all app starts of this call, so the first fills it and the later ones start warm.
    // It goes when the call returns, so each platform warms its own.
    QTemporaryDir warmDir;
    const QString app = programDir + QStringLiteral("/halvex-bench-app");
    const QString bare = programDir + QStringLiteral("/halvex-bench-bare");
    const QStringList appArguments{QStringLiteral("--settings"), settings, QStringLiteral("--data-dir"), warmDir.path()};
    std::vector<Start> apps, bares, shared;
    // One of each to warm the file cache and fill the warm start's bundle cache;
    // then turns, so that both meet the machine in the same state.
    for (int round = -1; round < runs; ++round) {
        const auto b = start(bare, {}, env);
        const auto a = start(app, appArguments, env);
        // The bare window again with the GL context shared as the app shares it for its web view: what that costs.
        const auto g = start(bare, {QStringLiteral("--shared-gl")}, env);
        // One failed start drops the whole platform: no table is printed from fewer runs than its
        // heading states.
        if (!a || !b || !g)
            return;
        // Round -1 only warms up and is thrown away. With `runs` at 5 the loop turns six times: 18
        // processes start and 15 are kept.
        if (round >= 0) {
            bares.push_back(*b);
            apps.push_back(*a);
            shared.push_back(*g);
        }
    }
    // The unit of the "x bare" column: a step at 900 ms against a bare first frame of 300 ms
    // prints 3.0.
    const double bareFrame = medianOf(bares, "first-frame");
    std::printf("warm start to the interactive login screen, %s, software rendering, median of %d\n", platform, runs);
    // Beside each step, the resident memory as it is shown and the peak by
    // then: the step after which the peak stops rising is where it is reached.
    std::printf("  %-44s %8s %8s %10s %10s\n", "step", "app ms", "x bare", "resident", "peak MiB");
    for (const auto& [mark, label] : steps) {
        const double ms = medianOf(apps, mark);
        std::printf("  %-44s %8.0f %8.1f %10.1f %10.1f\n", label, ms, ms / bareFrame, medianMemory(apps, mark, false, &Start::stepMib),
                    medianMemory(apps, mark, true, &Start::stepMib));
    }
    std::printf("  %-44s %8.0f\n", "bare Qt Quick window with one QML file, first frame", bareFrame);
    // "interactive" must match the name that both programs pass to `measureMemoryAndQuit`;
    // otherwise these lookups find no values.
    const double appPeak = medianMemory(apps, "interactive", true);
    const double barePeak = medianMemory(bares, "interactive", true);
    const double appResident = medianMemory(apps, "interactive", false);
    const double appLater = medianMemory(apps, "interactive+3s", false);
    const double appPeakLater = medianMemory(apps, "interactive+3s", true);
    std::printf("  %-44s %8.1f MiB  (bare %.1f MiB, ratio %.2f)\n", "peak memory at the interactive login screen", appPeak,
                barePeak, appPeak / barePeak);
    // The percentage is the change in resident memory while settling: 200 MiB falling to 190
    // prints -5.0 %.
    std::printf("  %-44s %8.1f MiB -> %.1f MiB resident, peak %.1f MiB (%+.1f %%)\n", "3 s later", appResident, appLater,
                appPeakLater, (appLater - appResident) / appResident * 100);
    const double sharedPeak = medianMemory(shared, "interactive", true);
    std::printf("  %-44s %8.0f ms, peak %.1f MiB (%+.0f ms, %+.1f MiB)\n", "bare window with a shared GL context",
                medianOf(shared, "first-frame"), sharedPeak, medianOf(shared, "first-frame") - bareFrame, sharedPeak - barePeak);
    printParts(apps, bares);
    std::vector<double> rasters, rasterMib;
    for (const Start& run : apps) {
        rasters.push_back(run.rasters);
        rasterMib.push_back(run.rasterMib);
    }
    std::printf("  %-44s %8.0f      (%.1f MiB kept)\n", "art rasterised by then", Measure::median(rasters),
                Measure::median(rasterMib));
}
}  // namespace

void runStartupBench(const QString& programDir, const QString& bundleFolder, int runs)
{
    QProcessEnvironment base = QProcessEnvironment::systemEnvironment();
    // Set in the base environment, so both platforms draw by the same software renderer and differ
    // only in the window system.
    base.insert(QStringLiteral("QT_QUICK_BACKEND"), QStringLiteral("software"));
    base.insert(QStringLiteral("QT_LOGGING_RULES"), QStringLiteral("*.debug=false;*.info=false"));
    // Declared before the process that uses it, so on every return the portal is destroyed first
    // and its folder removed after.
    QTemporaryDir portalDir;
    QProcess portal;
    portal.setProcessEnvironment(base);
    portal.start(programDir + QStringLiteral("/halvex-bench-portal"), {portalDir.path(), bundleFolder});
    if (!portal.waitForReadyRead(startLimitMs)) {
        std::fprintf(stderr, "the practice portal did not start: %s\n",
                     qPrintable(QString::fromLocal8Bit(portal.readAllStandardError())));
        return;
    }
    // The portal's first line names the settings file, which is handed to each app start as
    // `--settings`.
    const QString settings = QString::fromLocal8Bit(portal.readLine()).trimmed();

    QProcessEnvironment offscreen = base;
    offscreen.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    measure("offscreen", offscreen, programDir, settings, runs);

    // Created only after the offscreen pass, so no display server runs beside those measurements.
    const VirtualDisplay xvfb;
    if (xvfb.display().isEmpty()) {
        std::fprintf(stderr, "Xvfb did not start: the start on a display is not measured\n");
    } else {
        QProcessEnvironment onDisplay = base;
        onDisplay.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("xcb"));
        onDisplay.insert(QStringLiteral("DISPLAY"), xvfb.display());
        measure("Xvfb", onDisplay, programDir, settings, runs);
    }
    portal.kill();
    portal.waitForFinished();
}
