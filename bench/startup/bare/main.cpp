// The floor: a bare Qt Quick window of the app's size that loads one QML file
// and nothing else, started the same way as the app.
#include "StartMarks.h"

#include <QGuiApplication>
#include <QQuickView>

int main(int argc, char* argv[])
{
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
