// The practice portal's HTTPS side serving the packed bundles, for the
// loading bench: halvex-bench-portal <data dir> <bundle folder>. It prints
// the path of the client's settings file and serves until it is stopped.
#include "PracticeWebPortal.h"

#include <QCoreApplication>
#include <cstdio>

int main(int argc, char* argv[])
{
    QCoreApplication application(argc, argv);
    if (argc != 3) {
        std::fprintf(stderr, "usage: halvex-bench-portal <data dir> <bundle folder>\n");
        return 2;
    }
    PracticeWebPortal portal(PracticeWebPortal::Options{QString::fromLocal8Bit(argv[1])});
    if (!portal.start() || !portal.serveBundles(QString::fromLocal8Bit(argv[2]))) {
        std::fprintf(stderr, "halvex-bench-portal: %s\n", qPrintable(portal.error().isEmpty() ? "no bundles" : portal.error()));
        return 1;
    }
    std::printf("%s\n", qPrintable(portal.writeSettings()));
    std::fflush(stdout);
    return QCoreApplication::exec();
}
