#include "FrameParseBench.h"

#include "Measure.h"

#include "FrameParser.h"
#include "KivoMessagePack.h"

#include <QElapsedTimer>
#include <QtEndian>
#include <algorithm>
#include <array>
#include <cstdio>
#include <cstring>
#include <vector>

namespace {
constexpr qsizetype chunkSize = 1024;  // what one read of the socket gives at most
constexpr qsizetype streamSize = 1024 * 1024;
constexpr int rounds = 101;

/// A response of exactly `size` bytes carrying text packed, as the server sends a reply.
QByteArray response(qsizetype size)
{
    constexpr qsizetype header = 9;
    const qsizetype room = size - header;  // the packed string's header and text
    const qsizetype stringHeader = room - 1 < 32 ? 1 : room - 2 < 256 ? 2 : room - 3 < 65536 ? 3 : 5;
    const QByteArray payload = KivoMessagePack::pack(QByteArray(room - stringHeader, 'p'));
    QByteArray frame(header, '\0');
    frame[0] = 1;
    frame[1] = 29;
    qToBigEndian(quint32(payload.size()), frame.data() + 5);
    return frame + payload;
}

/// Counts the frames it is handed.
struct Counter {
    qsizetype frames = 0;
    void response(quint8, quint8, QByteArrayView) { ++frames; }
    void notification(quint8, QByteArrayView) { ++frames; }
};

/// Reads each payload's text where it lies, as a record's decode does first.
struct TextReader {
    qsizetype frames = 0;
    qsizetype textBytes = 0;
    QString failure;
    void response(quint8, quint8, QByteArrayView payload) { read(payload); }
    void notification(quint8, QByteArrayView payload) { read(payload); }
    void read(QByteArrayView payload)
    {
        if (const auto text = KivoMessagePack::unpackText(payload, failure)) {
            ++frames;
            textBytes += text->size();
        }
    }
};

/// The stream cut as the socket hands it on.
std::vector<QByteArray> chunksOf(const QByteArray& stream, qsizetype size)
{
    std::vector<QByteArray> chunks;
    for (qsizetype at = 0; at < stream.size(); at += size)
        chunks.push_back(stream.mid(at, std::min(size, stream.size() - at)));
    return chunks;
}

/// The walk alone, which no parser can do without: each response's length read
/// and jumped over, over the same chunks, with nothing checked or handed on (a
/// header cut by a chunk's end is put together, a payload so cut is stepped
/// over). Each frame's place is known only once the length before it is read:
/// a chain of dependent loads that a copy does not have. Returns the frames passed.
qsizetype walk(const std::vector<QByteArray>& chunks)
{
    constexpr qsizetype header = 9;
    qsizetype frames = 0;
    qsizetype skip = 0;  // what the frame under way still has in the next chunks
    std::array<char, header> split;
    qsizetype splitSize = 0;  // of a header cut by the last chunk's end
    for (const QByteArray& c : chunks) {
        const char* at = c.constData();
        const char* const end = at + c.size();
        if (splitSize > 0) {
            const qsizetype taken = std::min(header - splitSize, qsizetype(end - at));
            std::memcpy(split.data() + splitSize, at, std::size_t(taken));
            splitSize += taken;
            at += taken;
            if (splitSize < header)
                continue;
            skip = qsizetype(qFromBigEndian<quint32>(split.data() + header - 4));
            splitSize = 0;
            ++frames;
        }
        const qsizetype passed = std::min(skip, qsizetype(end - at));
        at += passed;
        skip -= passed;
        while (end - at >= header) {
            const char* const next = at + header + qsizetype(qFromBigEndian<quint32>(at + header - 4));
            ++frames;
            if (next > end) {
                skip = next - end;
                at = end;
                break;
            }
            at = next;
        }
        splitSize = end - at;
        std::memcpy(split.data(), at, std::size_t(splitSize));
    }
    return frames;
}

template <typename Fn>
double nanosOf(Fn&& fn)
{
    QElapsedTimer timer;
    timer.start();
    fn();
    return static_cast<double>(timer.nsecsElapsed());
}

/// The contenders take turns within each round, over the same bytes, so a
/// change in the machine's load falls on all of them alike.
void compare(const char* name, qsizetype frameSize, qsizetype chunk)
{
    const QByteArray frame = response(frameSize);
    const qsizetype count = streamSize / frameSize;
    QByteArray stream;
    stream.reserve(frame.size() * count);
    for (qsizetype i = 0; i < count; ++i)
        stream += frame;
    const std::vector<QByteArray> chunks = chunksOf(stream, chunk);
    QByteArray copy(stream.size(), Qt::Uninitialized);
    char* into = copy.data();
    // One parser each for every round, as the client keeps one: its buffer is warm after the first.
    Counter counter;
    FrameParser counting(counter);
    TextReader reader;
    FrameParser reading(reader);
    std::vector<double> bare, walks, frames, texts;
    qsizetype walked = 0;
    for (int round = 0; round < rounds; ++round) {
        bare.push_back(nanosOf([&] {
            qsizetype at = 0;
            for (const QByteArray& c : chunks) {
                std::memcpy(into + at, c.constData(), std::size_t(c.size()));
                at += c.size();
            }
        }));
        walks.push_back(nanosOf([&] { walked += walk(chunks); }));
        frames.push_back(nanosOf([&] {
            for (const QByteArray& c : chunks)
                counting.feed(c);
        }));
        texts.push_back(nanosOf([&] {
            for (const QByteArray& c : chunks)
                reading.feed(c);
        }));
    }
    const bool complete = counter.frames == count * rounds && reader.frames == count * rounds
                          && reader.textBytes > 0 && counting.buffered() == 0 && reading.buffered() == 0
                          && walked == count * rounds && copy == stream;
    const double memcpyNs = Measure::median(bare), walkNs = Measure::median(walks), framesNs = Measure::median(frames),
                 textsNs = Measure::median(texts);
    std::printf("  %-28s %5lld KiB in %5lld B chunks  memcpy %7.1f us  bare walk %7.1f us (%.2f)  frames %7.1f us (%.2f)  "
                "frames+unpackText %7.1f us (%.2f)  a frame: %.1f, %.1f, %.1f and %.1f ns%s\n",
                name, static_cast<long long>(stream.size() / 1024), static_cast<long long>(chunk), memcpyNs / 1000,
                walkNs / 1000, walkNs / memcpyNs, framesNs / 1000, framesNs / memcpyNs, textsNs / 1000,
                textsNs / memcpyNs, memcpyNs / double(count), walkNs / double(count), framesNs / double(count),
                textsNs / double(count), complete ? "" : "  (frames lost!)");
}
}  // namespace

void runFrameParseBench()
{
    std::printf("frames from the socket's chunks to the payload's text, beside memcpy of the same chunks "
                "(median of %d rounds, taken in turns)\n",
                rounds);
    compare("100 B frames", 100, chunkSize);
    compare("100 B frames, one a chunk", 100, 100);
    compare("64 KiB frames", 64 * 1024, chunkSize);
}
