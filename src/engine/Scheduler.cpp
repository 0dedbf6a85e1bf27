/*
 * Steps coroutines and delayed calls by polling from update. A started routine becomes an entry
 * that owns its frame; a wait stores a predicate in the promise, and update resumes the entries
 * whose predicate holds, then runs the calls that are due. RoutineState outlives the frame, so
 * handles and waiters read the outcome from it. A routine may end by itself, with its owner, by a
 * stop or with the routine waiting on it, and finish then destroys the frame.
 */
#include "Scheduler.h"

#include <QLoggingCategory>
#include <algorithm>

Q_LOGGING_CATEGORY(lcRoutine, "halvex.routine")

struct Scheduler::Entry {
    LifetimeToken owner;
    Routine::Handle handle;
    /// The routine that waits on this one, if any: when it ends, this one ends too.
    std::shared_ptr<RoutineState> waiter;
    // True while the frame is on the call stack; others leave such an entry alone, and resume ends
    // it once control is back.
    bool running = false;
    bool ended() const
    {
        return !owner.alive() || handle.promise().state->stopRequested
            || (waiter && (waiter->done || waiter->stopRequested));
    }
};

struct Scheduler::Call {
    LifetimeToken owner;
    QString name;
    double due = 0;
    double interval = -1;  // below zero: once
    TimeBase base = TimeBase::Scaled;
    std::function<void()> fn;
    bool cancelled = false;
};

// Returning normally takes the coroutine to its final suspend point, so resume sees done() and a
// waiter continues as after a normal end.
void Routine::promise_type::unhandled_exception()
{
    // A routine that throws ends there; the exception goes no further.
    qCCritical(lcRoutine) << "a routine ended with an exception";
}

bool Routine::await_suspend(Handle waiter)
{
    Scheduler* scheduler = waiter.promise().scheduler;
    // The child shares the waiter's owner: find it through the waiter's entry.
    LifetimeToken owner;
    for (const auto& entry : scheduler->m_entries)
        if (entry->handle == waiter)
            owner = entry->owner;
    // Runs the child to its first wait inside this call; the waiter's state ties the child's life
    // to the waiter's.
    RoutineHandle child = scheduler->adopt(owner, release(), waiter.promise().state);
    if (!child.running())
        return false;  // finished without waiting: carry on at once
    child.await_suspend(waiter);
    return true;
}

void RoutineHandle::await_suspend(Routine::Handle waiter) const
{
    waiter.promise().ready = [state = m_state] { return state->done || state->stopRequested; };
}

void Until::await_suspend(Routine::Handle waiter) const
{
    const Clock& clock = waiter.promise().scheduler->clock();
    // The predicate is copied because Completion waits through a temporary Until. The frame test
    // keeps a wait begun before update from ending in the same frame.
    waiter.promise().ready = [&clock, frame = clock.frameCount(), ready = ready] {
        return clock.frameCount() > frame && ready();
    };
}

void Wait::await_suspend(Routine::Handle waiter) const
{
    const Clock& clock = waiter.promise().scheduler->clock();
    const double until = clock.now(base) + duration.count();
    waiter.promise().ready = [&clock, frame = clock.frameCount(), until, base = base] {
        // The tolerance absorbs rounding: ten steps of 0.1 sum to 0.9999999999999999, which would
        // otherwise miss a deadline of 1.0.
        return clock.frameCount() > frame && clock.now(base) + 1e-9 >= until;
    };
}

void WaitFrames::await_suspend(Routine::Handle waiter) const
{
    const Clock& clock = waiter.promise().scheduler->clock();
    // From frame 100, a wait of 3 ends at 103, and a count of 0 or less at 101.
    const auto target = clock.frameCount() + static_cast<std::uint64_t>(frames < 1 ? 1 : frames);
    waiter.promise().ready = [&clock, target] { return clock.frameCount() >= target; };
}

Scheduler::Scheduler(const Clock& clock) : m_clock(clock) {}

Scheduler::~Scheduler()
{
    for (auto& entry : m_entries)
        finish(*entry);
}

RoutineHandle Scheduler::start(const Lifetime& owner, Routine routine)
{
    if (!owner.alive())
        return {};
    return adopt(owner.token(), routine.release());
}

RoutineHandle Scheduler::adopt(LifetimeToken owner, Routine::Handle handle, std::shared_ptr<RoutineState> waiter)
{
    if (!handle)
        return {};
    handle.promise().scheduler = this;
    auto entry = std::make_shared<Entry>(Entry{std::move(owner), handle, std::move(waiter)});
    RoutineHandle result(handle.promise().state);
    // Listed before its first run, because a routine awaited during that run finds its owner
    // through the waiter's entry. The handle took the state beforehand, since resume may destroy
    // the promise.
    m_entries.push_back(entry);
    if (!resume(*entry))
        std::erase(m_entries, entry);
    return result;
}

