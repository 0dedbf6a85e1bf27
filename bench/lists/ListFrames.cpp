// Frame times of the staggered list builder: 500 rows of the look's row, one
// a frame, beside frames of the same scene with nothing to do, and the frames
// of the entrance that follows; each frame's step and drawing. Run by halvex-bench; prints its own lines.
#include "Engine.h"
#include "FrameDriver.h"
#include "ListViewItem.h"
#include "bundles/Fonts.h"
#include "widgets/PictureCache.h"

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
constexpr int rowCount = 500;
constexpr int idleFrames = 240;
constexpr Seconds entrance{2.0};

constexpr auto scene = R"(import QtQuick
import Halvex.Engine
import Halvex.Ui
Item {
    width: 1280; height: 720
    UIManager { }
    ScrollView { x: 240; y: 100; width: 820; height: 560
        content: VerticalGroup { id: rows; width: 820; spacing: 10 } }
    ListViewItem { objectName: "builder"; folderParent: rows; isCrow: true
        itemView: Component { ListRow { width: 820 } } }
})";

struct Frames {
    std::vector<double> ms;

    void add(double value) { ms.push_back(value); }
    double at(double share) const
    {
        std::vector<double> sorted = ms;
        std::sort(sorted.begin(), sorted.end());
        return sorted[std::min(sorted.size() - 1, static_cast<std::size_t>(share * double(sorted.size())))];
    }
    double total() const
    {
        double sum = 0;
        for (double value : ms)
            sum += value;
        return sum;
    }
    void print(const char* label) const
    {
        std::printf("  %-30s %5zu frames  median %6.2f ms  p95 %6.2f ms  max %6.2f ms\n", label, ms.size(), at(0.5),
                    at(0.95), at(1.0));
    }
};

/// One frame as the player gets it: the engine's step, then the window drawn
/// whole (a grab draws every pixel, more than a frame's damaged part).
double timedStep(SteppedDriver& driver, QQuickWindow& window)
{
    QElapsedTimer timer;
    timer.start();
    driver.step();
    (void)window.grabWindow();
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

    QQmlComponent component(&qml);
    component.setData(scene, QUrl(QStringLiteral("qrc:/bench/Lists.qml")));
    auto* root = qobject_cast<QQuickItem*>(component.create());
    if (!root) {
        std::fprintf(stderr, "%s\n", qPrintable(component.errorString()));
        return 1;
    }
    root->setParentItem(window.contentItem());
    engine.flush();
    window.show();
    auto* builder = root->findChild<ListViewItem*>(QStringLiteral("builder"));

    for (int i = 0; i < 30; ++i)  // the first frames draw everything for the first time
        driver.step();
    Frames idle, building, entering;
    for (int i = 0; i < idleFrames; ++i)
        idle.add(timedStep(driver, window));

    QElapsedTimer wall;
    wall.start();
    builder->CreateItem(
        rowCount,
        [builder] {
            InforViewAllObjec* row = builder->GetInforViewAllObjectIndex();
            row->labels[0]->setText(QString::number(builder->arrayIndex() + 1));
            row->labels[1]->setText(QStringLiteral("Người chơi %1").arg(builder->arrayIndex() + 1));
            row->labels[2]->setText(QStringLiteral("%1 Xu").arg(1'000'000 - builder->arrayIndex()));
        },
        {});
    while (builder->building())
        building.add(timedStep(driver, window));
    const double buildMs = static_cast<double>(wall.nsecsElapsed()) / 1e6;
    for (int i = 0; i < int(entrance.count() / (SteppedDriver::stepMs / 1000.0)); ++i)
        entering.add(timedStep(driver, window));

    std::printf("list builder, %d rows of the look (%s)\n", rowCount,
                qPrintable(QGuiApplication::platformName()));
    idle.print("empty frame");
    building.print("frame adding one row");
    entering.print("entrance of the built list");
    std::printf("  %-30s %8.2f ms\n", "the frame that shows the list", building.ms.empty() ? 0.0 : building.ms.back());
    if (!building.ms.empty()) {
        const auto worst = std::max_element(building.ms.begin(), building.ms.end());
        std::printf("  %-30s %8.2f ms, making row %d\n", "the worst frame of the build", *worst,
                    int(worst - building.ms.begin()) + 2);  // the first row is made before the first frame
    }
    std::printf("  %-30s %8.1f ms for %d rows, %.2f ms a row\n", "whole build", buildMs, builder->count(),
                buildMs / std::max(1, builder->count()));
    std::printf("  %-30s %8d for the whole run\n", "SVG rasterisations", PictureCache::shared().renders());
    return builder->count() == rowCount ? 0 : 1;
}
