#include "App.h"
#include "LaunchOptions.h"
#include "WebView.h"

#include <QGuiApplication>
#include <QSocketNotifier>
#include <csignal>
#include <sys/socket.h>
#include <unistd.h>

namespace {
int stopSockets[2] = {-1, -1};

void stopSignalled(int)
{
    const char byte = 1;
    [[maybe_unused]] const ssize_t written = ::write(stopSockets[1], &byte, 1);
}

/// SIGTERM and SIGINT close the app as its own quit does, from the event loop.
void quitOnSignals(QGuiApplication& application)
{
    if (::socketpair(AF_UNIX, SOCK_STREAM, 0, stopSockets) != 0)
        return;
    auto* notifier = new QSocketNotifier(stopSockets[0], QSocketNotifier::Read, &application);
    QObject::connect(notifier, &QSocketNotifier::activated, &application, [notifier] {
        notifier->setEnabled(false);
        QCoreApplication::quit();
    });
    struct sigaction action = {};
    action.sa_handler = stopSignalled;
    sigemptyset(&action.sa_mask);
    action.sa_flags = SA_RESTART;
    sigaction(SIGTERM, &action, nullptr);
    sigaction(SIGINT, &action, nullptr);
}
}  // namespace

int main(int argc, char* argv[])
{
    WebView::prepareProcess();
    QGuiApplication application(argc, argv);
    QGuiApplication::setApplicationName(QStringLiteral("Halvex"));
    QGuiApplication::setApplicationVersion(QStringLiteral(HALVEX_VERSION));
    quitOnSignals(application);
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
