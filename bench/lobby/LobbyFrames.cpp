// A tab switch of the lobby screen: 24 tiles destroyed and built again with
// their animations, beside the same switch with bare pictures only, the two
// in turns. Run by halvex-bench; prints its own lines.
#include "FrameTimes.h"
#include "LobbyGames.h"
#include "PackedContent.h"

#include <QElapsedTimer>
#include <QGuiApplication>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickWindow>
#include <algorithm>
#include <cstdio>
#include <vector>

namespace {
constexpr int switches = 40;
constexpr int settleFrames = 4;

constexpr auto scene = R"(import QtQuick
import Halvex.Shell
Item { width: 1280; height: 720; LobbyScreen { visible: true } })";

double median(std::vector<double> values)
{
    std::sort(values.begin(), values.end());
    return values[values.size() / 2];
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
    FrameTimes::Stage stage;
    SteppedDriver& driver = stage.driver;

    PackedContent content(stage.engine, driver);
    if (!content.lobbyPictures("lobby"))
        return 1;
    const ContentBundlePtr animations = content.load(QStringLiteral("prefabs/lobby"));
    if (!animations) {
        std::fprintf(stderr, "the lobby bench found no packed animations in %s\n", HALVEX_BUNDLES);
        return 1;
    }
    AssetBundleManagement& bundles = AssetBundleManagement::getIntance();

    QQuickItem* root = stage.place(scene, QUrl(QStringLiteral("qrc:/bench/Lobby.qml")));
    if (!root)
        return 1;
    LobbyViewListView* lobby = LobbyViewListView::Instance();
    lobby->Wc_OnListLobbiesDone(WarpResponseResultCode::SUCCESS, listedGames());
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