// Resumes one routine; returns whether it is still suspended afterwards.
bool Scheduler::resume(Entry& entry)
{
    entry.running = true;
    entry.handle.promise().ready = nullptr;
    entry.handle.resume();
    entry.running = false;
    if (entry.handle.done() || entry.ended()) {
        finish(entry);
        return false;
    }
    return true;
}

void Scheduler::finish(Entry& entry)
{
    if (!entry.handle)
        return;
    // Copied out because the promise dies with the frame below. Setting done also marks the
    // routines it waits on as ended, so one that is running now is finished by its own resume.
    const std::shared_ptr<RoutineState> state = entry.handle.promise().state;
    state->done = true;
    // A routine it waits on may hold references into its frame, so that one goes first.
    for (const auto& other : m_entries)
        if (other->handle && other->waiter == state && !other->running)
            finish(*other);
    entry.handle.destroy();
    entry.handle = {};
}

void Scheduler::update()
{
    reap();
    // Resuming may add or erase entries, so the loop walks a copy, whose shared pointers keep each
    // Entry alive. Routines started meanwhile are first polled in the next update.
    const auto snapshot = m_entries;
    for (const auto& entry : snapshot) {
        if (!entry->handle || entry->running)
            continue;
        if (entry->ended()) {
            finish(*entry);
            continue;
        }
        auto& ready = entry->handle.promise().ready;
        if (ready && ready())
            resume(*entry);
    }
    std::erase_if(m_entries, [](const auto& entry) { return !entry->handle; });
    runCalls();
}

void Scheduler::reap()
{
    for (auto& entry : m_entries)
        if (entry->handle && !entry->running && entry->ended())
            finish(*entry);
    std::erase_if(m_entries, [](const auto& entry) { return !entry->handle && !entry->running; });
    std::erase_if(m_calls, [](const auto& call) { return call->cancelled || !call->owner.alive(); });
}

std::size_t Scheduler::routineCount() const
{
    return static_cast<std::size_t>(std::count_if(m_entries.begin(), m_entries.end(), [](const auto& e) {
        return e->handle && !e->ended();
    }));
}

void Scheduler::invoke(const Lifetime& owner, QString name, Seconds delay, std::function<void()> fn,
                       TimeBase base)
{
    m_calls.push_back(std::make_shared<Call>(
        Call{owner.token(), std::move(name), m_clock.now(base) + delay.count(), -1, base, std::move(fn)}));
}

void Scheduler::invokeRepeating(const Lifetime& owner, QString name, Seconds delay, Seconds interval,
                                std::function<void()> fn, TimeBase base)
{
    // The floor also keeps a negative interval from reading as a one-time call.
    const double every = std::max(interval.count(), Clock::fixedDelta.count());
    m_calls.push_back(std::make_shared<Call>(
        Call{owner.token(), std::move(name), m_clock.now(base) + delay.count(), every, base, std::move(fn)}));
}

void Scheduler::cancelInvoke(const Lifetime& owner, const QString& name)
{
    const auto token = owner.token();
    for (auto& call : m_calls)
        if (call->owner == token && call->name == name)
            call->cancelled = true;
}

bool Scheduler::isInvoking(const Lifetime& owner, const QString& name) const
{
    const auto token = owner.token();
    return std::any_of(m_calls.begin(), m_calls.end(), [&](const auto& call) {
        return !call->cancelled && call->owner.alive() && call->owner == token && call->name == name;
    });
}

bool Scheduler::callsWithin(Seconds horizon) const
{
    return std::any_of(m_calls.begin(), m_calls.end(), [&](const auto& call) {
        return !call->cancelled && call->owner.alive() && call->interval < 0
            && call->due - m_clock.now(call->base) <= horizon.count();
    });
}

void Scheduler::runCalls()
{
    const auto snapshot = m_calls;
    for (const auto& call : snapshot) {
        if (call->cancelled || !call->owner.alive() || m_clock.now(call->base) + 1e-9 < call->due)
            continue;
        // Settled before fn runs, so fn may cancel the repeat or queue the same name again.
        // Deadlines keep their grid: due at 2.0 with interval 0.5 and run at 2.1, the call is next
        // due at 2.5. A late repeat catches up one call per update.
        if (call->interval < 0)
            call->cancelled = true;
        else
            call->due += call->interval;
        call->fn();
    }
    std::erase_if(m_calls, [](const auto& call) { return call->cancelled || !call->owner.alive(); });
}
