// Loads and unloads of the card table's scene beside those of an empty scene,
// 20 each on the stepped clock, as a ratio; and the live objects after the
// first and the last unload, which must be the same. Run by halvex-bench;
// prints its own lines.
#include "Engine.h"
#include "FrameDriver.h"
#include "PlaceState.h"
#include "bundles/Fonts.h"
#include "scenes/SceneManager.h"

#include <QElapsedTimer>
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

Run cycle(SceneManager& scenes, SteppedDriver& driver, const QQuickWindow& window, const QString& scene)
{
    Run run;
    QElapsedTimer timer;
    timer.start();
    for (int round = 0; round < rounds; ++round) {
        const SceneOperation load = scenes.loadSceneAdditive(scene, true);
        while (!load.isDone())
            driver.step();
        driver.step();
        const SceneOperation unload = scenes.unloadScene(scene);
        while (!unload.isDone())
            driver.step();
        driver.step();
        if (round == 0)
            run.afterFirst = liveObjects(window);
    }
    run.ms = static_cast<double>(timer.nsecsElapsed()) / 1e6;
    run.afterLast = liveObjects(window);
    return run;
}
}  // namespace

int main(int argc, char* argv[])
{
    QGuiApplication application(argc, argv);
    Fonts::load();
    QQmlEngine qml;
    qml.addImportPath(QStringLiteral("qrc:/qt/qml"));
    Engine engine(qml);
    SteppedDriver driver(engine);
    QQuickWindow window;
    window.resize(1280, 720);
    window.show();
    SceneManager scenes(engine, window.contentItem());
    scenes.registerScene(QStringLiteral("empty"), QUrl(QStringLiteral("qrc:/bench/Empty.qml")));
    scenes.registerScene(QStringLiteral("_Scene_Card_Card"),
                         QUrl(QStringLiteral("qrc:/qt/qml/Halvex/App/CardTableScene.qml")));
    // A card table of the counting game, with no room: it seats nobody and asks the server nothing.
    PlaceState::currentLobby = std::make_shared<Lobby>(Lobby{.id = 7, .name = QStringLiteral("TLMNDL")});

    const Run empty = cycle(scenes, driver, window, QStringLiteral("empty"));
    const Run table = cycle(scenes, driver, window, QStringLiteral("_Scene_Card_Card"));
    std::printf("card table scene, %d loads and unloads (%s)\n", rounds, qPrintable(QGuiApplication::platformName()));
    std::printf("  %-30s %8.1f ms\n", "empty scene", empty.ms);
    std::printf("  %-30s %8.1f ms  %.1f× the empty scene\n", "card table", table.ms, table.ms / std::max(empty.ms, 0.001));
    std::printf("  %-30s %8lld after the first, %lld after the last\n", "live objects",
                static_cast<long long>(table.afterFirst), static_cast<long long>(table.afterLast));
    return table.afterFirst == table.afterLast ? 0 : 1;
}
