#include "App.h"
#include "DriveOptions.h"
#include "LinkRecorder.h"
#include "WebView.h"
#include "LaunchOptions.h"
#include "QmlWarnings.h"
#include "QuickPace.h"
#include "RealTimeWaiter.h"
#include "ScriptRunner.h"
#include "Drive.h"
#include "SteppedWaiter.h"
#include "desktop/DesktopPushMessaging.h"
#include "LobbyCatalog.h"
#include "LobbyViewListView.h"
#include "ZODIR.h"
#include "OldWarpChannel.h"
#include "WarpClient.h"

#include <QFileInfo>
#include <QGuiApplication>
#include <QQmlComponent>
#include <QQuickWindow>
#include <fstream>
#include <iostream>

namespace {

// Offscreen unless told otherwise; stepped frames need the render loop on the
// main thread.
void prepareDisplay()
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) {
        qputenv("QT_QPA_PLATFORM", "offscreen");
        if (qEnvironmentVariableIsEmpty("QT_QUICK_BACKEND"))
            qputenv("QT_QUICK_BACKEND", "software");
    }
    if (qEnvironmentVariableIsEmpty("QSG_RENDER_LOOP"))
        qputenv("QSG_RENDER_LOOP", "basic");
}

// Enters lobby `id` as its tile would: the listed record, or for a lobby no
// tile shows (the house's tables) the client's own names for it and the game
// family of the listed dealer lobbies. Why not, or nothing.
QString enterLobby(int id)
{
    LobbyCatalog::Shared lobby;
    for (const LobbyCatalog::Shared& listed : std::as_const(LobbyViewListView::listData))
        if (listed && listed->id == id)
            lobby = listed;
    if (!lobby) {
        lobby = std::make_shared<Lobby>();
        lobby->id = id;
        lobby->name = LobbyCatalog::codeName(id);
        if (lobby->name.isEmpty())
            return QStringLiteral("there is no lobby %1").arg(id);
        for (const LobbyCatalog::Shared& listed : std::as_const(LobbyViewListView::listData))
            if (listed && LobbyCatalog::isDealer(listed->id) && LobbyCatalog::isDealer(id))
                lobby->gameId = listed->gameId;
        LobbyCatalog::complete(*lobby, false);
    }
    ZODIR* shell = ZODIR::instance();
    if (!shell)
        return QStringLiteral("the lobby screen is not shown");
    ZODIR::showLoadingLobby();
    lobby->playmode = 0;
    if (shell->lobbyViewInRooms)
        shell->lobbyViewInRooms->FillData(lobby);
    ZODIR::SubLobby(lobby);
    return {};
}

// A portal's settings are read as the app reads them: a bad file ends the
// drive with the app's own one line.
std::optional<LaunchOptions> portalOf(const DriveOptions& options)
{
    QStringList arguments{QGuiApplication::arguments().front(), QStringLiteral("--settings"), options.settingsFile};
    if (!options.dataDir.isEmpty())
        arguments << QStringLiteral("--data-dir") << options.dataDir;
    return LaunchOptions::fromCommandLine(arguments);
}

// The item of `file` takes the place of the app's scenes, loaded as a scene
// is: in the app's canvas, with its modules, theme and clock. False, with
// QML's own reasons, when it does not compile.
bool openItem(App& app, const QString& file)
{
    const QUrl document = QUrl::fromLocalFile(QFileInfo(file).absoluteFilePath());
    QQmlComponent check(&app.qml(), document);
    if (check.isError()) {
        for (const QQmlError& error : check.errors())
            std::cerr << "halvex-drive: " << error.toString().toStdString() << "\n";
        return false;
    }
    static const QString name = QStringLiteral("qml");
    app.scenes().registerScene(name, document);
    app.scenes().loadScene(name);
    return true;
}

