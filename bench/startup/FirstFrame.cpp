/*
 * Ties the program's exit to the window's first frameSwapped, through a connection that fires
 * once.
 */
#include "FirstFrame.h"

#include <QCoreApplication>
#include <QQuickWindow>
#include <cstdio>

void quitOnFirstFrame(QQuickWindow& window)
{
    QObject::connect(
        &window, &QQuickWindow::frameSwapped, &window,
        [] {
            std::puts("frame");
            // Piped output is buffered, so without this the line would be read only at exit.
            std::fflush(stdout);
            QCoreApplication::exit(0);
        },
        Qt::SingleShotConnection);
}
