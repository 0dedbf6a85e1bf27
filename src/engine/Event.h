#pragma once
#include "Lifetime.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

using SubscriptionId = std::uint64_t;

/// An ordered list of subscribers. A raise calls the list as it was when the
/// raise began, in subscription order, skipping subscribers that were removed
/// or whose owner ended meanwhile. Every subscription names its owner.
template <typename... Args>
class Event {
public:
    using Handler = std::function<void(Args...)>;

    SubscriptionId subscribe(const Lifetime& owner, Handler handler)
    {
        prune();
        auto slot = std::make_shared<Slot>(Slot{owner.token(), std::move(handler), ++m_lastId});
        m_slots.push_back(slot);
        return slot->id;
    }

    void unsubscribe(SubscriptionId id)
    {
        for (auto& slot : m_slots)
            if (slot->id == id)
                slot->removed = true;
        prune();
    }

    bool hasSubscribers() const
    {
        for (const auto& slot : m_slots)
            if (slot->live())
                return true;
        return false;
    }

    void raise(Args... args)
    {
        const auto snapshot = m_slots;
        for (const auto& slot : snapshot)
            if (slot->live())
                slot->handler(args...);
        // `this` may be gone if a handler destroyed our owner; the snapshot kept the slots.
    }

    /// Drops subscriptions whose owner has ended. Raises never call them either way.
    void prune()
    {
        std::erase_if(m_slots, [](const auto& slot) { return !slot->live(); });
    }

private:
    struct Slot {
        LifetimeToken owner;
        Handler handler;
        SubscriptionId id = 0;
        bool removed = false;
        bool live() const { return !removed && owner.alive(); }
    };
    std::vector<std::shared_ptr<Slot>> m_slots;
    SubscriptionId m_lastId = 0;
};
