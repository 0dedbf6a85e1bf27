// A tab switch of the lobby screen: 24 tiles destroyed and built again with
// their animations, beside the same switch with bare pictures only, the two
// in turns. Run by halvex-bench; prints its own lines.
#include "AssetBundleManagement.h"
#include "Engine.h"
#include "FrameDriver.h"
#include "ImageSheet.h"
#include "LobbyViewListView.h"
#include "UiServices.h"
#include "bundles/BundleLoader.h"
#include "bundles/Fonts.h"
#include "bundles/LocalBundleFetcher.h"

#include <QElapsedTimer>
#include <QGuiApplication>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickWindow>
#include <QTemporaryDir>
#include <algorithm>
#include <cstdio>
#include <vector>

namespace {
constexpr int switches = 40;
constexpr int settleFrames = 4;
// Games the client shows, each with a tile of the content's own.
constexpr qint32 games[] = {7,  9,  11, 13, 15, 16, 17, 18, 19, 20, 21, 22,
                            23, 25, 26, 27, 30, 31, 32, 33, 34, 35, 36, 37};

constexpr auto scene = R"(import QtQuick
import Halvex.Shell
Item { width: 1280; height: 720; LobbyScreen { visible: true } })";

double median(std::vector<double> values)
{
    std::sort(values.begin(), values.end());
    return values[values.size() / 2];
}

ContentBundlePtr load(SteppedDriver& driver, BundleLoader& loader, const QString& name)
{
    Lifetime life;
    auto manifest = loader.fetchManifest(life);
    driver.runUntil([&] { return manifest.isReady(); }, Seconds(5));
    if (!manifest.isReady() || !manifest.value().manifest)
        return {};
    auto bundle = loader.load(life, *manifest.value().manifest, name);
    driver.runUntil([&] { return bundle.isReady(); }, Seconds(5));
    return bundle.isReady() ? bundle.value() : ContentBundlePtr{};
}

/// Milliseconds of one tab switch and the frames that draw it.
double switchTab(SteppedDriver& driver, LobbyViewListView& lobby, int tab)
{
    QElapsedTimer timer;
    timer.start();
    lobby.OnClickGameType(tab);
    // The build fills its tiles a few a frame: every tile of it counts.
    for (int frame = 0; frame < settleFrames || lobby.tilesToFill() > 0; ++frame)
        driver.step();
    return static_cast<double>(timer.nsecsElapsed()) / 1e6;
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

    QTemporaryDir cache;
    LocalBundleFetcher fetcher{QStringLiteral(HALVEX_BUNDLES)};
    BundleLoader loader{engine.scheduler(), fetcher, fetcher.base(), cache.path()};
    AssetBundleManagement& bundles = AssetBundleManagement::getIntance();
    const ContentBundlePtr texture = load(driver, loader, QStringLiteral("prefabs/texture"));
    const ContentBundlePtr animations = load(driver, loader, QStringLiteral("prefabs/lobby"));
    if (!texture || !animations) {
        std::fprintf(stderr, "the lobby bench found no packed bundles in %s\n", HALVEX_BUNDLES);
        return 1;
    }
    bundles.appendBundle(QStringLiteral("prefabs/texture"), texture);
    ImageSheet sprites;
    UiServices::set({.sprites = &sprites});

    QQmlComponent component(&qml);
    component.setData(scene, QUrl(QStringLiteral("qrc:/bench/Lobby.qml")));
    auto* root = qobject_cast<QQuickItem*>(component.create());
    if (!root) {
        std::fprintf(stderr, "%s\n", qPrintable(component.errorString()));
        return 1;
    }
    root->setParentItem(window.contentItem());
    engine.flush();
    window.show();
    LobbyViewListView* lobby = LobbyViewListView::Instance();
    QList<Lobby> listed;
    for (const qint32 id : games) {
        Lobby game;
        game.id = id;
        game.gameId = 1;
        game.status = 1;
        listed.append(game);
    }
    lobby->Wc_OnListLobbiesDone(WarpResponseResultCode::SUCCESS, listed);
    for (int i = 0; i < 30; ++i)
        driver.step();

    // Bare pictures and animated tiles take turns round by round, the animations' bundle
    // registered for the one and not the other, each round switching to each tab once.
    const AssetBundleCache bareBundles = bundles.getAssetBundlesCache();
    bundles.appendBundle(QStringLiteral("prefabs/lobby"), animations);
    const AssetBundleCache animatedBundles = bundles.getAssetBundlesCache();
    std::vector<double> bareTimes, animatedTimes;
    int bareIcons = 0;
    for (int round = 0; round < switches / 2; ++round) {
        bundles.setAssetBundlesCache(bareBundles);
        for (const int tab : {LobbyCatalog::All, LobbyCatalog::Featured})
            bareTimes.push_back(switchTab(driver, *lobby, tab));
        bareIcons = lobby->iconCount();
        bundles.setAssetBundlesCache(animatedBundles);
        for (const int tab : {LobbyCatalog::All, LobbyCatalog::Featured})
            animatedTimes.push_back(switchTab(driver, *lobby, tab));
    }
    const double bare = median(std::move(bareTimes)), animated = median(std::move(animatedTimes));

    std::printf("lobby tab switch, %d tiles rebuilt, drawn until all are filled and at least %d frames (%s)\n", lobby->iconCount(), settleFrames,
                qPrintable(QGuiApplication::platformName()));
    std::printf("  %-30s median %7.2f ms  (%d tiles)\n", "bare pictures", bare, bareIcons);
    std::printf("  %-30s median %7.2f ms\n", "animated tiles", animated);
    std::printf("  %-30s %7.2f\n", "animated / bare", animated / bare);
    UiServices::set({});
    delete root;
    return 0;
}
