#include "StartMarks.h"

#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>
#include <QQuickWindow>
#include <QTimer>
#include <cstdio>
#include <cstring>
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
    // Read a line at a time into one buffer: the reading must not itself
    // leave the heap larger than it found it.
    std::map<QByteArray, qint64> parts;
    std::FILE* smaps = std::fopen("/proc/self/smaps", "r");
    if (!smaps)
        return parts;
    const QByteArray program = QFileInfo(QStringLiteral("/proc/self/exe")).canonicalFilePath().toLocal8Bit();
    const char* part = nullptr;
    qint64 anonymous = 0;
    char line[4096];
    while (std::fgets(line, sizeof line, smaps)) {
        long long kib = 0;
        char field[64] = {};
        if (std::sscanf(line, "%63s %lld kB", field, &kib) == 2 && std::strcmp(field, "Rss:") == 0) {
            if (part == nullptr)
                continue;
            if (std::strcmp(part, "anonymous") == 0)
                anonymous += kib;
            else
                parts[part] += kib;
            continue;
        }
        // A mapping's header: address range, permissions, offset, device, inode, path.
        char range[64] = {}, path[3072] = {};
        unsigned long long inode = 0;
        if (std::sscanf(line, "%63s %*s %*s %*s %llu %3071s", range, &inode, path) < 2 || !std::strchr(range, '-'))
            continue;
        const QByteArrayView name(path);
        if (name.isEmpty() || name == "[heap]" || name == "[stack]")
            part = "anonymous";
        else if (name.startsWith("/memfd:JS"))
            part = "qml-js-heap";
        else if (name == program)
            part = "program";
        else if (name.contains("/libQt6"))
            part = "qt-libraries";
        else if (name.contains(".so"))
            part = "other-libraries";
        else
            part = "other-files";
    }
    std::fclose(smaps);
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
    // Read after the mark is out, so its time is the step's own.
    std::printf("memory-at %s %lld %lld\n", name, statusKib("VmHWM"), statusKib("VmRSS"));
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
