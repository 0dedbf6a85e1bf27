// The app as `halvex --settings FILE --data-dir DIR` starts it, ending once
// the main scene's first frame is drawn. Until the shell brings its own main scene, a bare
// stand-in takes its place, so the road through the loading scene is timed.
#include "App.h"
#include "LaunchOptions.h"
#include "WebView.h"

#include <QFile>
#include <QGuiApplication>
#include <QQuickWindow>
#include <cstdio>

int main(int argc, char* argv[])
{
    WebView::prepareProcess();
    QGuiApplication application(argc, argv);
    QGuiApplication::setApplicationName(QStringLiteral("Halvex"));
    QGuiApplication::setApplicationVersion(QStringLiteral(HALVEX_VERSION));
    const auto options = LaunchOptions::fromCommandLine(QGuiApplication::arguments());
    if (!options)
        return 2;
    App app(App::Time::RealTime, options);
    if (!app.start())
        return 1;
    const QString mainScene = QStringLiteral("1_scene_main");
    if (app.scenes().buildIndexOf(mainScene) < 0) {
        QFile standIn(options->dataDir + QStringLiteral("/StandInMain.qml"));
        if (!standIn.open(QIODevice::WriteOnly) || standIn.write("import QtQuick\nItem {}\n") < 0)
            return 1;
        standIn.close();
        app.scenes().registerScene(mainScene, QUrl::fromLocalFile(standIn.fileName()));
    }
    // The end is the first frame drawn with the main scene in, not the step that makes it.
    bool loaded = false;
    QObject::connect(&app.engine(), &Engine::framed, &application, [&] {
        if (loaded || !app.scenes().isLoaded(mainScene))
            return;
        loaded = true;
        QObject::connect(&app.window(), &QQuickWindow::frameSwapped, &application, [] {
            std::puts("main");
            std::fflush(stdout);
            QCoreApplication::exit(0);
        }, Qt::SingleShotConnection);
        app.window().update();
    });
    app.window().show();
    return QGuiApplication::exec();
}
