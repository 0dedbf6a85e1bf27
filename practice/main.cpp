// halvex-practice [--game-port N] [--web-port N] [--data-dir DIR] [--bundles DIR] [--tester] [--control-port N]
// [--hash-iterations N] [--pace N] [--seed N] [--bots N]: the local portal, on loopback, until it is stopped
// (SIGTERM and SIGINT stop it between two requests, the book whole).
#include "PortalDice.h"
#include "PracticeControl.h"
#include "PracticeSite.h"

#include <QCommandLineParser>
#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QJsonDocument>
#include <QJsonObject>
#include <QSaveFile>
#include <QSocketNotifier>
#include <QStandardPaths>
#include <QTcpServer>
#include <csignal>
#include <cstdio>
#include <sys/socket.h>
#include <unistd.h>

namespace {
// The handler writes to the second end and the event loop reads the first. They stand at file
// scope because a signal handler is given nothing but the signal's number.
int stopSockets[2] = {-1, -1};

void stopSignalled(int)
{
    const char byte = 1;
    // All a signal handler may do: the event loop reads it and quits between two events.
    [[maybe_unused]] const ssize_t written = ::write(stopSockets[1], &byte, 1);
}

/// SIGTERM and SIGINT quit the event loop, so a write to the book under way ends first and the files close whole.
bool stopOnSignals(QCoreApplication& application)
{
    // Made before the handlers are set, so that a signal never finds the write end still -1.
    if (::socketpair(AF_UNIX, SOCK_STREAM, 0, stopSockets) != 0)
        return false;
    // The application owns the notifier and deletes it.
    auto* notifier = new QSocketNotifier(stopSockets[0], QSocketNotifier::Read, &application);
    // The notifier is switched off first, so further signals neither repeat the message nor call
    // quit again. This runs as an ordinary event, where printing and Qt calls are allowed, as they
    // are not in the handler.
    QObject::connect(notifier, &QSocketNotifier::activated, &application, [notifier] {
        notifier->setEnabled(false);
        char byte = 0;
        [[maybe_unused]] const ssize_t read = ::read(stopSockets[0], &byte, 1);
        std::fprintf(stderr, "halvex-practice: stopping\n");
        QCoreApplication::quit();
    });
    struct sigaction action = {};
    action.sa_handler = stopSignalled;
    sigemptyset(&action.sa_mask);
    // System calls that can be restarted go on after the signal instead of failing with EINTR.
    action.sa_flags = SA_RESTART;
    // False if either signal could not be taken, and then `main` does not go on.
    return sigaction(SIGTERM, &action, nullptr) == 0 && sigaction(SIGINT, &action, nullptr) == 0;
}

/// The ports a portal on this folder listened on last, so that a restart takes them again.
struct Ports {
    // 0 means that no port is known, and `freeOr` then asks for a free one.
    quint16 game = 0;
    quint16 web = 0;
};
QString portsFile(const QString& folder) { return QDir(folder).filePath(QStringLiteral("ports.json")); }

// A missing file, broken JSON or a bad number is no error: the port concerned comes back as 0 and
// the portal starts on a free one.
Ports savedPorts(const QString& folder)
{
    QFile file(portsFile(folder));
    if (!file.open(QIODevice::ReadOnly))
        return {};
    // The file holds two short numbers, so 4096 bytes are ample; a longer one is cut off and then
    // does not parse.
    const QJsonObject saved = QJsonDocument::fromJson(file.read(4096)).object();
    const auto port = [&](const char* key) {
        // The range is checked while the number is still 64 bits wide. Narrowed first, 65537 would
        // pass for port 1.
        const qint64 number = saved.value(QLatin1String(key)).toInteger();
        return static_cast<quint16>(number > 0 && number <= 65535 ? number : 0);
    };
    return {port("game"), port("web")};
}

// QSaveFile writes to a temporary file and replaces the old one at `commit`, so a failed write
// leaves the last run's ports as they were.
bool savePorts(const QString& folder, Ports ports)
{
    QSaveFile file(portsFile(folder));
    if (!file.open(QIODevice::WriteOnly))
        return false;
    file.write(QJsonDocument(QJsonObject{{QStringLiteral("game"), ports.game}, {QStringLiteral("web"), ports.web}})
                   .toJson(QJsonDocument::Compact));
    return file.commit();
}

/// A saved port still free to take; else 0, for a free one.
quint16 freeOr(quint16 saved, const char* what)
{
    if (saved == 0)
        return 0;
    // Tries the port by listening on it. The probe goes out of scope on return and lets the port
    // go, so that the portal's own server can take it.
    QTcpServer probe;
    if (probe.listen(QHostAddress::LocalHost, saved))
        return saved;
    std::fprintf(stderr, "halvex-practice: the %s port %u of the last run is taken; a free one serves\n", what, saved);
    return 0;
}
}  // namespace

