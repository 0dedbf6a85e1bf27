// Frames as a player sees them, from the loading scene to the interactive
// login screen and through the main menu's transitions, played by the driving
// tool's steps on a practice portal in real time. Each frame's cost is the
// time the GUI thread was busy since the frame before; each scene's first
// frame is the one that first shows it. With --bare, the same measure of a
// bare Qt Quick window fading a screen of the same size: the baseline.
//   halvex-bench-drawing --settings FILE --data-dir DIR [--until-login]
//   halvex-bench-drawing --bare
#include "App.h"
#include "Drive.h"
#include "FrameMeter.h"
#include "LaunchOptions.h"
#include "RealTimeWaiter.h"
#include "Script.h"
#include "WebView.h"
#include "scenes/SceneManager.h"

#include <QGuiApplication>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickWindow>
#include <QTimer>
#include <cstdio>

namespace {
/// The road a player takes, in phases: each phase's frames are counted apart.
struct Phase {
    const char* name;
    std::vector<const char*> steps;
};

const std::vector<Phase> road{
    {"loading to the interactive login screen", {"see \"Chơi ngay\"", "tap \"Chơi ngay\""}},
    {"quick play to the name form", {"see \"Chọn ảnh đại diện\"", "type #display_name \"Ann Khôi\"", "tap #avatar_6"}},
    {"login screen out, main menu in", {"tap #name_confirm", "see \"Ann Khôi\"", "wait 1.5"}},
    {"the lobby, its tiles turning", {"see #7_TLMNDL", "wait 2"}},
    {"menu: the log-out question in and out", {"back", "see \"Bạn có chắc chắn muốn đăng xuất\"", "wait 1", "tap \"Đồng ý\""}},
    {"menu out, login screen in", {"see \"Chơi ngay\"", "wait 1.5"}},
};

int bare()
{
    // A screen of the app's size: a full-screen gradient under a full-screen
    // translucent layer, faded in over a second as a canvas is.
    QQmlEngine qml;
    QQuickWindow window;
    window.resize(1280, 720);
    QQmlComponent component(&qml);
    component.setData(R"(import QtQuick
Item {
    width: 1280; height: 720
    Rectangle { anchors.fill: parent; gradient: Gradient { GradientStop { position: 0; color: "#5E0F0E" } GradientStop { position: 1; color: "#100404" } } }
    Item {
        anchors.fill: parent
        NumberAnimation on opacity { from: 0; to: 1; duration: 1000; running: true }
        Rectangle { anchors.fill: parent; anchors.margins: 40; color: "#80300c0a"; radius: 16 }
        Text { anchors.centerIn: parent; text: "Halvex"; font.pixelSize: 96; color: "#FFC800" }
    }
})",
                      QUrl(QStringLiteral("qrc:/bench/Bare.qml")));
    auto* root = qobject_cast<QQuickItem*>(component.create());
    if (!root)
        return 1;
    root->setParentItem(window.contentItem());
    FrameMeter meter(window);
    meter.begin(QStringLiteral("bare window: a screen faded in"));
    window.show();
    QTimer::singleShot(1200, [&] {
        meter.end();
        QCoreApplication::exit(0);
    });
    return QGuiApplication::exec();
}
}  // namespace

int main(int argc, char* argv[])
{
    WebView::prepareProcess();
    QGuiApplication application(argc, argv);
    QGuiApplication::setApplicationName(QStringLiteral("Halvex"));
    QGuiApplication::setApplicationVersion(QStringLiteral(HALVEX_VERSION));
    QStringList arguments = QGuiApplication::arguments();
    if (arguments.contains(QStringLiteral("--bare")))
        return bare();
    const bool untilLogin = arguments.removeAll(QStringLiteral("--until-login")) > 0;
    const auto options = LaunchOptions::fromCommandLine(arguments);
    if (!options)
        return 2;
    App app(App::Time::RealTime, options);
    if (!app.start())
        return 1;
    FrameMeter meter(app.window());
    meter.watchScenes([&app] {
        QStringList names;
        for (const Scene& scene : app.scenes().loadedScenes())
            names << scene.name();
        return names;
    });
    app.window().show();
    RealTimeWaiter waiter(app.engine());
    Drive drive(app.window(), waiter);
    int status = 0;
    for (const Phase& phase : road) {
        meter.begin(QString::fromUtf8(phase.name));
        for (const char* line : phase.steps) {
            meter.step(QString::fromUtf8(line));
            const ParsedLine parsed = Script::parse(QString::fromUtf8(line));
            const Answer answer = drive.perform(*parsed.step);
            if (!answer.ok) {
                std::fprintf(stderr, "halvex-bench-drawing: %s: %s\n", line, qPrintable(answer.detail));
                status = 1;
                break;
            }
            if (untilLogin)
                break;
        }
        meter.end();
        if (status || untilLogin)
            break;
    }
    return status;
}
