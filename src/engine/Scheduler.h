#pragma once
#include "Clock.h"
#include "Lifetime.h"
#include "Routine.h"

#include <functional>
#include <memory>
#include <QString>
#include <vector>

/// Runs routines and delayed calls on the one clock. Everything it runs has an
/// owner; when the owner ends, its suspended routines are destroyed, never resumed.
class Scheduler {
public:
    explicit Scheduler(const Clock& clock);
    ~Scheduler();
    Scheduler(const Scheduler&) = delete;
    Scheduler& operator=(const Scheduler&) = delete;

    const Clock& clock() const { return m_clock; }

    /// Runs `routine` up to its first wait now, then on later frames.
    RoutineHandle start(const Lifetime& owner, Routine routine);

    /// Calls `fn` once after `delay`; a named call replaces nothing, cancel it by name.
    void invoke(const Lifetime& owner, QString name, Seconds delay, std::function<void()> fn,
                TimeBase base = TimeBase::Scaled);
    /// Calls `fn` after `delay` and then every `interval`, each deadline counted from the last.
    void invokeRepeating(const Lifetime& owner, QString name, Seconds delay, Seconds interval,
                         std::function<void()> fn, TimeBase base = TimeBase::Scaled);
    void cancelInvoke(const Lifetime& owner, const QString& name);
    bool isInvoking(const Lifetime& owner, const QString& name) const;
    /// Whether a call made once comes within `horizon`: a hand closing up after its deal.
    bool callsWithin(Seconds horizon) const;

    /// Resumes the routines and calls whose time has come; once a frame.
    void update();
    /// Destroys the frames of routines whose owner has ended.
    void reap();

    std::size_t routineCount() const;

private:
    friend class Routine;
    struct Entry;
    struct Call;
    RoutineHandle adopt(LifetimeToken owner, Routine::Handle handle, std::shared_ptr<RoutineState> waiter = {});
    bool resume(Entry& entry);
    void finish(Entry& entry);
    void runCalls();

    const Clock& m_clock;
    std::vector<std::shared_ptr<Entry>> m_entries;
    std::vector<std::shared_ptr<Call>> m_calls;
};
