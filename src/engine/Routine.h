#pragma once
#include "Clock.h"
#include "Lifetime.h"

#include <coroutine>
#include <functional>
#include <memory>
#include <optional>
#include <utility>

class Scheduler;

/// What a started routine shares with its handle and with routines that wait on it.
struct RoutineState {
    bool done = false;
    bool stopRequested = false;
};

/// A resumable routine (a C++20 coroutine). It does nothing until a component
/// or the scheduler starts it; then it runs to its first wait at once, and
/// resumes on the frames where its wait is over. It ends with its owner.
class [[nodiscard]] Routine {
public:
    struct promise_type {
        Routine get_return_object() { return Routine(std::coroutine_handle<promise_type>::from_promise(*this)); }
        std::suspend_always initial_suspend() noexcept { return {}; }
        std::suspend_always final_suspend() noexcept { return {}; }
        void return_void() {}
        void unhandled_exception();

        Scheduler* scheduler = nullptr;
        std::function<bool()> ready;
        std::shared_ptr<RoutineState> state = std::make_shared<RoutineState>();
    };
    using Handle = std::coroutine_handle<promise_type>;

    Routine(Routine&& other) noexcept : m_handle(std::exchange(other.m_handle, {})) {}
    Routine& operator=(Routine&&) = delete;
    ~Routine()
    {
        if (m_handle)
            m_handle.destroy();
    }

    /// Waiting on a routine starts it under the same owner and resumes once it ends.
    bool await_ready() const noexcept { return false; }
    bool await_suspend(Handle waiter);
    void await_resume() const noexcept {}

private:
    friend class Scheduler;
    explicit Routine(Handle handle) : m_handle(handle) {}
    Handle release() { return std::exchange(m_handle, {}); }
    Handle m_handle;
};

/// Stops or watches one started routine. An empty handle is never running.
class RoutineHandle {
public:
    RoutineHandle() = default;
    bool running() const { return m_state && !m_state->done && !m_state->stopRequested; }
    void stop()
    {
        if (m_state)
            m_state->stopRequested = true;
    }

    bool await_ready() const noexcept { return !running(); }
    void await_suspend(Routine::Handle waiter) const;
    void await_resume() const noexcept {}

private:
    friend class Scheduler;
    explicit RoutineHandle(std::shared_ptr<RoutineState> state) : m_state(std::move(state)) {}
    std::shared_ptr<RoutineState> m_state;
};

/// Suspends the routine until `ready` holds, checked once a frame from the next frame on.
struct Until {
    std::function<bool()> ready;
    bool await_ready() const noexcept { return false; }
    void await_suspend(Routine::Handle waiter) const;
    void await_resume() const noexcept {}
};

/// Suspends for a time on game, unscaled or real time. A wait of zero ends on the next frame.
struct Wait {
    Seconds duration;
    TimeBase base = TimeBase::Scaled;
    bool await_ready() const noexcept { return false; }
    void await_suspend(Routine::Handle waiter) const;
    void await_resume() const noexcept {}
};

/// Suspends for a number of frames (at least one).
struct WaitFrames {
    int frames = 1;
    bool await_ready() const noexcept { return false; }
    void await_suspend(Routine::Handle waiter) const;
    void await_resume() const noexcept {}
};

inline Wait wait(Seconds duration) { return {duration, TimeBase::Scaled}; }
inline Wait waitUnscaled(Seconds duration) { return {duration, TimeBase::Unscaled}; }
inline Wait waitReal(Seconds duration) { return {duration, TimeBase::Real}; }
inline WaitFrames nextFrame() { return {1}; }
inline WaitFrames waitFrames(int frames) { return {frames}; }
/// Name the predicate before awaiting it: `auto ready = [..] {..}; co_await waitUntil(ready);`.
/// GCC 12 destroys a capturing lambda written inside a co_await expression twice.
inline Until waitUntil(std::function<bool()> ready) { return {std::move(ready)}; }

/// A value that arrives later, such as an HTTP reply. A routine that awaits it
/// resumes on the first frame after it is set. Setting it twice keeps the first.
template <typename T>
class Completion {
public:
    Completion() : m_value(std::make_shared<std::optional<T>>()) {}
    void set(T value) const
    {
        if (!*m_value)
            *m_value = std::move(value);
    }
    bool isReady() const { return m_value->has_value(); }
    const T& value() const { return **m_value; }

    bool await_ready() const noexcept { return isReady(); }
    void await_suspend(Routine::Handle waiter) const
    {
        Until{[value = m_value] { return value->has_value(); }}.await_suspend(waiter);
    }
    T await_resume() const { return **m_value; }

private:
    std::shared_ptr<std::optional<T>> m_value;
};
