// Loads and unloads of the card table's scene beside those of an empty scene,
// 20 each on the stepped clock, as a ratio; and the live objects after the
// first and the last unload, which must be the same; then the frames of a
// four-seat deal (52 cards in flight and in the hand) beside the idle table's,
// each stepped and drawn, as shares of a 60 Hz frame, and the card pool's
// size after a second deal; and Liêng's split of nine pots at four seats (36
// chips to the pots and on to their takers, nine labels), twice, beside its
// idle table, as shares of a frame. Every baseline takes turns with its case. Run by halvex-bench; prints its own lines.
#include "CardGameManager.h"
#include "Engine.h"
#include "IGUIM.h"
#include "LIENG_GameManager.h"
#include "FrameDriver.h"
#include "FrameTimes.h"
#include "PlaceState.h"
#include "bundles/Fonts.h"
#include "scenes/SceneManager.h"

#include <QElapsedTimer>
#include <algorithm>
#include <utility>
#include <vector>
#include <QGuiApplication>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickWindow>
#include <cstdio>

namespace {
constexpr int rounds = 20;

qsizetype liveObjects(const QQuickWindow& window) { return window.contentItem()->findChildren<QObject*>().size(); }

/// Milliseconds of `rounds` loads and unloads of `scene`; the live objects after the first and the last.
struct Run {
    double ms = 0;
    qsizetype afterFirst = 0;
    qsizetype afterLast = 0;
};

/// Milliseconds of one load and unload of `scene`, stepped until each is done.
double cycle(SceneManager& scenes, SteppedDriver& driver, const QString& scene)
{
    QElapsedTimer timer;
    timer.start();
    const SceneOperation load = scenes.loadSceneAdditive(scene, true);
    while (!load.isDone())
        driver.step();
    driver.step();
    const SceneOperation unload = scenes.unloadScene(scene);
    while (!unload.isDone())
        driver.step();
    driver.step();
    return static_cast<double>(timer.nsecsElapsed()) / 1e6;
}

/// The empty scene and the table take turns round by round, so neither runs alone on warm caches.
std::pair<Run, Run> alternate(SceneManager& scenes, SteppedDriver& driver, const QQuickWindow& window,
                              const QString& baseline, const QString& scene)
{
    Run empty, table;
    for (int round = 0; round < rounds; ++round) {
        empty.ms += cycle(scenes, driver, baseline);
        table.ms += cycle(scenes, driver, scene);
        if (round == 0)
            table.afterFirst = liveObjects(window);
    }
    table.afterLast = liveObjects(window);
    return {empty, table};
}

}  // namespace

int main(int argc, char* argv[])
{
    QGuiApplication application(argc, argv);
    FrameTimes::Stage stage;
    SteppedDriver& driver = stage.driver;
    QQuickWindow& window = stage.window;
    SceneManager& scenes = stage.scenes;
    scenes.registerScene(QStringLiteral("empty"), QUrl(QStringLiteral("qrc:/bench/Empty.qml")));
    scenes.registerScene(QStringLiteral("_Scene_Card_Card"),
                         QUrl(QStringLiteral("qrc:/qt/qml/Halvex/App/CardTableScene.qml")));
    // A card table of the counting game, with no room: it seats nobody and asks the server nothing.
    PlaceState::currentLobby = std::make_shared<Lobby>(Lobby{.id = 7, .name = QStringLiteral("TLMNDL")});

    const auto [empty, table] = alternate(scenes, driver, window, QStringLiteral("empty"), QStringLiteral("_Scene_Card_Card"));
    std::printf("card table scene, %d loads and unloads (%s)\n", rounds, qPrintable(QGuiApplication::platformName()));
    std::printf("  %-30s %8.1f ms\n", "empty scene", empty.ms);
    std::printf("  %-30s %8.1f ms  %.1f× the empty scene\n", "card table", table.ms, table.ms / std::max(empty.ms, 0.001));
    std::printf("  %-30s %8lld after the first, %lld after the last\n", "live objects",
                static_cast<long long>(table.afterFirst), static_cast<long long>(table.afterLast));

    // The deal at a table of four: three copies of each card fly to the others' badges.
    stage.load(QStringLiteral("_Scene_Card_Card"));
    IGUIM* cardTable = IGUIM::instance();
    CardGameManager* manager = cardTable ? cardTable->gameManager.data() : nullptr;
    if (!manager)
        return 1;
    cardTable->AddOrUpdatePlayerOnBoard(1, cardTable->currentUser);
    for (qsizetype seat = 0; seat < cardTable->players.size(); ++seat)
        cardTable->AddOrUpdatePlayerOnBoard(static_cast<qint32>(seat + 2), cardTable->players[seat]);
    QList<CardData> hand;
    for (int rank = 1; rank <= 13; ++rank)
        hand.append({rank, rank % 4});
    // The idle table and the deal take turns: idle frames before each of the two deals.
    std::vector<double> idle = FrameTimes::frames(driver, window, 30);
    manager->StartMatch(hand, false);
    std::vector<double> deal = FrameTimes::frames(driver, window, 150);
    const int poolAfterFirst = manager->pool()->size();
    FrameTimes::add(idle, FrameTimes::frames(driver, window, 30));
    manager->StartMatch(hand, false);
    FrameTimes::add(deal, FrameTimes::frames(driver, window, 150));
    std::printf("card table, a deal of 13 at four seats, stepped and drawn\n");
    FrameTimes::print("idle table", idle);
    FrameTimes::print("the deal", deal);
    std::printf("  %-30s %8d after the first deal, %d after the second\n", "card pool", poolAfterFirst,
                manager->pool()->size());
    const bool kept = table.afterFirst == table.afterLast && poolAfterFirst == manager->pool()->size();

    // Liêng's pots: nine of them, the most a split lays out, each flown from four seats to its taker.
    const SceneOperation unload = scenes.unloadScene(QStringLiteral("_Scene_Card_Card"));
    while (!unload.isDone())
        driver.step();
    PlaceState::currentLobby = std::make_shared<Lobby>(Lobby{.id = 15, .name = QStringLiteral("LIENG")});
    stage.load(QStringLiteral("_Scene_Card_Card"));
    IGUIM* liengTable = IGUIM::instance();
    auto* lieng = liengTable ? qobject_cast<LIENG_GameManager*>(liengTable->gameManager.data()) : nullptr;
    if (!lieng)
        return 1;
    liengTable->AddOrUpdatePlayerOnBoard(1, liengTable->currentUser);
    for (qsizetype seat = 0; seat < liengTable->players.size(); ++seat)
        liengTable->AddOrUpdatePlayerOnBoard(static_cast<qint32>(seat + 2), liengTable->players[seat]);
    TurnData split;
    for (qint32 pot = 0; pot < 9; ++pot)
        split.pots.append({.order = pot + 1, .takenUserId = pot % 4 + 1, .totalKoins = 1000 * (pot + 1)});
    // Two splits, each after idle frames of its own. Half a second to the pots, two on them, half a second to the takers.
    std::vector<double> liengIdle, pots;
    for (int turn = 0; turn < 2; ++turn) {
        FrameTimes::add(liengIdle, FrameTimes::frames(driver, window, 30));
        lieng->_wc_OnCalculatePot(split);
        FrameTimes::add(pots, FrameTimes::frames(driver, window, 200));
    }
    std::printf("Liêng table, nine pots split at four seats, stepped and drawn\n");
    FrameTimes::print("idle table", liengIdle);
    FrameTimes::print("the split", pots);
    return kept ? 0 : 1;
}
