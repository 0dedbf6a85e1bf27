/*
 * Feeds a parser with server frames cut in many ways and compares what it hands to its handler,
 * what it keeps buffered and what it logs. Each test builds a handler first and passes it to the
 * parser, which calls response or notification on it during feed. A poll is one feed call, and an
 * empty one still lets the parser look again at bytes it held back. Handlers receive only a view
 * of the payload, so the recorder copies it, while the last test decodes through the view itself
 * after its handler has fed, and in half the runs reset, the parser.
 */
#include "FrameParser.h"
#include "KivoMessagePack.h"
#include "LogCapture.h"
#include "NetFixture.h"
#include "QtPrinters.h"
#include "ServerFrames.h"

#include <functional>
#include <gtest/gtest.h>

namespace {
// One frame as handed on: kind is 'R' for a response or 'N' for a notification, which has no
// result byte and is recorded with 0. The defaulted comparison covers the payload too, so equal
// lists mean equal bytes.
struct Seen {
    char kind;
    int code;
    int result;
    QByteArray payload;
    bool operator==(const Seen&) const = default;
};

// GoogleTest finds this overload by argument lookup when a comparison fails. The payload shows
// only as a size, so a response with code 29, result 4 and 300 bytes prints as R29/4 300 bytes.
void PrintTo(const Seen& seen, std::ostream* out)
{
    *out << seen.kind << seen.code << "/" << seen.result << " " << seen.payload.size() << " bytes";
}

class Recorder {
public:
    QList<Seen> seen;
    std::function<void(const Seen&)> onFrame;

    void response(quint8 code, quint8 result, QByteArrayView payload)
    {
        record({'R', code, result, payload.toByteArray()});
    }
    void notification(quint8 code, QByteArrayView payload) { record({'N', code, 0, payload.toByteArray()}); }

private:
    void record(const Seen& frame)
    {
        // The frame is stored before the hook runs, so a hook that feeds the parser again adds its
        // frames after this one. The reference is to the caller's temporary, not to the list
        // element, and survives the list growing.
        seen << frame;
        if (onFrame)
            onFrame(frame);
    }
};

struct Case {
    const char* name;
    QList<QByteArray> polls;    // one feed each; empty is a poll that brought nothing
    QList<int> seenAfterPoll;  // frames handed on so far, after each poll
    QList<Seen> expected;
    qsizetype bufferedAtEnd;
    QString logged = {};  // the refusal's line names this, when given
};
}  // namespace

TEST(FrameParser, CutsFramesAcrossPollsByTheRulesOfTheWire)
{
    const QByteArray ten(10, 'p');
    const QByteArray r1 = serverResponse(5, 0, ten);
    const QByteArray n1 = serverNotification(3, "abcd");
    const QByteArray r2 = serverResponse(29, 4, QByteArray(300, 'x'));
    // Announces 4294967295 payload bytes but brings only the four of the tail, so a parser that
    // waited for the rest would be stuck.
    const QByteArray over = serverResponse(1, 0, "", 0xFFFFFFFFu) + "tail";
    // Counts are cumulative: in the second case poll one completes r1 and holds 100 bytes of r2,
    // giving 1, and poll two completes r2, giving 2. When only a header is left behind a handled
    // frame, it waits for the next feed, even if it is complete or over the limit. A refusal takes
    // the whole remaining buffer with it, good frames included, and the log line counts those
    // bytes: the unknown kind byte in front of r1 gives 1 + r1.size().
    const QList<Case> cases{
        {"a response and a notification in one chunk", {r1 + n1}, {2}, {{'R', 5, 0, ten}, {'N', 3, 0, "abcd"}}, 0},
        {"a chunk that ends inside a payload", {r1 + r2.left(100), r2.mid(100)}, {1, 2},
         {{'R', 5, 0, ten}, {'R', 29, 4, QByteArray(300, 'x')}}, 0},
        {"five bytes of a header wait", {r1.left(5)}, {0}, {}, 5},
        {"a result byte of 255 stays 255", {serverResponse(1, 255, "x")}, {1}, {{'R', 1, 255, "x"}}, 0},
        {"an empty response behind a response waits for the next poll", {serverResponse(1, 0, "ab") + serverResponse(2, 0, ""), ""},
         {1, 2}, {{'R', 1, 0, "ab"}, {'R', 2, 0, ""}}, 0},
        {"an empty notification behind a notification waits for the next poll",
         {serverNotification(1, "abc") + serverNotification(2, ""), ""}, {1, 2}, {{'N', 1, 0, "abc"}, {'N', 2, 0, ""}}, 0},
        {"an unknown kind drops the whole buffer", {QByteArray(1, 7) + r1}, {0}, {}, 0,
         QStringLiteral("kind 7: %1 received bytes dropped").arg(1 + r1.size())},
        {"an unknown kind behind a frame drops the frames after it", {r1 + QByteArray(1, 7) + n1}, {1}, {{'R', 5, 0, ten}}, 0,
         QStringLiteral("kind 7: %1 received bytes dropped").arg(1 + n1.size())},
        {"a length over the limit is dropped, not awaited, and the next frame reads", {over, n1}, {0, 1},
         {{'N', 3, 0, "abcd"}}, 0, QStringLiteral(": %1 received bytes dropped").arg(over.size())},
        {"a length over the limit behind a handled frame drops only what follows it", {r2 + over}, {1},
         {{'R', 29, 4, QByteArray(300, 'x')}}, 0, QStringLiteral(": %1 received bytes dropped").arg(over.size())},
        {"a length over the limit in a frame gathered across chunks", {r1 + over.left(5), over.mid(5)}, {1, 1},
         {{'R', 5, 0, ten}}, 0, QStringLiteral(": %1 received bytes dropped").arg(over.size())},
        {"a header over the limit that a pass left for the next poll is refused then", {r1 + over.left(9), ""},
         {1, 1}, {{'R', 5, 0, ten}}, 0, QStringLiteral(": 9 received bytes dropped")},
        {"a header split in two", {r2.left(4), r2.mid(4, 3), r2.mid(7)}, {0, 0, 1}, {{'R', 29, 4, QByteArray(300, 'x')}}, 0},
    };
    for (const Case& c : cases) {
        LogCapture log;
        Recorder recorder;
        FrameParser parser(recorder);
        QList<int> counts;
        for (const QByteArray& poll : c.polls) {
            parser.feed(poll);
            counts << static_cast<int>(recorder.seen.size());
        }
        EXPECT_EQ(counts, c.seenAfterPoll) << c.name;
        EXPECT_EQ(recorder.seen, c.expected) << c.name;
        EXPECT_EQ(parser.buffered(), c.bufferedAtEnd) << c.name;
        if (!c.logged.isEmpty()) {
            EXPECT_EQ(log.count(c.logged), 1) << c.name << "\n" << log.all().toStdString();
        }
    }
}

