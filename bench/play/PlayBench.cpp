#include "PlayBench.h"

#include "Measure.h"

#include <QMap>
#include <QProcess>
#include <QTemporaryDir>
#include <algorithm>
#include <cstdio>
#include <optional>
#include <vector>

namespace {
constexpr int runLimitMs = 600'000;

/// One phase of one run, as its program's lines say it.
struct Phase {
    QString name;
    int drawn = 0, over = 0;
    double p95 = 0, worst = 0, longestStretch = 0, residentMib = 0;
    // What a frame cost the GUI thread: its work from when it was asked to its hand-over.
    double costMedian = 0;
    // The longest piece of work while no frame was asked, which delays no picture but a tap in it.
    double longestBetween = 0;
    // The frames over 16.7 ms as counted before the meter knew when a frame was asked: each stretch cut at
    // every frame's end, frame or not.
    int overBefore = 0;
};
/// One run's phases, with the resident memory at the lobby before the first table, after each round of the tables
/// played again and at the end, and the minutes played after the lobby.
struct Run {
    std::vector<Phase> phases;
    std::vector<double> roundsMib;
    double lobbyMib = 0, endMib = 0, minutes = 0;
};

std::optional<Run> play(const QString& program, const QStringList& arguments, const QProcessEnvironment& env)
{
    const std::optional<QByteArray> output = Measure::outputOf(program, arguments, env, runLimitMs);
    if (!output)
        return std::nullopt;
    Run run;
    QMap<QString, Phase> byName;
    for (const QByteArray& line : output->split('\n')) {
        const QStringList fields = QString::fromUtf8(line).split(QLatin1Char('|'));
        if (fields.size() < 3)
            continue;
        if (fields[0] == QLatin1String("lobby")) {
            run.lobbyMib = fields[2].toDouble();
            continue;
        }
        if (fields[0] == QLatin1String("round")) {
            run.roundsMib.push_back(fields[2].toDouble());
            continue;
        }
        if (fields[0] == QLatin1String("end")) {
            run.endMib = fields[2].toDouble();
            continue;
        }
        if (fields[0] == QLatin1String("evening")) {
            run.minutes = fields[2].toDouble();
            continue;
        }
        Phase& phase = byName[fields[1]];
        phase.name = fields[1];
        if (fields[0] == QLatin1String("frames") && fields.size() == 7) {
            phase.over = fields[2].toInt();
            phase.costMedian = fields[3].toDouble();
            phase.worst = fields[4].toDouble();
            phase.p95 = fields[5].toDouble();
            phase.drawn = fields[6].toInt();
        } else if (fields[0] == QLatin1String("between") && fields.size() == 5) {
            phase.longestBetween = fields[2].toDouble();
        } else if (fields[0] == QLatin1String("before") && fields.size() == 7) {
            phase.overBefore = fields[2].toInt();
        } else if (fields[0] == QLatin1String("phase") && fields.size() == 6) {
            phase.longestStretch = fields[5].toDouble();
            run.phases.push_back(phase);
        } else if (fields[0] == QLatin1String("memory")) {
            phase.residentMib = fields[2].toDouble();
            for (Phase& done : run.phases)
                if (done.name == phase.name)
                    done.residentMib = phase.residentMib;
        }
    }
    return run;
}

/// A practice portal on free ports with a command port, its bots at twice their pace; stopped when it goes.
class Portal {
public:
    Portal(const QString& programDir, const QProcessEnvironment& env)
    {
        m_process.setProcessEnvironment(env);
        m_process.start(programDir + QStringLiteral("/halvex-practice"),
                        {QStringLiteral("--control-port"), QStringLiteral("0"), QStringLiteral("--pace"), QStringLiteral("2"),
                         QStringLiteral("--seed"), QStringLiteral("2"), QStringLiteral("--hash-iterations"),
                         QStringLiteral("10000"), QStringLiteral("--data-dir"), m_dir.path()});
        while (m_settings.isEmpty() && m_process.waitForReadyRead(20'000))
            while (m_process.canReadLine()) {
                const QString line = QString::fromLocal8Bit(m_process.readLine()).trimmed();
                if (line.startsWith(QLatin1String("control on 127.0.0.1:")))
                    m_control = line.section(QLatin1Char(':'), -1);
                else if (line.startsWith(QLatin1String("settings ")))
                    m_settings = line.mid(9);
            }
        if (m_settings.isEmpty() || m_control.isEmpty())
            std::fprintf(stderr, "the practice portal did not start\n");
    }
    ~Portal()
    {
        m_process.kill();
        m_process.waitForFinished();
    }
    Portal(const Portal&) = delete;
    Portal& operator=(const Portal&) = delete;
    bool ready() const { return !m_settings.isEmpty() && !m_control.isEmpty(); }
    QStringList arguments(const QString& dataDir) const
    {
        return {QStringLiteral("--settings"), m_settings, QStringLiteral("--data-dir"), dataDir, QStringLiteral("--control"),
                m_control};
    }

private:
    QTemporaryDir m_dir;
    QProcess m_process;
    QString m_settings, m_control;
};

/// Each phase by name in the first run's order: frames drawn and over-budget frames of all runs (and as counted
/// before the meter knew when a frame was asked), the median run's median and p95 frame cost, the worst frame and
/// stretch of any, the longest work while no frame was asked, the median resident memory after it; the median
/// also as a share of the bare fade's. Then the goals, read from the same figures: no frame over 16.7 ms, each
/// phase's median frame cost within 2× the bare fade's, and no stretch over 50 ms entering a table.
void print(const std::vector<Run>& runs, double bareCost)
{
    int overInAll = 0, overBeforeInAll = 0;
    QStringList costly, slowEntrances;
    for (const Phase& first : runs.front().phases) {
        std::vector<double> costs, p95s, resident;
        int drawn = 0, over = 0, overBefore = 0;
        double worst = 0, stretch = 0, between = 0;
        for (const Run& run : runs)
            for (const Phase& phase : run.phases)
                if (phase.name == first.name) {
                    costs.push_back(phase.costMedian);
                    p95s.push_back(phase.p95);
                    resident.push_back(phase.residentMib);
                    drawn += phase.drawn;
                    over += phase.over;
                    overBefore += phase.overBefore;
                    worst = std::max(worst, phase.worst);
                    stretch = std::max(stretch, phase.longestStretch);
                    between = std::max(between, phase.longestBetween);
                }
        const double cost = Measure::median(costs);
        std::printf("  %-40s %5d frames  cost median %6.2f ms", qPrintable(first.name), drawn, cost);
        if (bareCost > 0)
            std::printf(" (%.2f× bare)", cost / bareCost);
        std::printf(", p95 %6.2f  worst %6.2f  over 16.7 ms: %d (counted before: %d)  longest stretch %6.1f ms, "
                    "between frames %6.1f ms",
                    Measure::median(p95s), worst, over, overBefore, stretch, between);
        if (Measure::median(resident) > 0)
            std::printf("  resident after %6.1f MiB", Measure::median(resident));
        std::printf("\n");
        overInAll += over;
        overBeforeInAll += overBefore;
        if (bareCost > 0 && cost > 2 * bareCost)
            costly << QStringLiteral("%1 (%2×)").arg(first.name).arg(cost / bareCost, 0, 'f', 1);
        if (first.name.contains(QLatin1String("entering")) && stretch > 50)
            slowEntrances << QStringLiteral("%1 (%2 ms)").arg(first.name).arg(stretch, 0, 'f', 0);
    }
    if (bareCost <= 0)
        return;
    const auto list = [](const QStringList& names) { return names.isEmpty() ? QStringLiteral("none") : names.join(QStringLiteral("; ")); };
    std::printf("  goals: frames over 16.7 ms %d (counted before: %d); median frame cost over 2× the bare fade's: %s; "
                "entrances with a stretch over 50 ms: %s\n",
                overInAll, overBeforeInAll, qPrintable(list(costly)), qPrintable(list(slowEntrances)));
}

/// The resident memory at the lobby before the first table, after the first round of the tables, at the most after
/// a round and at the evening's end, medians of the runs.
void printMemory(const std::vector<Run>& runs)
{
    std::vector<double> lobby, first, most, last, minutes;
    std::size_t rounds = 0;
    for (const Run& run : runs)
        if (run.lobbyMib > 0 && !run.phases.empty() && run.phases.back().residentMib > 0) {
            lobby.push_back(run.lobbyMib);
            first.push_back(run.phases.back().residentMib);
            const double end = run.endMib > 0 ? run.endMib : run.phases.back().residentMib;
            last.push_back(end);
            most.push_back(std::max(end, run.roundsMib.empty()
                                             ? 0.0
                                             : *std::max_element(run.roundsMib.begin(), run.roundsMib.end())));
            minutes.push_back(run.minutes);
            rounds = std::max(rounds, run.roundsMib.size() + 1);
        }
    if (lobby.empty())
        return;
    const double atLobby = Measure::median(lobby), after = Measure::median(last);
    std::printf("  resident at the lobby %.1f MiB, after the first round of the tables %.1f MiB, at the most after a "
                "round %.1f MiB; after %.1f minutes of play (%zu rounds) %.1f MiB (%.2f× the lobby's)\n",
                atLobby, Measure::median(first), Measure::median(most), Measure::median(minutes), rounds, after,
                after / atLobby);
}
}  // namespace

void runPlayBench(const QString& programDir, int runs)
{
    const QProcessEnvironment env = Measure::environment();
    const QString program = programDir + QStringLiteral("/bench/halvex-bench-play");
    const QString bareProgram = programDir + QStringLiteral("/bench/halvex-bench-drawing");
    // The bare fade and the evening take turns, each evening on a portal and a new device of its own.
    std::vector<Run> bare, app;
    for (int round = 0; round < runs; ++round) {
        const Portal portal(programDir, env);
        QTemporaryDir device;
        if (!portal.ready())
            break;
        const auto b = play(bareProgram, {QStringLiteral("--bare")}, env);
        const auto a = play(program, portal.arguments(device.path()), env);
        if (!b || !a || b->phases.empty() || a->phases.empty())
            break;
        bare.push_back(*b);
        app.push_back(*a);
    }
    if (app.empty())
        return;
    std::printf("frames played through the lobby and four tables (%s, %s, 1280x720, %zu runs: frames drawn and "
                "over-budget frames of all runs, the median run's median and p95, the worst of any; a frame's cost is "
                "the GUI thread's work from when the frame was asked to its hand-over, its waits left out; between "
                "frames: the longest work while no frame was asked)\n",
                qPrintable(env.value(QStringLiteral("QT_QPA_PLATFORM"))),
                qPrintable(env.value(QStringLiteral("QT_QUICK_BACKEND"), QStringLiteral("default"))), app.size());
    print(bare, 0);
    std::vector<double> bareCosts;
    for (const Run& run : bare)
        bareCosts.push_back(run.phases.front().costMedian);
    print(app, Measure::median(bareCosts));
    printMemory(app);
}
