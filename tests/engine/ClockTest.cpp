/*
 * Feeds frame lengths to a Clock by hand and checks how it derives fixed steps and its real,
 * unscaled and game times from them.
 */
#include "Clock.h"

#include <gtest/gtest.h>

TEST(Clock, FixedStepKeeps60HzWhenFramesAreUneven)
{
    Clock clock;
    int steps = 0;
    const double frames[] = {0.005, 0.031, 0.016, 0.050, 0.002, 0.029, 0.017};
    for (int second = 0; second < 10; ++second) {
        double spent = 0;
        for (int i = 0; spent < 1.0 - 1e-9; ++i) {
            // The last frame is cut to what is left of the second, so the ten rounds add up to 10
            // s and 600 steps at 60 Hz.
            const double frame = std::min(frames[i % 7], 1.0 - spent);
            steps += clock.beginFrame(Seconds(frame));
            spent += frame;
        }
    }
    EXPECT_NEAR(steps, 600, 1);
    EXPECT_NEAR(clock.time(), 10.0, 1e-6);
}

TEST(Clock, TimeScaleStopsGameTimeButNotUnscaledTime)
{
    Clock clock;
    clock.setTimeScale(0);
    EXPECT_EQ(clock.beginFrame(Seconds(0.5)), 0);
    EXPECT_EQ(clock.time(), 0);
    EXPECT_NEAR(clock.unscaledTime(), Clock::maximumDelta.count(), 1e-9);  // a stall is clamped
    EXPECT_EQ(clock.frameCount(), 1u);
}

TEST(Clock, APaceHastensGameAndUnscaledTimeButNeverRealTime)
{
    Clock clock;
    clock.setPace(4);
    clock.setTimeScale(0.5);
    // The pace comes first, then the time scale: 0.25 x 4 = 1.0 unscaled, and 1.0 x 0.5 = 0.5 of
    // game time. Real time takes neither.
    clock.beginFrame(Seconds(0.25));
    EXPECT_DOUBLE_EQ(clock.realTime(), 0.25);
    EXPECT_DOUBLE_EQ(clock.unscaledTime(), 1.0);
    EXPECT_DOUBLE_EQ(clock.time(), 0.5);
    EXPECT_DOUBLE_EQ(clock.delta(TimeBase::Real), 0.25);
    // A pause stops game time under a pace, and its end keeps the pace.
    clock.setTimeScale(0);
    clock.beginFrame(Seconds(0.25));
    EXPECT_DOUBLE_EQ(clock.time(), 0.5);
    EXPECT_DOUBLE_EQ(clock.unscaledTime(), 2.0);
    clock.setTimeScale(1);
    EXPECT_EQ(clock.pace(), 4);
    // A pace under 1 is raised to 1.
    clock.setPace(0);
    EXPECT_EQ(clock.pace(), 1) << "no pace slows the app below real time";
}