TEST(FrameParser, AStreamCutAtAnyOffsetOrByteByByteHandsEachFrameOnOnceInOrder)
{
    const QByteArray stream = serverResponse(22, 0, QByteArray(40, 'a')) + serverNotification(1, QByteArray(1500, 'b'))
                              + serverResponse(29, 3, "{}") + serverNotification(9, QByteArray(12, 'c'));
    const QList<int> codes{22, 1, 29, 9};
    const auto polled = [](Recorder& recorder) {
        QList<int> seen;
        for (const Seen& frame : recorder.seen)
            seen << frame.code;
        return seen;
    };
    // Each cut leaves both halves non-empty, so every inner offset is tried: inside headers,
    // inside payloads and on frame borders.
    for (qsizetype cut = 1; cut < stream.size(); ++cut) {
        Recorder recorder;
        FrameParser parser(recorder);
        parser.feed(stream.left(cut));
        parser.feed(stream.mid(cut));
        // Two polls that bring nothing: they must neither repeat a frame nor leave one waiting.
        parser.feed({});
        parser.feed({});
        ASSERT_EQ(polled(recorder), codes) << "cut at " << cut;
        ASSERT_EQ(parser.buffered(), 0) << "cut at " << cut;
    }
    Recorder recorder;
    FrameParser parser(recorder);
    // No chunk here holds a whole header or payload, so each frame has to be put together across
    // feeds.
    for (const char byte : stream)
        parser.feed(QByteArrayView(&byte, 1));
    EXPECT_EQ(polled(recorder), codes);
    EXPECT_EQ(recorder.seen[1].payload, QByteArray(1500, 'b'));
}

TEST(FrameParser, AHandlerMayFeedMoreOrResetAndThePassHonoursIt)
{
    const QByteArray first = serverResponse(1, 0, "one");
    const QByteArray second = serverNotification(2, "two");
    {
        Recorder recorder;
        FrameParser parser(recorder);
        // The code check stops the recursion: the fed frame runs this hook too and would otherwise
        // feed another copy each time.
        recorder.onFrame = [&](const Seen& frame) {
            if (frame.code == 1)
                parser.feed(second);  // arrives while the first is being handled
        };
        parser.feed(first);
        parser.feed({});
        ASSERT_EQ(recorder.seen.size(), 2);
        EXPECT_EQ(recorder.seen[1], (Seen{'N', 2, 0, "two"}));
    }
    {
        Recorder recorder;
        FrameParser parser(recorder);
        recorder.onFrame = [&](const Seen&) { parser.reset(); };
        // Both frames arrive in one chunk, so the second is already in the parser's hands when the
        // hook resets it.
        parser.feed(first + second);
        parser.feed({});
        EXPECT_EQ(recorder.seen.size(), 1) << "a reset ends the pass and forgets what followed";
        EXPECT_EQ(parser.buffered(), 0);
    }
}

