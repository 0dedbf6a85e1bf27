// The frames of the lucky wheel's panel while both wheels spin to their
// slices and come to rest, beside the idle panel's in turns with them; each
// stepped and drawn, as shares of a 60 Hz frame. Run by halvex-bench; prints its own lines.
#include "FrameTimes.h"
#include "ManagerVQMM.h"
#include "UIAnimation.h"

#include <QGuiApplication>
#include <QQmlComponent>
#include <QQuickItem>
#include <cstdio>
#include <memory>

namespace {
constexpr auto scene = R"(import QtQuick
import Halvex.Engine
import Halvex.Ui
import Halvex.Social
Item {
    width: 1280; height: 720
    UIManager { }
    PopupVQMMView { }
})";
/// At most this many frames for a spin to come to rest.
constexpr int longestSpin = 60 * 30;

// Fills both wheels with twelve slices each. On the big one, slices with i % 4 == 1, so 1, 5 and
// 9, are cards without text and the rest are gold, slice 3 reading 4K; the small one repeats x1 to
// x5, slice 7 reading x3.
std::shared_ptr<ManagerVQMM::Config> wheels()
{
    ListDataItemRotationLucky data{.ticket = 0, .free_ticket = 1};
    for (int i = 0; i < 12; ++i) {
        data.big_circle.append(i % 4 == 1 ? ItemRotationLucky{.type = QStringLiteral("card_vtt")}
                                          : ItemRotationLucky{.type = QStringLiteral("gold"), .text = QStringLiteral("%1K").arg(i + 1)});
        data.small_circle.append({.type = QStringLiteral("multiply"), .text = QStringLiteral("x%1").arg(i % 5 + 1)});
    }
    return std::make_shared<ManagerVQMM::Config>(ManagerVQMM::Config{.type = 23, .data = data});
}
}  // namespace

int main(int argc, char* argv[])
{
    QGuiApplication application(argc, argv);
    FrameTimes::Stage stage;
    QQmlComponent component(&stage.qml);
    component.setData(scene, QUrl(QStringLiteral("qrc:/bench/Wheel.qml")));
    auto* root = qobject_cast<QQuickItem*>(component.create());
    // Null when the QML could not be created or its root is not an item.
    if (!root) {
        std::fprintf(stderr, "%s\n", qPrintable(component.errorString()));
        return 1;
    }
    // The visual parent puts the scene in the window; without it nothing of the scene would be
    // drawn.
    root->setParentItem(stage.window.contentItem());
    stage.engine.flush();
    auto* panel = root->findChild<ManagerVQMM*>();
    auto* window = root->findChild<UIAnimation*>(QStringLiteral("wheel_window"));
    if (!panel || !window)
        return 1;
    window->Show();
    // These frame times are dropped, as are those after the slices are set, so neither step counts
    // as idle.
    FrameTimes::frames(stage.driver, stage.window, 60);
    panel->OnListValueRotationLuckyDone(wheels());
    FrameTimes::frames(stage.driver, stage.window, 30);

    std::vector<double> idle, spins, restSeconds;
    const ResultSpinRotationLucky result{.small = 3, .big = 5, .message = QStringLiteral("30.000 Xu"), .amount = 30'000};
    for (int round = 0; round < 3; ++round) {
        FrameTimes::add(idle, FrameTimes::frames(stage.driver, stage.window, 60));
        // The rounds ask for 3, 4, 5 on the small wheel and 5, 6, 7 on the big one, within the
        // twelve slices built above; further rounds have to stay within them too.
        panel->Play(result.small + round, result.big + round, {.type = 202, .data = result});
        std::vector<double> spin;
        // One frame a call, so both wheels are asked again after each and the count ends with the
        // later one. The limit of 1800 frames, 30 s at 60 Hz, ends a spin that does not settle.
        for (int frame = 0; frame < longestSpin && (panel->cirleRotaSmall->turning() || panel->cirleRotaBig->turning()); ++frame)
            FrameTimes::add(spin, FrameTimes::frames(stage.driver, stage.window, 1));
        if (panel->cirleRotaSmall->turning() || panel->cirleRotaBig->turning()) {
            std::fprintf(stderr, "the wheels did not come to rest\n");
            return 1;
        }
        FrameTimes::add(spins, spin);
        // Counted in frames at 60 a second, not by the clock: 300 frames give 5.0 s however long
        // they took to draw.
        restSeconds.push_back(double(spin.size()) / 60);
    }
    std::printf("lucky wheel, three spins to rest, stepped and drawn (%s)\n", qPrintable(QGuiApplication::platformName()));
    FrameTimes::print("idle panel", idle);
    FrameTimes::print("both wheels spinning", spins);
    std::printf("  %-30s %5.2f× the idle panel's median frame\n", "spin", spins[spins.size() / 2] / idle[idle.size() / 2]);
    for (std::size_t round = 0; round < restSeconds.size(); ++round)
        std::printf("  spin %zu came to rest after %.1f s of app time\n", round + 1, restSeconds[round]);
    return 0;
}
