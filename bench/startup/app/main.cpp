// The app as `halvex` starts it, ending at its first frame.
#include "App.h"
#include "FirstFrame.h"

#include <QGuiApplication>

int main(int argc, char* argv[])
{
    QGuiApplication::setAttribute(Qt::AA_ShareOpenGLContexts);
    QGuiApplication application(argc, argv);
    QGuiApplication::setApplicationName(QStringLiteral("Halvex"));
    QGuiApplication::setApplicationVersion(QStringLiteral(HALVEX_VERSION));
    App app(App::Time::RealTime);
    if (!app.start())
        return 1;
    quitOnFirstFrame(app.window());
    app.window().show();
    return QGuiApplication::exec();
}
