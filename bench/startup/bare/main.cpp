// The floor: an empty Qt Quick window of the app's size, started the same way.
#include "FirstFrame.h"

#include <QGuiApplication>
#include <QQuickWindow>

int main(int argc, char* argv[])
{
    QGuiApplication::setAttribute(Qt::AA_ShareOpenGLContexts);
    QGuiApplication application(argc, argv);
    QQuickWindow window;
    window.resize(1280, 720);
    window.setColor(QColor(0x10, 0x04, 0x04));
    quitOnFirstFrame(window);
    window.show();
    return QGuiApplication::exec();
}
