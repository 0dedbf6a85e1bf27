#include "SceneFixture.h"
#include "scenes/ScenePace.h"

#include <QCoreApplication>
#include <QJSValue>
#include <QPointer>
#include <QThread>

using namespace std::chrono_literals;

namespace {
/// An object that only the script holds, which the collector deletes once it runs.
QPointer<QObject> scriptsAlone(QQmlEngine& qml)
{
    auto* object = new QObject;
    QJSValue held = qml.newQObject(object);
    return object;
}

constexpr int stillFrames = static_cast<int>(ScenePace::stillFrames);

class StillCollectionTest : public SceneFixture {
protected:
    /// One engine frame on which the window shows a frame.
    void shownFrame()
    {
        emit window->frameSwapped();
        QCoreApplication::sendPostedEvents();
        step();
    }
};

TEST_F(StillCollectionTest, ACollectionAskedWaitsWhileFramesComeOrOneIsAskedAndRunsOnceTheScreenStandsStill)
{
    window->create();  // a platform window, whose asked frames stand as its timer
    ScenePace pace(*engine, window->contentItem());
    QPointer<QObject> garbage = scriptsAlone(qml);
    pace.collectWhenStill();
    pace.collectWhenStill();  // asked twice, it still runs once
    for (int i = 0; i < 10; ++i)
        shownFrame();
    EXPECT_EQ(pace.collections(), 0) << "collected while frames followed each other";

    // A frame asked and not yet begun holds it off too: the engine frame comes before the window's turn.
    for (int i = 0; i < 10; ++i) {
        window->requestUpdate();
        step();
    }
    EXPECT_EQ(pace.collections(), 0) << "collected with a frame asked";

    // Still now: the last asked frame is taken (the platform's timer runs on real time), and no more come.
    QThread::msleep(20);
    QCoreApplication::processEvents();
    EXPECT_TRUE(driver->runUntil([&] { return pace.collections() > 0; }, 1s));
    EXPECT_FALSE(garbage) << "what only the script held is still there";
    EXPECT_FALSE(pace.collectionAsked());
    step(10);
    EXPECT_EQ(pace.collections(), 1) << "ran again unasked";
}

TEST_F(StillCollectionTest, APartWaitingItsTurnHoldsTheCollectionOffAndEndingOneAsksForIt)
{
    ScenePace pace(*engine, window->contentItem());
    // The screen shows nothing, so the part takes its turn on an engine frame and the collection the still frames after.
    bool ran = false;
    const RoutineHandle waiting = engine->scheduler().start(engine->life(), [](ScenePace& pace, bool& ran) -> Routine {
        pace.collectWhenStill();
        co_await pace.inTurn([&] {
            pace.begin({});
            ran = true;
            pace.end("a part");
        });
    }(pace, ran));
    std::uint64_t framesToPart = 0;
    while (!ran && framesToPart < 20) {
        EXPECT_EQ(pace.collections(), 0) << "collected with a part waiting";
        step();
        ++framesToPart;
    }
    ASSERT_TRUE(ran);
    step(stillFrames - 1);
    EXPECT_EQ(pace.collections(), 0) << "collected before the screen had stood still for long enough";
    step();
    EXPECT_EQ(pace.collections(), 1);

    // A part's end alone asks for one: what a scene made or let go is the collector's.
    const RoutineHandle again = engine->scheduler().start(engine->life(), [](ScenePace& pace) -> Routine {
        co_await pace.inTurn([&] {
            pace.begin({});
            pace.end("another part");
        });
    }(pace));
    step(stillFrames + 4);
    EXPECT_EQ(pace.collections(), 2);
}

TEST_F(StillCollectionTest, ACollectionInTurnWaitsItsTurnTakesTheAskedOnesPlaceAndTheNextPartWaitsAfterIt)
{
    ScenePace pace(*engine, window->contentItem());
    QPointer<QObject> garbage = scriptsAlone(qml);
    pace.collectWhenStill();
    bool partRan = false;
    bool collectedFirst = false;
    const RoutineHandle making = engine->scheduler().start(engine->life(), [](ScenePace& pace, bool& ran, bool& first) -> Routine {
        co_await pace.collectInTurn();
        first = pace.collections() == 1;
        co_await pace.inTurn([&] {
            pace.begin({});
            ran = true;
            pace.end("a part");
        });
    }(pace, partRan, collectedFirst));
    EXPECT_EQ(pace.collections(), 0) << "collected before its turn";
    std::uint64_t frames = 0;
    while (pace.collections() == 0 && frames < 20) {
        step();
        ++frames;
    }
    ASSERT_EQ(pace.collections(), 1);
    EXPECT_FALSE(garbage) << "what only the script held is still there";
    EXPECT_FALSE(pace.collectionAsked()) << "the still collection asked before still waits, though one has run";
    EXPECT_FALSE(partRan) << "the part after the collection ran on its engine frame";
    for (frames = 0; !partRan && frames < 20; ++frames)
        step();
    EXPECT_TRUE(partRan);
    EXPECT_TRUE(collectedFirst);
    EXPECT_EQ(pace.collections(), 1) << "a collection in turn asked for another";
}

// Work asked for a still moment takes one of its own, after the collection, each the screen still again before it.
TEST_F(StillCollectionTest, PiecesAtStillMomentsRunOneAMomentAfterTheCollectionAndOnlyWhileTheirRoutineStands)
{
    ScenePace pace(*engine, window->contentItem());
    std::vector<std::string> ran;
    std::vector<std::uint64_t> at;
    std::vector<int> collectedBefore;
    const auto piece = [&](std::string name) {
        return [&, name] {
            ran.push_back(name);
            at.push_back(engine->clock().frameCount());
            collectedBefore.push_back(pace.collections());
        };
    };
    pace.collectWhenStill();
    const RoutineHandle first = engine->scheduler().start(engine->life(), [](ScenePace& pace, auto a, auto b) -> Routine {
        co_await pace.whenStill(a);
        co_await pace.whenStill(b);
    }(pace, piece("a"), piece("b")));
    RoutineHandle dropped = engine->scheduler().start(engine->life(), [](ScenePace& pace, auto c) -> Routine {
        co_await pace.whenStill(c);
    }(pace, piece("c")));
    step();
    dropped.stop();
    step(6 * stillFrames);
    EXPECT_EQ(pace.collections(), 1);
    ASSERT_EQ(ran, (std::vector<std::string>{"a", "b"}));
    EXPECT_EQ(collectedBefore[0], 1);
    EXPECT_GE(at[1], at[0] + ScenePace::stillFrames);
    EXPECT_FALSE(first.running());
}
}  // namespace
