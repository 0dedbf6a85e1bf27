#include "StartMarks.h"

#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>
#include <QQuickWindow>
#include <QTimer>
#include <cstdio>
#include <map>
#if defined(__GLIBC__)
#include <malloc.h>
#endif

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

/// Where the resident pages lie, in KiB: each mapping's pages by what it maps,
/// and the anonymous ones by who asked for them.
std::map<QByteArray, qint64> residentParts()
{
    std::map<QByteArray, qint64> parts;
    QFile smaps(QStringLiteral("/proc/self/smaps"));
    if (!smaps.open(QIODevice::ReadOnly))
        return parts;
    const QByteArray program = QFileInfo(QStringLiteral("/proc/self/exe")).canonicalFilePath().toLocal8Bit();
    QByteArray part;
    qint64 anonymous = 0;
    for (const QByteArray& line : smaps.readAll().split('\n')) {
        const QList<QByteArray> words = line.simplified().split(' ');
        if (words.size() >= 5 && words[0].contains('-') && !words[0].endsWith(':')) {
            // A mapping's header: address range, permissions, offset, device, inode, path.
            const QByteArray path = words.value(5);
            if (path.isEmpty() || path == "[heap]" || path == "[stack]")
                part = "anonymous";
            else if (path.startsWith("/memfd:JS"))
                part = "qml-js-heap";
            else if (path == program)
                part = "program";
            else if (path.contains("/libQt6"))
                part = "qt-libraries";
            else if (path.contains(".so"))
                part = "other-libraries";
            else
                part = "other-files";
        } else if (words.size() >= 2 && words[0] == "Rss:" && !part.isEmpty()) {
            if (part == "anonymous")
                anonymous += words[1].toLongLong();
            else
                parts[part] += words[1].toLongLong();
        }
    }
#if defined(__GLIBC__)
    // What malloc hands out, in its arenas and in mappings of their own, and
    // what it keeps free in its arenas; the rest is stacks and other mappings.
    const struct mallinfo2 heap = mallinfo2();
    const qint64 inUse = qint64(heap.uordblks + heap.hblkhd) / 1024;
    const qint64 kept = std::min<qint64>(qint64(heap.fordblks) / 1024, std::max<qint64>(0, anonymous - inUse));
    parts["malloc-in-use"] = inUse;
    parts["malloc-free"] = kept;
    parts["anonymous-other"] = std::max<qint64>(0, anonymous - inUse - kept);
#else
    parts["anonymous-other"] = anonymous;
#endif
    return parts;
}

void sayMemory(const QByteArray& name, bool parts)
{
    std::printf("memory %s %lld %lld\n", name.constData(), statusKib("VmHWM"), statusKib("VmRSS"));
    if (parts)
        for (const auto& [part, kib] : residentParts())
            std::printf("memory-part %s %lld\n", part.constData(), kib);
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
    sayMemory(mark, true);
    QTimer::singleShot(settleMs, qApp, [mark] {
        sayMemory(mark + "+3s", false);
        QCoreApplication::exit(0);
    });
}