int main(int argc, char* argv[])
{
    QCoreApplication application(argc, argv);
    // Set up before the book is opened. A signal that comes during the start leaves its byte in
    // the socket, to be read once the event loop runs.
    if (!stopOnSignals(application)) {
        std::fprintf(stderr, "halvex-practice: cannot listen for the stop signals\n");
        return 1;
    }
    QCommandLineParser parser;
    parser.setApplicationDescription(QStringLiteral("The local portal that the client is played and tested against."));
    parser.addHelpOption();
    const QCommandLineOption gamePort(QStringLiteral("game-port"),
                                      QStringLiteral("TCP port of the game server (default: the last run's on the "
                                                     "same data folder, else a free one)."),
                                      QStringLiteral("N"), QStringLiteral("0"));
    parser.addOption(gamePort);
    const QCommandLineOption webPort(QStringLiteral("web-port"),
                                     QStringLiteral("TCP port of the HTTPS side (default: the last run's on the same "
                                                    "data folder, else a free one)."),
                                     QStringLiteral("N"), QStringLiteral("0"));
    parser.addOption(webPort);
    const QCommandLineOption dataDir(QStringLiteral("data-dir"),
                                     QStringLiteral("Folder of the portal's accounts, certificate and the client's "
                                                    "settings file (default: its own in the user's data)."),
                                     QStringLiteral("DIR"));
    parser.addOption(dataDir);
    const QCommandLineOption bundles(QStringLiteral("bundles"),
                                     QStringLiteral("Folder of the packed content bundles the client loads (default: "
                                                    "content/Android beside this program, when it is there)."),
                                     QStringLiteral("DIR"));
    parser.addOption(bundles);
    const QCommandLineOption tester(QStringLiteral("tester"), QStringLiteral("The client shows its tester screens."));
    parser.addOption(tester);
    const QCommandLineOption controlPort(QStringLiteral("control-port"),
                                         QStringLiteral("Loopback TCP port of the command port, which pushes notices "
                                                        "while the app runs (0: a free one; none unless given)."),
                                         QStringLiteral("N"));
    parser.addOption(controlPort);
    const QCommandLineOption hashIterations(
        QStringLiteral("hash-iterations"),
        QStringLiteral("PBKDF2 rounds of a new password hash in the accounts (default: %1; tests take fewer).")
            .arg(AccountBook::defaultHashIterations),
        QStringLiteral("N"), QString::number(AccountBook::defaultHashIterations));
    parser.addOption(hashIterations);
    const QCommandLineOption pace(QStringLiteral("pace"),
                                  QStringLiteral("Divides the bots' and the matches' pauses (1 unless given)."),
                                  QStringLiteral("N"), QStringLiteral("1"));
    parser.addOption(pace);
    const QCommandLineOption seed(QStringLiteral("seed"), QStringLiteral("Plays every chance the same way."),
                                  QStringLiteral("N"));
    parser.addOption(seed);
    const QCommandLineOption bots(QStringLiteral("bots"),
                                  QStringLiteral("1 seats the portal's own players at its tables; 0 keeps them away, "
                                                 "so that a script's own notices are all a table hears (1 unless given)."),
                                  QStringLiteral("N"), QStringLiteral("1"));
    parser.addOption(bots);
    // Ends the program by itself on `--help` and on an option it does not know.
    parser.process(application);
    // Shared by the checks below; each conversion sets it anew, and a bad value ends the program
    // with 2, while a failure to start gives 1.
    bool ok = false;
    const uint port = parser.value(gamePort).toUInt(&ok);
    if (!ok || port > 65535) {
        std::fprintf(stderr, "halvex-practice: --game-port takes a port number from 0 to 65535\n");
        return 2;
    }
    const uint httpsPort = parser.value(webPort).toUInt(&ok);
    if (!ok || httpsPort > 65535) {
        std::fprintf(stderr, "halvex-practice: --web-port takes a port number from 0 to 65535\n");
        return 2;
    }
    // Without the option nothing is converted here, and `ok` is still true from the web port's
    // check just above, which has returned otherwise. Keep the two in this order, or set `ok`
    // before this line.
    const uint commandPort = parser.isSet(controlPort) ? parser.value(controlPort).toUInt(&ok) : 0;
    if (!ok || commandPort > 65535) {
        std::fprintf(stderr, "halvex-practice: --control-port takes a port number from 0 to 65535\n");
        return 2;
    }
    const int rounds = parser.value(hashIterations).toInt(&ok);
    if (!ok || rounds < 1) {
        std::fprintf(stderr, "halvex-practice: --hash-iterations takes a count from 1 up\n");
        return 2;
    }
    const QString folder = parser.isSet(dataDir)
                               ? parser.value(dataDir)
                               : QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation)
                                     + QStringLiteral("/halvex-practice");
    // Taken only when it holds an AssetBundles folder; a folder given with `--bundles` is passed
    // on without that look.
    const QString builtBundles = QCoreApplication::applicationDirPath() + QStringLiteral("/content/Android");
    const QString bundleFolder = parser.isSet(bundles)                     ? parser.value(bundles)
                                 : QFileInfo::exists(builtBundles + "/AssetBundles") ? builtBundles
                                                                                     : QString();
    // A port given is the one to take; else the last run's on this folder, so that apps that know it come back.
    const Ports saved = savedPorts(folder);
    // `isSet` and not the number decides, since 0 is also the default: `--game-port 0` asks for a
    // free port even when the last run's is known. A port given is not probed, so if it is taken
    // the start fails rather than moving to another.
    PracticeSite site({.dataDir = folder,
                       .gamePort = parser.isSet(gamePort) ? static_cast<quint16>(port) : freeOr(saved.game, "game"),
                       .webPort = parser.isSet(webPort) ? static_cast<quint16>(httpsPort) : freeOr(saved.web, "web"),
                       .tester = parser.isSet(tester),
                       .bundleFolder = bundleFolder,
                       .hashIterations = rounds});
    if (!site.start()) {
        std::fprintf(stderr, "halvex-practice: %s\n", qPrintable(site.error()));
        return 1;
    }
    // Saved after the start, when a port asked for as 0 has become a real number. Failing to save
    // costs the next run its old ports but does not stop this one.
    if (!savePorts(folder, {site.game().game().port(), site.web().port()}))
        std::fprintf(stderr, "halvex-practice: the ports could not be kept in %s\n", qPrintable(folder));
    // The pace is a divisor, so 0 is refused. Fractions are taken: 2 halves the pauses and 0.5
    // doubles them.
    const double speed = parser.value(pace).toDouble(&ok);
    if (!ok || speed <= 0) {
        std::fprintf(stderr, "halvex-practice: --pace takes a number above 0\n");
        return 2;
    }
    if (parser.isSet(seed)) {
        const uint value = parser.value(seed).toUInt(&ok);
        if (!ok) {
            std::fprintf(stderr, "halvex-practice: --seed takes a whole number\n");
            return 2;
        }
        // Seeded before the bots, the dealer and the games are started below, so that what they
        // draw as they start can follow the seed too. Without the option the dice are left as they
        // are.
        PortalDice::seed(value);
    }
    const uint botsWanted = parser.value(bots).toUInt(&ok);
    if (!ok || botsWanted > 1) {
        std::fprintf(stderr, "halvex-practice: --bots takes 0 or 1\n");
        return 2;
    }
    // Set before the bots start, so that matches they bring about run at the wanted pace from the
    // first.
    site.game().tables().matches().setPace(speed);
    // The standing tables fill with the portal's own players, who come and go.
    // They talk too, at tables with a human and to the world while one is connected.
    if (botsWanted == 1) {
        site.game().bots().start(speed);
        site.game().chat().startBots(speed);
    }
    // The dealer and this game run with or without bots; the game is told whether they are wanted,
    // as it has a part for them of its own.
    site.game().dealer().start(speed);
    site.game().taiXiu().start(speed, botsWanted == 1);
    // Declared after `site`, and so destroyed before it: the functions below hold `site` by
    // reference and must not outlive it. They are set before `listen`, so that the first command
    // finds them in place.
    PracticeControl control(site.game());
    control.fixCode = [&site](const QString& code) { site.web().codes().fixNext(code); };
    // Any outcome but `Made` comes back as false, with its reason dropped.
    control.makeAccount = [&site](const QString& username, const QString& password, const QString& mobile) {
        return site.web().accounts().registerAccount(username, password, mobile, {}) == PortalAccounts::Registration::Made;
    };
    // Offers a command to one part after another. An empty optional means "not mine" and passes it
    // on; the first answer ends the search, even when that answer is a refusal. So a part that
    // answers commands it does not know must stand behind those that own them. `draw 23`, for one,
    // reaches the lottery only after the payments, the rewards and the wheel have let it pass.
    control.further = [&site](const QString& command, const QStringList& words) {
        if (std::optional<QString> answer = site.payments().perform(command, words))
            return answer;
        if (std::optional<QString> answer = site.game().rewards().perform(command, words))
            return answer;
        if (std::optional<QString> answer = site.game().wheel().perform(command, words))
            return answer;
        if (std::optional<QString> answer = site.game().lottery().perform(command, words))
            return answer;
        if (std::optional<QString> answer = site.news().perform(command, words))
            return answer;
        if (std::optional<QString> answer = site.giftCodes().perform(command, words))
            return answer;
        if (std::optional<QString> answer = site.game().jackpot().perform(command, words))
            return answer;
        // Before the agencies' own, which refuse every other agency command.
        if (std::optional<QString> answer = site.agencyTrade().perform(command, words))
            return answer;
        if (std::optional<QString> answer = site.agencies().perform(command, words))
            return answer;
        // The last in line: its empty answer is the answer of the whole chain, and tells the
        // control that nobody knew the command.
        return site.social().perform(command, words);
    };
    // Without `--control-port` the control exists but does not listen.
    if (parser.isSet(controlPort) && !control.listen(static_cast<quint16>(commandPort))) {
        std::fprintf(stderr, "halvex-practice: the command port: %s\n", qPrintable(control.error()));
        return 1;
    }
    // The lines that tell a script what to open, in one write once all is up; the port ends it.
    if (parser.isSet(controlPort))
        std::printf("control on 127.0.0.1:%u\n", control.port());
    // The ports are asked of the running servers, not taken from the options, which may have said
    // 0.
    std::printf("settings %s\n", qPrintable(site.settingsFile()));
    std::printf("game server on 127.0.0.1:%u\n", site.game().game().port());
    // Output to a pipe is held back until its buffer fills. Without the flush a script would wait
    // for these lines while the event loop runs.
    std::fflush(stdout);
    // Returns after `quit`; then the control, the site and the application are destroyed in that
    // order, which closes what they hold.
    return QCoreApplication::exec();
}
