/*
 * Checks that a RealTimeWaiter, with frames coming in real time, returns true once its condition
 * holds and false once the given time has passed on the engine's clock.
 */
#include "RealTimeWaiter.h"

#include "Engine.h"
#include "FrameDriver.h"

#include <QQmlEngine>
#include <gtest/gtest.h>

using namespace std::chrono_literals;

// A drive against an outside portal waits on frames as they really come.
TEST(RealTimeWaiterTest, WaitsOnRealFramesAndGivesUpOnTheAppsClock)
{
    QQmlEngine qml;
    Engine engine(qml);
    RealTimeDriver driver(engine);
    driver.start();
    RealTimeWaiter waiter(engine);

    EXPECT_TRUE(waiter.waitUntil([&] { return engine.clock().frameCount() >= 3; }, 1s));
    const double start = engine.clock().realTime();
    EXPECT_FALSE(waiter.waitUntil([] { return false; }, 0.1s));
    EXPECT_GE(engine.clock().realTime() - start, 0.1);
    // Settling must let exactly one more frame through, neither none nor several.
    const auto frames = engine.clock().frameCount();
    waiter.settle();
    EXPECT_EQ(engine.clock().frameCount(), frames + 1);
}
