// Benchmarks run by hand:  halvex-bench [--runs N] [startup] [records] [frames] [lists] [loading] [lobby] [table] [dealer] [slot] [taixiu] [drawing] [hands] [play] [wheel] [ticker] [minipoker] [jackpots]
#include "DealerBench.h"
#include "DrawingBench.h"
#include "FrameParseBench.h"
#include "HandsBench.h"
#include "JackpotsBench.h"
#include "ListBench.h"
#include "PlayBench.h"
#include "LobbyBench.h"
#include "LoadingBench.h"
#include "MiniPokerBench.h"
#include "RecordDecodeBench.h"
#include "SlotBench.h"
#include "TaiXiuBench.h"
#include "TickerBench.h"
#include "StartupBench.h"
#include "TableBench.h"
#include "WheelBench.h"

#include <QCommandLineParser>
#include <QCoreApplication>
#include <algorithm>
#include <cstdio>
#include <functional>
#include <vector>

namespace {
struct Bench {
    const char* name;
    // The entries that capture do so by reference to main's locals, so they may run only while
    // main does.
    std::function<void()> run;
};
}  // namespace

int main(int argc, char* argv[])
{
    QCoreApplication application(argc, argv);
    QCommandLineParser parser;
    parser.setApplicationDescription(QStringLiteral("Runs the named benchmarks, or all of them."));
    parser.addHelpOption();
    const QCommandLineOption runsOption(QStringLiteral("runs"), QStringLiteral("Starts per contender (default 9)."),
                                        QStringLiteral("N"), QStringLiteral("9"));
    parser.addOption(runsOption);
    // Help text only: names are checked against the table below, so a new benchmark needs adding
    // in both places.
    parser.addPositionalArgument(QStringLiteral("names"), QStringLiteral("startup, records, frames, lists, loading, lobby, table, dealer, slot, taixiu, drawing, hands, play, wheel, ticker, minipoker, jackpots"),
                                 QStringLiteral("[names...]"));
    // Ends the program itself on --help or an unknown option, so the code below sees only options
    // that parsed.
    parser.process(application);
    bool ok = false;
    const int runs = parser.value(runsOption).toInt(&ok);
    // "abc" and "2.5" fail the conversion and clear ok; 0 converts but is below 1. Either way
    // nothing is run.
    if (!ok || runs < 1) {
        std::fprintf(stderr, "halvex-bench: --runs takes a whole number above 0\n");
        return 2;
    }

    // The play bench gets the folder above this one, since it adds "/bench" itself and also starts
    // halvex-practice from there.
    const QString programs = QCoreApplication::applicationDirPath() + QStringLiteral("/bench");
    const std::vector<Bench> benches{
        {"startup", [&] { runStartupBench(programs, QStringLiteral(HALVEX_BUNDLES), runs); }},
        {"records", [] { runRecordDecodeBench(); }},
        {"frames", [] { runFrameParseBench(); }},
        {"lists", [&] { runListBench(programs); }},
        {"loading", [&] { runLoadingBench(programs, QStringLiteral(HALVEX_BUNDLES), runs); }},
        {"lobby", [&] { runLobbyBench(programs); }},
        {"table", [&] { runTableBench(programs); }},
        {"dealer", [&] { runDealerBench(programs); }},
        {"slot", [&] { runSlotBench(programs); }},
        {"taixiu", [&] { runTaiXiuBench(programs); }},
        {"drawing", [&] { runDrawingBench(QCoreApplication::applicationDirPath(), runs); }},
        {"hands", [] { runHandsBench(); }},
        {"play", [&] { runPlayBench(QCoreApplication::applicationDirPath(), runs); }},
        {"wheel", [&] { runWheelBench(programs); }},
        {"ticker", [&] { runTickerBench(programs); }},
        {"minipoker", [&] { runMiniPokerBench(programs); }},
        {"jackpots", [&] { runJackpotsBench(programs); }},
    };
    const QStringList wanted = parser.positionalArguments();
    // Every name is checked before anything runs, so one misspelt name at the end of a list stops
    // the program at once, not after minutes of measuring. The comparison is case-sensitive.
    for (const QString& name : wanted)
        if (std::none_of(benches.begin(), benches.end(),
                         [&](const Bench& bench) { return name == QLatin1String(bench.name); })) {
            std::fprintf(stderr, "halvex-bench: no benchmark is called \"%s\"\n", qPrintable(name));
            return 2;
        }
    // Walks the table, not the arguments: "slot loading loading" runs loading once, then slot.
    // With no names, everything runs in table order.
    for (const Bench& bench : benches)
        if (wanted.isEmpty() || wanted.contains(QLatin1String(bench.name)))
            bench.run();
    // The benchmarks return nothing, so 0 says that the arguments were accepted, not that each one
    // measured something.
    return 0;
}
