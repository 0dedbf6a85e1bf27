/*
 * Starts coroutines and timed calls on a Scheduler and steps a Clock by hand to see when they run,
 * wait, stop and are destroyed. Each is started under a Lifetime, and its end or a stop through
 * the handle ends the work. Logs and flags outside the coroutines record what ran, since a
 * destroyed coroutine can report nothing itself.
 */
#include "Scheduler.h"

#include <gtest/gtest.h>

using namespace std::chrono_literals;

namespace {
// The clock is declared first because the scheduler is built on it. A step moves the clock and
// then updates, so waits are judged by the new time.
struct Frames {
    Clock clock;
    Scheduler scheduler{clock};
    void step(double seconds = 1.0 / 60)
    {
        clock.beginFrame(Seconds(seconds));
        scheduler.update();
    }
};

// Logs 0 before the wait and the mark after it, which tells a routine that merely began from one
// that was resumed.
Routine recordAfter(std::vector<int>& log, Seconds delay, int mark)
{
    log.push_back(0);
    co_await wait(delay);
    log.push_back(mark);
}

// A local of a coroutine lives in its frame, so this destructor tells when the frame is destroyed,
// whether or not the routine finished.
struct Guard {
    bool* destroyed;
    ~Guard() { *destroyed = true; }
};

Routine holdGuard(bool& destroyed, bool& resumed)
{
    Guard guard{&destroyed};
    co_await wait(1s);
    resumed = true;
}
}  // namespace

TEST(Scheduler, RunsToTheFirstWaitAtOnceAndAZeroWaitEndsNextFrame)
{
    Frames f;
    Lifetime owner;
    std::vector<int> log;
    f.scheduler.start(owner, recordAfter(log, 0s, 1));
    EXPECT_EQ(log, std::vector<int>{0});
    // No time passes in this frame, yet the wait of 0 s ends: it needs an update, not a later
    // time.
    f.step(0);
    EXPECT_EQ(log, (std::vector<int>{0, 1}));
}

TEST(Scheduler, ARoutineWhoseOwnerDiesMidWaitIsDestroyedNotResumed)
{
    Frames f;
    bool destroyed = false, resumed = false;
    {
        Lifetime owner;
        f.scheduler.start(owner, holdGuard(destroyed, resumed));
        f.step(0.5);
        EXPECT_FALSE(destroyed);
    }
    // Steps on for the full second the wait asked for, so a routine still alive would get its
    // chance to resume.
    f.step(1.0 / 3);
    f.step(1.0 / 3);
    f.step(1.0 / 3);
    EXPECT_TRUE(destroyed);
    EXPECT_FALSE(resumed);
    EXPECT_EQ(f.scheduler.routineCount(), 0u);
}

TEST(Scheduler, StoppedByHandleAndWaitingOnAnotherRoutine)
{
    Frames f;
    Lifetime owner;
    std::vector<int> log;
    // Kept in a named variable: the captures live in the lambda object, not in the coroutine's
    // frame, so the lambda must outlast the routine.
    auto parent = [&]() -> Routine {
        co_await recordAfter(log, 0.1s, 1);
        log.push_back(2);
    };
    RoutineHandle handle = f.scheduler.start(owner, parent());
    EXPECT_TRUE(handle.running());
    for (int i = 0; i < 10; ++i)
        f.step();
    EXPECT_EQ(log, (std::vector<int>{0, 1, 2}));
    EXPECT_FALSE(handle.running());

    log.clear();
    RoutineHandle stopped = f.scheduler.start(owner, recordAfter(log, 0.1s, 9));
    // Stopped before any step, but start() had already run it to its wait, so the 0 stays in the
    // log and the 9 does not come.
    stopped.stop();
    for (int i = 0; i < 10; ++i)
        f.step();
    EXPECT_EQ(log, std::vector<int>{0});
}

TEST(Scheduler, StoppingARoutineEndsTheRoutineItWaitsOnBeforeItsFrameGoes)
{
    Frames f;
    Lifetime owner;
    // The child writes into the waiting routine's frame when its wait is over,
    // as a request's fail action does.
    auto child = [](bool& failed, bool& childDestroyed) -> Routine {
        Guard guard{&childDestroyed};
        co_await wait(0.1s);
        failed = true;
    };
    bool childDestroyed = false, parentDestroyed = false, resumed = false;
    auto parent = [&]() -> Routine {
        Guard guard{&parentDestroyed};
        // Lives in the waiting routine's frame, and the child holds a reference to it. A child
        // left running would write into freed memory.
        bool failed = false;
        co_await child(failed, childDestroyed);
        resumed = failed;
    };
    RoutineHandle handle = f.scheduler.start(owner, parent());
    f.step();
    handle.stop();
    f.step();
    EXPECT_TRUE(parentDestroyed);
    EXPECT_TRUE(childDestroyed);
    // Twenty frames are a third of a second, well past the child's 0.1 s wait.
    for (int i = 0; i < 20; ++i)
        f.step();
    EXPECT_FALSE(resumed);
    EXPECT_EQ(f.scheduler.routineCount(), 0u);
}

TEST(Scheduler, RepeatingCallsKeepTheirCadenceAndCancelByName)
{
    Frames f;
    Lifetime owner, other;
    int ticks = 0;
    f.scheduler.invokeRepeating(owner, "poll", 0s, 0.1s, [&] { ++ticks; });
    f.scheduler.invoke(other, "poll", 0.05s, [&] { ticks += 100; });
    for (int i = 0; i < 61; ++i)
        f.step(1.0 / 60);  // one second, frames not a multiple of the interval
    // 61 frames reach just past 1.0 s: calls at 0, 0.1 and so on to 1.0 make 11, and the other
    // owner's single call of the same name adds 100.
    EXPECT_EQ(ticks, 111);
    f.scheduler.cancelInvoke(owner, "poll");
    EXPECT_FALSE(f.scheduler.isInvoking(owner, "poll"));
    f.step(0.3);
    EXPECT_EQ(ticks, 111);
}

TEST(Scheduler, CompletionResumesTheFrameAfterItIsSet)
{
    Frames f;
    Lifetime owner;
    Completion<int> reply;
    int got = 0;
    auto waiter = [&]() -> Routine { got = co_await reply; };
    f.scheduler.start(owner, waiter());
    f.step();
    reply.set(7);
    // A second value is ignored: the waiter gets 7. set() does not resume it on the spot, so got
    // is still 0 until the next step.
    reply.set(8);
    EXPECT_EQ(got, 0);
    f.step();
    EXPECT_EQ(got, 7);
}
