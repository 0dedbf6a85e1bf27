#include "FrameParseBench.h"

#include "Measure.h"

#include "FrameParser.h"

#include <QElapsedTimer>
#include <QtEndian>
#include <algorithm>
#include <cstdio>
#include <cstring>
#include <vector>

namespace {
constexpr qsizetype chunkSize = 1024;  // what one read of the socket gives at most

QByteArray response(qsizetype payloadBytes)
{
    QByteArray frame(9, '\0');
    frame[0] = 1;
    frame[1] = 29;
    qToBigEndian(quint32(payloadBytes), frame.data() + 5);
    return frame + QByteArray(payloadBytes, 'p');
}

class Counter : public FrameParser::Sink {
public:
    qsizetype frames = 0;
    qsizetype bytes = 0;
    void response(quint8, quint8, const QByteArray& payload) override { count(payload); }
    void notification(quint8, const QByteArray& payload) override { count(payload); }

private:
    void count(const QByteArray& payload)
    {
        ++frames;
        bytes += payload.size();
    }
};

constexpr int runs = 15;

void compare(const char* name, const QByteArray& stream, qsizetype expectedFrames)
{
    QByteArray copy(stream.size(), Qt::Uninitialized);
    const double bare = Measure::medianMicros([&] {
        for (qsizetype at = 0; at < stream.size(); at += chunkSize)
            std::memcpy(copy.data() + at, stream.constData() + at, std::min(chunkSize, stream.size() - at));
    }, runs);
    // One parser for every run, as the client keeps one: its buffer is warm after the first.
    Counter counter;
    FrameParser parser(counter);
    const double parsed = Measure::medianMicros([&] {
        for (qsizetype at = 0; at < stream.size(); at += chunkSize)
            parser.feed(QByteArrayView(stream).sliced(at, std::min(chunkSize, stream.size() - at)));
    }, runs);
    const bool complete = counter.frames == expectedFrames * runs && parser.buffered() == 0;
    std::printf("%-26s %8lld B in 1 KiB chunks  memcpy %8.1f us  frames %8.1f us  ratio %.2f%s\n", name,
                static_cast<long long>(stream.size()), bare, parsed, parsed / bare,
                complete ? "" : "  (frames lost!)");
}
}  // namespace

void runFrameParseBench()
{
    QByteArray small;
    const QByteArray one = response(100 - 9);
    for (int i = 0; i < 10'000; ++i)
        small += one;
    compare("10 000 frames of 100 B", small, 10'000);
    compare("one frame of 1 MiB", response(1024 * 1024), 1);
}
