#include "StartMarks.h"

#include <QCoreApplication>
#include <QFile>
#include <QQuickWindow>
#include <QTimer>
#include <cstdio>

namespace {
/// A field of /proc/self/status in KiB, 0 where there is none.
qint64 statusKib(const QByteArray& field)
{
    QFile status(QStringLiteral("/proc/self/status"));
    if (!status.open(QIODevice::ReadOnly))
        return 0;
    for (const QByteArray& line : status.readAll().split('\n'))
        if (line.startsWith(field + ':'))
            return line.mid(field.size() + 1).trimmed().split(' ').value(0).toLongLong();
    return 0;
}

void sayMemory(const QByteArray& name)
{
    std::printf("memory %s %lld %lld\n", name.constData(), statusKib("VmHWM"), statusKib("VmRSS"));
    std::fflush(stdout);
}
}  // namespace

void StartMarks::say(const char* name)
{
    std::printf("mark %s\n", name);
    std::fflush(stdout);
}

void StartMarks::onFirstFrame(QQuickWindow& window)
{
    QObject::connect(&window, &QQuickWindow::frameSwapped, &window, [] { say("first-frame"); },
                     Qt::SingleShotConnection);
}

void StartMarks::measureMemoryAndQuit(const char* name, int settleMs)
{
    const QByteArray mark(name);
    sayMemory(mark);
    QTimer::singleShot(settleMs, qApp, [mark] {
        sayMemory(mark + "+3s");
        QCoreApplication::exit(0);
    });
}
