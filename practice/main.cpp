// halvex-practice [--game-port N]: the local portal, on loopback, until it is stopped.
#include "PracticePortal.h"

#include <QCommandLineParser>
#include <QCoreApplication>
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
    parser.process(application);
    bool ok = false;
    const uint port = parser.value(gamePort).toUInt(&ok);
    if (!ok || port > 65535) {
        std::fprintf(stderr, "halvex-practice: --game-port takes a port number from 0 to 65535\n");
        return 2;
    }
    PracticePortal portal;
    if (!portal.start(static_cast<quint16>(port))) {
        std::fprintf(stderr, "halvex-practice: the game server cannot listen on port %u\n", port);
        return 1;
    }
    // The one line that tells a script where to connect.
    std::printf("game server on 127.0.0.1:%u\n", portal.game().port());
    std::fflush(stdout);
    return QCoreApplication::exec();
}