int run(const DriveOptions& options, std::istream& script, const QmlWarnings& warnings)
{
    std::optional<LaunchOptions> portal;
    if (options.realTime()) {
        portal = portalOf(options);
        if (!portal)
            return 2;
    }
    // In real time Qt Quick's animations run on a driver of the drive's, so a hastened road hastens them
    // too; on the stepped clock the stepper runs them. Either is in before the window exists.
    std::unique_ptr<QuickPace> quickPace;
    if (options.realTime())
        quickPace = std::make_unique<QuickPace>();
    App app(options.realTime() ? App::Time::RealTime : App::Time::Stepped, portal);
    if (!app.start())
        return 2;
    if (!options.qml.isEmpty() && !openItem(app, options.qml))
        return 2;
    app.window().show();
    app.window().requestActivate();
    std::unique_ptr<Waiter> waiter;
    if (options.realTime())
        waiter = std::make_unique<RealTimeWaiter>(app.engine());
    else
        waiter = std::make_unique<SteppedWaiter>(*app.stepper());
    Drive drive(app.window(), *waiter, options.patience);
    drive.deliverPush = [&app](const QString& title, const QString& body) {
        app.push().deliver({QStringLiteral("halvex-drive"), PushNotification{title, body, {}}}, QStringLiteral("all"));
    };
    drive.enterLobby = enterLobby;
    // Against a portal a toast's stay and the start run hastened while nothing from outside waits; on
    // the stepped clock they cost nothing.
    if (options.realTime()) {
        drive.requestWaiting = [&app] {
            const auto phase = app.channel().machine().phase();
            const bool connecting = phase != ConnectionMachine::Phase::Idle && phase != ConnectionMachine::Phase::Online;
            return connecting || app.client().timeOuts().AnyWorking() || app.http().inFlight() > 0;
        };
        drive.startOver = [&app] { return app.channel().machine().phase() == ConnectionMachine::Phase::Online; };
    }
    if (quickPace) {
        drive.watch(app.engine(), [&quickPace](double times) { quickPace->setPace(times); });
        drive.fastForward = [&app, &quickPace, &drive](double times) {
            app.realTime()->setRate(times);
            quickPace->setPace(drive.pace() * times);
        };
    } else
        drive.watch(app.engine(), [&app](double times) { app.stepper()->setAnimationPace(static_cast<int>(times)); });
    // Links are kept, not opened: a drive never leaves the app for a browser or a page.
    LinkRecorder links;
    WebView::recordOnly = [&links](const QUrl& url) { links.record(url); };
    drive.openedLinks = [&links] { return links.opened(); };
    const int status = ScriptRunner(drive, warnings, std::cout, std::cerr).run(script);
    WebView::recordOnly = nullptr;
    return status;
}

}  // namespace

int main(int argc, char* argv[])
{
    prepareDisplay();
    QmlWarnings warnings;
    WebView::prepareProcess();
    QGuiApplication application(argc, argv);
    QGuiApplication::setApplicationName(QStringLiteral("Halvex"));
    QGuiApplication::setApplicationVersion(QStringLiteral(HALVEX_VERSION));

    const auto parsed =
        DriveOptions::parse(QGuiApplication::arguments(), qEnvironmentVariable(DriveOptions::patienceVariable));
    if (const auto* error = std::get_if<QString>(&parsed)) {
        std::cerr << "halvex-drive: " << error->toStdString() << "\n" << DriveOptions::usage().toStdString();
        return 2;
    }
    const auto& options = std::get<DriveOptions>(parsed);
    if (options.help) {
        std::cout << DriveOptions::usage().toStdString();
        return 0;
    }
    // In real time the window draws at most every 16 ms, the engine's own tick, as a phone's screen
    // would, not every 5 ms as the platform's idle timer allows: a road's app leaves its core to others.
    if (options.realTime() && qEnvironmentVariableIsEmpty("QT_QPA_UPDATE_IDLE_TIME"))
        qputenv("QT_QPA_UPDATE_IDLE_TIME", "16");
    if (options.script.isEmpty())
        return run(options, std::cin, warnings);
    std::ifstream script(options.script.toStdString());
    if (!script) {
        std::cerr << "halvex-drive: cannot read " << options.script.toStdString() << "\n";
        return 2;
    }
    return run(options, script, warnings);
}
