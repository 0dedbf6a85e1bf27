#pragma once
#include <functional>
#include <memory>
#include <vector>

class LifetimeToken;

/// The span during which an owner's work may run. Subscriptions, routines,
/// delayed calls, tweens and requests name one and stop when it ends. Ending
/// is safe from inside a handler that the lifetime itself guards.
class Lifetime {
public:
    Lifetime();
    ~Lifetime();
    Lifetime(const Lifetime&) = delete;
    Lifetime& operator=(const Lifetime&) = delete;

    bool alive() const;
    LifetimeToken token() const;

    /// Runs `fn` when this lifetime ends (at once if it already has).
    void onEnd(std::function<void()> fn) const;
    /// Ends everything attached so far.
    void end();
    /// Ends the current span and begins a fresh one, as a panel does when it hides.
    void renew();

private:
    friend class LifetimeToken;
    struct State;
    std::shared_ptr<State> m_state;
};

/// A weak view of a lifetime: cheap to copy, reads as ended once its owner is gone.
class LifetimeToken {
public:
    LifetimeToken() = default;
    bool alive() const;
    bool operator==(const LifetimeToken& other) const { return !m_state.owner_before(other.m_state) && !other.m_state.owner_before(m_state); }

private:
    friend class Lifetime;
    explicit LifetimeToken(std::weak_ptr<Lifetime::State> state) : m_state(std::move(state)) {}
    std::weak_ptr<Lifetime::State> m_state;
};