TEST(FrameParser, ARefusedFrameLeavesOneLineWithItsLengthAndTheLimitIsASetting)
{
    LogCapture log;
    Recorder recorder;
    FrameParser parser(recorder);
    parser.setPayloadLimit(100);
    // Exactly 100 bytes still passes and 101 is refused: the limit is inclusive.
    parser.feed(serverResponse(7, 0, QByteArray(100, 'k')));
    parser.feed(serverResponse(8, 0, QByteArray(101, 'k')));
    ASSERT_EQ(recorder.seen.size(), 1);
    EXPECT_EQ(recorder.seen[0].code, 7);
    EXPECT_EQ(log.count("halvex.frames"), 1) << log.all().toStdString();
    EXPECT_EQ(log.count("announces 101 payload bytes, over the limit of 100"), 1) << log.all().toStdString();
    EXPECT_EQ(log.count("kkk"), 0);
    // A chunk longer than the limit: each frame is held to it on its own.
    parser.feed(serverNotification(9, QByteArray(60, 'n')) + serverResponse(10, 0, QByteArray(100, 'k'))
                + serverResponse(11, 0, QByteArray(101, 'k')) + serverResponse(12, 0, "x"));
    // Frames 7, 9 and 10 have come through. Frame 11 is refused, and 12 behind it is dropped with
    // the same buffer although it is within the limit.
    ASSERT_EQ(recorder.seen.size(), 3);
    EXPECT_EQ(recorder.seen[1].code, 9);
    EXPECT_EQ(recorder.seen[2].code, 10);
    EXPECT_EQ(log.count("announces 101 payload bytes, over the limit of 100"), 2) << log.all().toStdString();
    EXPECT_EQ(parser.buffered(), 0);
}

TEST(FrameParser, APayloadViewStaysValidForItsRecordsDecode)
{
    struct Table {
        qint32 id = 0;
        QString name;
        RECORD_FIELDS(id, name)
    };
    class Decoder {
    public:
        std::function<void(QByteArrayView)> onResponse;
        int notifications = 0;
        void response(quint8, quint8, QByteArrayView payload) { onResponse(payload); }
        void notification(quint8, QByteArrayView) { ++notifications; }
    };
    const QByteArray frame = serverResponse(22, 0, KivoMessagePack::pack(R"({"id":7,"name":"Bàn bảy"})"));
    // Far more bytes than the first frame has, so that storing them while the view is in use would
    // expose a buffer that moves or is overwritten.
    const QByteArray next = serverNotification(3, QByteArray(5000, 'n'));
    // Whole in one chunk, the header split, the payload split.
    for (const qsizetype cut : {frame.size(), qsizetype(4), qsizetype(20)})
        for (const bool resets : {false, true}) {
            const std::string name = "cut at " + std::to_string(cut) + (resets ? ", reset by the handler" : "");
            Decoder decoder;
            FrameParser parser(decoder);
            std::optional<Table> decoded;
            bool inChunk = false;
            decoder.onResponse = [&](QByteArrayView payload) {
                inChunk = payload.data() >= frame.constData() && payload.data() < frame.constData() + frame.size();
                // What the handler does to the parser first must not move the bytes it reads.
                if (resets)
                    parser.reset();
                // Fed after the reset, so it survives it and must be handed on in both variants.
                parser.feed(next);
                RecordedFeedback feedback;
                // fromRawData does not copy, so the decode reads the very bytes the view points
                // at, after the parser has been changed.
                decoded = KivoMessagePack::DeserializeObject<Table>(QByteArray::fromRawData(payload.data(), payload.size()),
                                                                    WarpContentTypeCode::MESSAGE_PACK, feedback);
            };
            parser.feed(QByteArrayView(frame).first(cut));
            parser.feed(QByteArrayView(frame).sliced(cut));
            ASSERT_TRUE(decoded) << name;
            EXPECT_EQ(decoded->id, 7) << name;
            EXPECT_EQ(decoded->name, QStringLiteral("Bàn bảy")) << name;
            EXPECT_EQ(inChunk, cut == frame.size()) << name << ": a whole frame is read where it arrived, not copied";
            EXPECT_EQ(decoder.notifications, 1) << name << ": what the handler fed follows its frame";
            EXPECT_EQ(parser.buffered(), 0) << name;
        }
}
