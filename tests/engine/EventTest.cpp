/*
 * Checks what a raise does when its handlers subscribe, unsubscribe or end a Lifetime while it
 * runs, and that ending a Lifetime cuts the subscriptions made under it.
 */
#include "Event.h"

#include <gtest/gtest.h>

TEST(Event, RaiseCallsTheListAsItWasWhenItBegan)
{
    Event<int> event;
    Lifetime first, second, late;
    std::vector<std::string> calls;
    // Declared ahead of the first handler, which captures it by reference and reads the id
    // assigned further down.
    SubscriptionId secondId = 0;
    event.subscribe(first, [&](int) {
        calls.push_back("first");
        event.unsubscribe(secondId);                                    // removed meanwhile: skipped
        event.subscribe(late, [&](int) { calls.push_back("late"); });  // added meanwhile: next raise
    });
    secondId = event.subscribe(second, [&](int) { calls.push_back("second"); });
    event.raise(1);
    EXPECT_EQ(calls, (std::vector<std::string>{"first"}));
    calls.clear();
    event.raise(2);
    // The first handler runs again here: its repeated unsubscribe finds nothing, and the second
    // "late" it adds waits for a third raise.
    EXPECT_EQ(calls, (std::vector<std::string>{"first", "late"}));
}

TEST(Event, SkipsSubscribersWhoseOwnerEndedDuringTheRaise)
{
    Event<> event;
    auto victim = std::make_unique<Lifetime>();
    Lifetime killer;
    int victimCalls = 0;
    // Subscribed before the victim, so the victim is still due in this raise when its owner goes.
    event.subscribe(killer, [&] { victim.reset(); });
    event.subscribe(*victim, [&] { ++victimCalls; });
    EXPECT_TRUE(event.hasSubscribers());
    event.raise();
    EXPECT_EQ(victimCalls, 0);
    killer.end();
    EXPECT_FALSE(event.hasSubscribers());
}

TEST(Lifetime, EndingFromInsideItsOwnHandlerIsSafe)
{
    Event<> event;
    Lifetime life;
    int calls = 0;
    event.subscribe(life, [&] {
        ++calls;
        life.end();
    });
    event.raise();
    event.raise();
    EXPECT_EQ(calls, 1);
    life.renew();
    EXPECT_TRUE(life.alive());
}
