#include "FrameParseBench.h"

#include "Measure.h"

#include "FrameParser.h"
#include "KivoMessagePack.h"

#include <QtEndian>
#include <algorithm>
#include <cstdio>
#include <cstring>
#include <vector>

namespace {
constexpr qsizetype chunkSize = 1024;  // what one read of the socket gives at most
constexpr int runs = 101;

/// A response carrying `text` packed, as the server sends a reply.
QByteArray response(const QByteArray& text)
{
    const QByteArray payload = KivoMessagePack::pack(text);
    QByteArray frame(9, '\0');
    frame[0] = 1;
    frame[1] = 29;
    qToBigEndian(quint32(payload.size()), frame.data() + 5);
    return frame + payload;
}

/// Counts the frames and reads each payload's text where it lies, as a record's decode does.
class Reader : public FrameParser::Sink {
public:
    bool unpack = false;
    qsizetype frames = 0;
    qsizetype textBytes = 0;

    void response(quint8, quint8, QByteArrayView payload) override { take(payload); }
    void notification(quint8, QByteArrayView payload) override { take(payload); }

private:
    void take(QByteArrayView payload)
    {
        ++frames;
        if (!unpack)
            return;
        QString failure;
        if (const auto text = KivoMessagePack::unpackText(payload, failure))
            textBytes += text->size();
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

void compare(const char* name, const QByteArray& frame, int count, qsizetype chunk)
{
    QByteArray stream;
    stream.reserve(frame.size() * count);
    for (int i = 0; i < count; ++i)
        stream += frame;
    const std::vector<QByteArray> chunks = chunksOf(stream, chunk);
    QByteArray copy(stream.size(), Qt::Uninitialized);
    const double bare = Measure::medianMicros([&] {
        qsizetype at = 0;
        for (const QByteArray& c : chunks) {
            std::memcpy(copy.data() + at, c.constData(), std::size_t(c.size()));
            at += c.size();
        }
    }, runs);
    // One parser for every run, as the client keeps one: its buffer is warm after the first.
    const auto timed = [&](bool unpack) {
        Reader reader;
        reader.unpack = unpack;
        FrameParser parser(reader);
        const double us = Measure::medianMicros([&] {
            for (const QByteArray& c : chunks)
                parser.feed(c);
        }, runs);
        const bool complete = reader.frames == qsizetype(count) * runs && parser.buffered() == 0
                              && (!unpack || reader.textBytes > 0);
        return std::pair{us, complete};
    };
    const auto [frames, framesComplete] = timed(false);
    const auto [texts, textsComplete] = timed(true);
    std::printf("  %-30s %6lld KiB in %5lld B chunks  memcpy %8.1f us  frames %8.1f us (%.2f)  "
                "frames+unpackText %8.1f us (%.2f)%s\n",
                name, static_cast<long long>(stream.size() / 1024), static_cast<long long>(chunk), bare, frames,
                frames / bare, texts, texts / bare, framesComplete && textsComplete ? "" : "  (frames lost!)");
}
}  // namespace

void runFrameParseBench()
{
    std::printf("frames from the socket's chunks to the payload's text, beside memcpy of the same chunks\n");
    const QByteArray small = response(QByteArray(100 - 9 - 2, 'p'));
    const QByteArray large = response(QByteArray(64 * 1024 - 9 - 5, 'p'));
    compare("100 B frames", small, 10'240, chunkSize);
    compare("100 B frames, one a chunk", small, 10'240, small.size());
    compare("64 KiB frames", large, 16, chunkSize);
    compare("64 KiB frames, one a chunk", large, 16, large.size());
}
