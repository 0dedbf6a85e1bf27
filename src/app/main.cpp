#include "App.h"
#include "LaunchOptions.h"

#include <QGuiApplication>

int main(int argc, char* argv[])
{
    QGuiApplication::setAttribute(Qt::AA_ShareOpenGLContexts);
    QGuiApplication application(argc, argv);
    QGuiApplication::setApplicationName(QStringLiteral("Halvex"));
    QGuiApplication::setApplicationVersion(QStringLiteral(HALVEX_VERSION));
    // A settings file, when given, must be whole: a bad one ends here with one line.
    std::optional<LaunchOptions> options;
    if (QGuiApplication::arguments().size() > 1) {
        options = LaunchOptions::fromCommandLine(QGuiApplication::arguments());
        if (!options)
            return 2;
    }
    App app(App::Time::RealTime, options);
    if (!app.start())
        return 1;
    app.window().show();
    return QGuiApplication::exec();
}
