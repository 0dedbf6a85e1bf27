/*
 * The owner holds the state and tokens watch it weakly, so a token reads as ended after end() and
 * also once the state is freed. Callbacks run once, last attached first.
 */
#include "Lifetime.h"

struct Lifetime::State {
    bool alive = true;
    std::vector<std::function<void()>> onEnd;
};

Lifetime::Lifetime() : m_state(std::make_shared<State>()) {}

Lifetime::~Lifetime() { end(); }

bool Lifetime::alive() const { return m_state->alive; }

LifetimeToken Lifetime::token() const { return LifetimeToken(m_state); }

void Lifetime::onEnd(std::function<void()> fn) const
{
    if (m_state->alive)
        m_state->onEnd.push_back(std::move(fn));
    else
        fn();
}

void Lifetime::end()
{
    // Keep the state alive while callbacks run: one of them may destroy our owner.
    auto state = m_state;
    if (!state->alive)
        return;
    // Cleared before the callbacks run, so an end() made from one of them returns at once.
    state->alive = false;
    auto callbacks = std::move(state->onEnd);
    for (auto it = callbacks.rbegin(); it != callbacks.rend(); ++it)
        (*it)();
}

void Lifetime::renew()
{
    end();
    // Tokens taken earlier keep watching the old state and stay ended.
    m_state = std::make_shared<State>();
}

bool LifetimeToken::alive() const
{
    auto state = m_state.lock();
    return state && state->alive;
}
