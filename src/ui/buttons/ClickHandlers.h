#pragma once
#include "Event.h"

/// Removes every handler that code has attached to `event` so far. Ids are
/// handed out in order, so each one attached before has an id below a fresh one.
inline void dropClickHandlers(Event<>& event)
{
    const Lifetime probe;
    const SubscriptionId next = event.subscribe(probe, [] {});
    for (SubscriptionId id = 1; id <= next; ++id)
        event.unsubscribe(id);
}
