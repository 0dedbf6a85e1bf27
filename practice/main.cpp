// halvex-practice [--game-port N] [--data-dir DIR]: the local portal, on loopback, until it is stopped.
#include "PracticePortal.h"

#include <QCommandLineParser>
#include <QCoreApplication>
#include <QStandardPaths>
#include <cstdio>

int main(int argc, char* argv[])
{
    QCoreApplication application(argc, argv);
    QCommandLineParser parser;
    parser.setApplicationDescription(QStringLiteral("The local portal that the client is played and tested against."));
    parser.addHelpOption();
    const QCommandLineOption gamePort(QStringLiteral("game-port"),
                                      QStringLiteral("TCP port of the game server (default: a free one)."),
                                      QStringLiteral("N"), QStringLiteral("0"));
    parser.addOption(gamePort);
    const QCommandLineOption dataDir(QStringLiteral("data-dir"),
                                     QStringLiteral("Folder of the portal's accounts (default: its own in the user's data)."),
                                     QStringLiteral("DIR"));
    parser.addOption(dataDir);
    parser.process(application);
    bool ok = false;
    const uint port = parser.value(gamePort).toUInt(&ok);
    if (!ok || port > 65535) {
        std::fprintf(stderr, "halvex-practice: --game-port takes a port number from 0 to 65535\n");
        return 2;
    }
    const QString folder = parser.isSet(dataDir)
                               ? parser.value(dataDir)
                               : QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation)
                                     + QStringLiteral("/halvex-practice");
    PracticePortal portal(folder);
    if (!portal.accounts().isOpen()) {
        std::fprintf(stderr, "halvex-practice: the accounts in %s cannot be opened: %s\n", qPrintable(folder),
                     qPrintable(portal.accounts().error()));
        return 1;
    }
    if (!portal.start(static_cast<quint16>(port))) {
        std::fprintf(stderr, "halvex-practice: the game server cannot listen on port %u\n", port);
        return 1;
    }
    // The one line that tells a script where to connect.
    std::printf("game server on 127.0.0.1:%u\n", portal.game().port());
    std::fflush(stdout);
    return QCoreApplication::exec();
}
