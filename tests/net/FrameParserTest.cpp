#include "FrameParser.h"
#include "LogCapture.h"
#include "QtPrinters.h"
#include "ServerFrames.h"

#include <functional>
#include <gtest/gtest.h>

namespace {
struct Seen {
    char kind;
    int code;
    int result;
    QByteArray payload;
    bool operator==(const Seen&) const = default;
};

void PrintTo(const Seen& seen, std::ostream* out)
{
    *out << seen.kind << seen.code << "/" << seen.result << " " << seen.payload.size() << " bytes";
}

class Recorder : public FrameParser::Sink {
public:
    QList<Seen> seen;
    std::function<void(const Seen&)> onFrame;

    void response(quint8 code, quint8 result, const QByteArray& payload) override { record({'R', code, result, payload}); }
    void notification(quint8 code, const QByteArray& payload) override { record({'N', code, 0, payload}); }

private:
    void record(const Seen& frame)
    {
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
};
}  // namespace

TEST(FrameParser, CutsFramesAcrossPollsByTheRulesOfTheWire)
{
    const QByteArray ten(10, 'p');
    const QByteArray r1 = serverResponse(5, 0, ten);
    const QByteArray n1 = serverNotification(3, "abcd");
    const QByteArray r2 = serverResponse(29, 4, QByteArray(300, 'x'));
    const QByteArray over = serverResponse(1, 0, "", 0xFFFFFFFFu) + "tail";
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
        {"an unknown kind drops the whole buffer", {QByteArray(1, 7) + r1}, {0}, {}, 0},
        {"an unknown kind behind a frame drops the frames after it", {r1 + QByteArray(1, 7) + n1}, {1}, {{'R', 5, 0, ten}}, 0},
        {"a length over the limit is dropped, not awaited, and the next frame reads", {over, n1}, {0, 1},
         {{'N', 3, 0, "abcd"}}, 0},
        {"a header split in two", {r2.left(4), r2.mid(4, 3), r2.mid(7)}, {0, 0, 1}, {{'R', 29, 4, QByteArray(300, 'x')}}, 0},
    };
    for (const Case& c : cases) {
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
    for (qsizetype cut = 1; cut < stream.size(); ++cut) {
        Recorder recorder;
        FrameParser parser(recorder);
        parser.feed(stream.left(cut));
        parser.feed(stream.mid(cut));
        parser.feed({});
        parser.feed({});
        ASSERT_EQ(polled(recorder), codes) << "cut at " << cut;
        ASSERT_EQ(parser.buffered(), 0) << "cut at " << cut;
    }
    Recorder recorder;
    FrameParser parser(recorder);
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
    parser.feed(serverResponse(7, 0, QByteArray(100, 'k')));
    parser.feed(serverResponse(8, 0, QByteArray(101, 'k')));
    ASSERT_EQ(recorder.seen.size(), 1);
    EXPECT_EQ(recorder.seen[0].code, 7);
    EXPECT_EQ(log.count("halvex.frames"), 1) << log.all().toStdString();
    EXPECT_EQ(log.count("announces 101 payload bytes, over the limit of 100"), 1) << log.all().toStdString();
    EXPECT_EQ(log.count("kkk"), 0);
}
