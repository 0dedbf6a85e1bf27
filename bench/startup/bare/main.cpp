// The floor: a bare Qt Quick window of the app's size that loads one QML file
// and nothing else, a plain window with no GL context shared for a web view
// unless asked.
#include "StartMarks.h"

#include <QGuiApplication>
#include <QQuickView>
#include <cstring>

int main(int argc, char* argv[])
{
    // With --shared-gl it shares the GL context as the app does for its web view, so that cost shows apart.
    if (argc > 1 && std::strcmp(argv[1], "--shared-gl") == 0)
        QGuiApplication::setAttribute(Qt::AA_ShareOpenGLContexts);
    QGuiApplication application(argc, argv);
    QQuickView window;
    window.resize(1280, 720);
    window.setColor(QColor(0x10, 0x04, 0x04));
    window.setResizeMode(QQuickView::SizeRootObjectToView);
    StartMarks::onFirstFrame(window);
    QObject::connect(&window, &QQuickWindow::frameSwapped, &window,
                     [] { StartMarks::measureMemoryAndQuit("interactive"); }, Qt::SingleShotConnection);
    window.setSource(QUrl(QStringLiteral("qrc:/bench/Bare.qml")));
    window.show();
    return QGuiApplication::exec();
}
