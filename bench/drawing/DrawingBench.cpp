/*
 * Runs a separate drawing program several times, reads the figures it prints, and merges them into
 * one report. A first run up to the login fills a seed folder; each round then starts a Portal,
 * copies the seed, and plays the bare window and then the app. play() turns one process's output
 * into a Run and print() folds the Runs phase by phase, while runDrawingBench itself adds the
 * scenes' first frames and the closing ratio. Portals share one fixed port, so each must be gone
 * before the next starts.
 */
#include "DrawingBench.h"

#include "Measure.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QMap>
#include <QProcess>
#include <QTemporaryDir>
#include <QThread>
#include <algorithm>
#include <cstdio>
#include <optional>

namespace {
constexpr int runLimitMs = 120'000;
// About 16.67 ms. Only the closing line prints it; the counts of frames over the budget are made
// by the program being run and read here as they come.
constexpr double frameBudgetMs = 1000.0 / 60.0;

/// What one run says: its phases and scenes, in order.
struct Run {
    /// A long stretch by what it was spent on.
    struct Stall {
        // play() fills these by position in the order of the stall line's fields, so both must
        // change together.
        double ms = 0, work = 0, polish = 0, sync = 0, render = 0, swap = 0, after = 0;
    };
    // Also built by position in play(). Its worst stall stays all zero when no stall line came for
    // the phase, which print() takes as nothing to show.
    struct Phase {
        QString name;
        int frames = 0, over = 0;
        double median = 0, longest = 0;
        Stall worst;  // the phase's longest stretch over the budget
        std::vector<std::pair<QString, double>> steps;  // each step's longest stretch
        /// Its rendering in all: wall time, and the process's processor time meanwhile.
        double renderWall = 0, renderCpu = 0;
        /// Its frames, each from when it was asked to its hand-over: the longest, and how many were over the budget.
        double longestFrame = 0;
        int framesOver = 0;
    };
    std::vector<Phase> phases;
    /// A scene's first frame, whole and by its steps.
    struct First {
        QString name;
        double whole = 0, toFrame = 0, sync = 0, render = 0, swap = 0;
    };
    std::vector<First> scenes;
};

// Parses the output only after the program has ended well, so a run that failed or passed
// runLimitMs adds no partial figures.
std::optional<Run> play(const QString& program, const QStringList& arguments, const QProcessEnvironment& env)
{
    const std::optional<QByteArray> output = Measure::outputOf(program, arguments, env, runLimitMs);
    if (!output)
        return std::nullopt;
    Run run;
    // These maps hold details by phase name until the phase's own line picks them up. The program
    // therefore has to print a phase's stall, step, render and frames lines before its phase line.
    QMap<QString, Run::Stall> worst;
    QMap<QString, std::vector<std::pair<QString, double>>> steps;
    QMap<QString, std::pair<double, double>> rendering;  // wall and processor time
    QMap<QString, std::pair<int, double>> frames;  // over the budget, longest
    for (const QByteArray& line : output->split('\n')) {
        // A line counts only when both its tag and its number of fields match; others are passed
        // over. For example, phase|menu|120|2|16.6|21.3 reads as 120 frames, 2 over, median 16.6
        // ms and longest 21.3 ms.
        const QStringList fields = QString::fromUtf8(line).split(QLatin1Char('|'));
        if (fields.size() == 10 && fields[0] == QLatin1String("stall")) {
            const Run::Stall stall{fields[3].toDouble(), fields[4].toDouble(), fields[5].toDouble(), fields[6].toDouble(),
                                   fields[7].toDouble(), fields[8].toDouble(), fields[9].toDouble()};
            // Keeps the longest stall of a phase: after 18, 25 and 20 ms it holds 25. A name not
            // seen before starts at 0 ms.
            if (stall.ms > worst[fields[1]].ms)
                worst[fields[1]] = stall;
        } else if (fields.size() == 5 && fields[0] == QLatin1String("step")) {
            // Kept in the order printed, because print() matches steps between runs by their
            // position.
            steps[fields[1]].emplace_back(fields[2], fields[3].toDouble());
        } else if (fields.size() == 5 && fields[0] == QLatin1String("render")) {
            rendering[fields[1]] = {fields[3].toDouble(), fields[4].toDouble()};
        } else if (fields.size() == 7 && fields[0] == QLatin1String("frames")) {
            // The count comes first and the longest second here, while Phase wants longestFrame
            // before framesOver, hence the swapped order where the phase is built.
            frames[fields[1]] = {fields[2].toInt(), fields[4].toDouble()};
        } else if (fields.size() == 6 && fields[0] == QLatin1String("phase"))
            run.phases.push_back({fields[1], fields[2].toInt(), fields[3].toInt(), fields[4].toDouble(), fields[5].toDouble(),
                                  worst.value(fields[1]), steps.value(fields[1]), rendering.value(fields[1]).first,
                                  rendering.value(fields[1]).second, frames.value(fields[1]).second,
                                  frames.value(fields[1]).first});
        else if (fields.size() == 7 && fields[0] == QLatin1String("scene"))
            run.scenes.push_back({fields[1], fields[2].toDouble(), fields[3].toDouble(), fields[4].toDouble(),
                                  fields[5].toDouble(), fields[6].toDouble()});
    }
    return run;
}

/// A copy of the folder, so every run starts from the same cached bundles as a new device.
bool copyFolder(const QString& from, const QString& to)
{
    QDirIterator files(from, QDir::Files | QDir::Hidden | QDir::NoDotAndDotDot, QDirIterator::Subdirectories);
    while (files.hasNext()) {
        const QString file = files.next();
        // The rest of the path keeps its leading slash: from /tmp/seed, the file /tmp/seed/a/b.bin
        // gives /a/b.bin to put after the new folder. This needs `from` without a slash at its
        // end.
        const QString target = to + file.mid(from.size());
        // The folder is made first since QFile::copy makes none. It also refuses to overwrite, so
        // the target should start out empty.
        if (!QDir().mkpath(QFileInfo(target).path()) || !QFile::copy(file, target))
            return false;
    }
    return true;
}

// Needs at least one run. A phase that the first run lacks is not shown.
void print(const std::vector<Run>& runs)
{
    // Phases by name in the order of the first run; the worst run's figures.
    for (const Run::Phase& first : runs.front().phases) {
        std::vector<double> longest, wall, cpu, longestFrame;
        std::vector<Run::Stall> stalls;
        int frames = 0, over = 0, framesOver = 0;
        double median = 0;
        for (const Run& run : runs)
            for (const Run::Phase& phase : run.phases)
                if (phase.name == first.name) {
                    longest.push_back(phase.longest);
                    longestFrame.push_back(phase.longestFrame);
                    framesOver = std::max(framesOver, phase.framesOver);
                    if (phase.worst.ms > 0)
                        stalls.push_back(phase.worst);
                    // A phase without frames is left out of the averages, which would otherwise
                    // divide by zero.
                    if (phase.frames > 0) {
                        wall.push_back(phase.renderWall / phase.frames);
                        cpu.push_back(phase.renderCpu / phase.frames);
                    }
                    frames = std::max(frames, phase.frames);
                    over = std::max(over, phase.over);
                    // This is the highest of the runs' medians, not a median over all their
                    // frames.
                    median = std::max(median, phase.median);
                }
        // The first run always matches its own phase, so the lists of longest times are never
        // empty here.
        std::printf("  %-44s %5d frames  stretch median %6.2f ms  longest %6.2f ms (median run %6.2f)  over 16.7 ms: %d\n",
                    qPrintable(first.name), frames, median, *std::max_element(longest.begin(), longest.end()),
                    Measure::median(longest), over);
        // Each frame on its own: the work from when it was asked to its hand-over.
        std::printf("    each frame from when it was asked: longest %6.2f ms (median run %6.2f), over 16.7 ms: %d\n",
                    *std::max_element(longestFrame.begin(), longestFrame.end()), Measure::median(longestFrame), framesOver);
        // Rendering a frame, wall and processor time, the median of the runs.
        if (!wall.empty())
            std::printf("    rendering, median of the runs: %.2f ms a frame, processor time %.2f ms a frame\n",
                        Measure::median(wall), Measure::median(cpu));
        // Each step's longest stretch, the median of the runs.
        QString bySteps;
        // Steps pair up by index and take their names from the first run; a run with fewer steps
        // just adds no value.
        for (std::size_t i = 0; i < first.steps.size(); ++i) {
            std::vector<double> values;
            for (const Run& run : runs)
                for (const Run::Phase& phase : run.phases)
                    if (phase.name == first.name && i < phase.steps.size())
                        values.push_back(phase.steps[i].second);
            bySteps += QStringLiteral("%1%2 %3 ms").arg(i ? QStringLiteral(", ") : QString(), first.steps[i].first)
                           .arg(Measure::median(values), 0, 'f', 2);
        }
        if (!bySteps.isEmpty())
            std::printf("    longest stretch by step, median of the runs: %s\n", qPrintable(bySteps));
        if (stalls.empty())
            continue;
        // The median run's longest stretch, by what it spent.
        std::sort(stalls.begin(), stalls.end(), [](const Run::Stall& a, const Run::Stall& b) { return a.ms < b.ms; });
        // Picks one real stall instead of averaging, so its parts belong together. With an even
        // count it takes the lower middle: of 18, 20, 25 and 30 ms, index (4 - 1) / 2 = 1 gives
        // 20.
        const Run::Stall& s = stalls[(stalls.size() - 1) / 2];
        std::printf("    its longest stretch in the median run, %.2f ms: work before the frame %.2f, polish and animations %.2f, "
                    "sync %.2f, render %.2f, swap %.2f, after the frame %.2f\n",
                    s.ms, s.work, s.polish, s.sync, s.render, s.swap, s.after);
    }
}


/// A practice portal on the standard game port with accounts of its own, so
/// every run's device is new to it; stopped when it goes.
class Portal {
public:
    // Returns once the portal has printed its settings line or the tries have run out; callers
    // tell the two apart by whether settings() is empty.
    Portal(const QString& programDir, const QProcessEnvironment& env)
    {
        // The app's game port is fixed: while another portal holds it, try again.
        for (int attempt = 0; attempt < 60 && m_settings.isEmpty(); ++attempt) {
            if (attempt > 0)
                QThread::sleep(1);
            m_process.setProcessEnvironment(env);
            m_process.start(programDir + QStringLiteral("/halvex-practice"),
                            {QStringLiteral("--game-port"), QStringLiteral("8686"), QStringLiteral("--data-dir"), m_dir.path()});
            // Stops at the settings line, when the portal exits, or after 20 seconds without
            // output.
            while (m_settings.isEmpty() && m_process.waitForReadyRead(20'000))
                while (m_process.canReadLine()) {
                    const QString line = QString::fromLocal8Bit(m_process.readLine()).trimmed();
                    // The prefix is nine characters long, so "settings /tmp/x" leaves "/tmp/x".
                    if (line.startsWith(QLatin1String("settings ")))
                        m_settings = line.mid(9);
                }
            m_process.waitForFinished(0);
        }
        if (m_settings.isEmpty())
            std::fprintf(stderr, "the practice portal did not start on the game port\n");
    }
    ~Portal()
    {
        // Waiting after the kill makes sure the process is gone before its data folder is removed.
        m_process.kill();
        m_process.waitForFinished();
    }
    QString settings() const { return m_settings; }

private:
    // Declared before the process, so the folder is destroyed after it.
    QTemporaryDir m_dir;
    QProcess m_process;
    QString m_settings;
};
}  // namespace

void runDrawingBench(const QString& programDir, int runs)
{
    const QProcessEnvironment env = Measure::environment();
    const QString program = programDir + QStringLiteral("/bench/halvex-bench-drawing");
    QTemporaryDir seedDir;
    // A first start fills the bundle cache that every measured start copies.
    bool seeded = false;
    {
        // The inner block ends this portal, freeing the port before the first round asks for it.
        const Portal portal(programDir, env);
        seeded = !portal.settings().isEmpty()
                 && play(program, {QStringLiteral("--settings"), portal.settings(), QStringLiteral("--data-dir"), seedDir.path(), QStringLiteral("--until-login")}, env);
    }
    std::vector<Run> bare, app;
    for (int round = 0; seeded && round < runs; ++round) {
        // A folder for this round alone, so nothing the app writes reaches the seed or the next
        // round.
        QTemporaryDir runDir;
        const Portal portal(programDir, env);
        if (portal.settings().isEmpty() || !copyFolder(seedDir.path(), runDir.path()))
            break;
        const auto b = play(program, {QStringLiteral("--bare")}, env);
        const auto a = play(program, {QStringLiteral("--settings"), portal.settings(), QStringLiteral("--data-dir"), runDir.path()}, env);
        if (!b || !a)
            break;
        // Both lists grow together, after both plays succeeded, so they cover the same rounds. A
        // failed round ends the loop but keeps the earlier ones.
        bare.push_back(*b);
        app.push_back(*a);
    }
    if (app.empty() || bare.empty())
        return;
    // The count printed is of rounds completed, which can be below the number asked for.
    std::printf("frames drawn, warm start through the menu (%s, %s, 1280x720, %zu runs; the worst run's figures)\n",
                qPrintable(env.value(QStringLiteral("QT_QPA_PLATFORM"))), qPrintable(env.value(QStringLiteral("QT_QUICK_BACKEND"), QStringLiteral("default"))),
                app.size());
    print(bare);
    print(app);
    // Each scene's first frame, the median of each of its steps.
    QMap<QString, std::vector<Run::First>> firsts;
    for (const Run& run : app)
        for (const Run::First& first : run.scenes)
            firsts[first.name].push_back(first);
    // QMap iterates by key, so scenes come out sorted by name, not in the order they were shown.
    for (auto it = firsts.cbegin(); it != firsts.cend(); ++it) {
        // Each part gets its own median, so the parts need not add up to the whole, and may come
        // from different runs.
        const auto medianOf = [&](double Run::First::*part) {
            std::vector<double> values;
            for (const Run::First& first : it.value())
                values.push_back(first.*part);
            return Measure::median(values);
        };
        double longest = 0;
        for (const Run::First& first : it.value())
            longest = std::max(longest, first.whole);
        std::printf("  first frame of scene %-23s median %6.2f ms  longest %6.2f ms  (medians: to the frame %6.2f, sync %6.2f, "
                    "render %6.2f, swap %6.2f)\n",
                    qPrintable(it.key()), medianOf(&Run::First::whole), longest, medianOf(&Run::First::toFrame),
                    medianOf(&Run::First::sync), medianOf(&Run::First::render), medianOf(&Run::First::swap));
    }
    // The single longest stretch over all phases and runs on each side, so one slow frame decides
    // the figure.
    double bareLongest = 0, appLongest = 0;
    for (const Run& run : bare)
        for (const Run::Phase& phase : run.phases)
            bareLongest = std::max(bareLongest, phase.longest);
    for (const Run& run : app)
        for (const Run::Phase& phase : run.phases)
            appLongest = std::max(appLongest, phase.longest);
    // A bare time of zero prints a ratio of 0 instead of dividing by it.
    std::printf("  %-44s %6.2f ms (bare %6.2f ms, ratio %.2f; budget %.1f ms)\n", "longest stretch of the road", appLongest,
                bareLongest, bareLongest > 0 ? appLongest / bareLongest : 0.0, frameBudgetMs);
}
