/*
 * Runs one script step at a time and decides how fast the app's time passes meanwhile. A step is
 * looked up, checked against its kind's shape, given a frame to settle unless it watches frames
 * itself, then performed. Around that, the start is hurried through fastForward and a toast's stay
 * through m_setPace, which watch() sets.
 */
#include "Drive.h"

#include "Engine.h"
#include "StepTable.h"
#include "Waiter.h"

#include <QScopeGuard>

Answer Drive::perform(const Step& step)
{
    const StepKind* kind = StepTable::find(step.verb);
    if (!kind)
        return Answer::failure(QStringLiteral("no step is called \"%1\"").arg(step.verb));
    if (const QString why = Script::mismatch(step, kind->shape); !why.isEmpty())
        return Answer::failure(why);
    if (m_starting && !kind->entrance)
        endStart();
    // While starting, each frame looks again, so a request sent in the middle of a step has its real time.
    if (m_starting && fastForward) {
        m_waiter.eachFrame = [this] {
            if (startOver && startOver())
                endStart();
            else
                outrunStart(!requestWaiting || !requestWaiting());
        };
    }
    // Runs once the answer is made, so neither the frame hook nor the faster time outlasts the
    // step.
    const auto ownTime = qScopeGuard([this] {
        m_waiter.eachFrame = nullptr;
        outrunStart(false);
    });
    if (!kind->watches)
        m_waiter.settle();
    return kind->perform(*this, step);
}

void Drive::outrunStart(bool on)
{
    const bool outrun = on && m_starting && fastForward;
    if (outrun == m_startOutrun)
        return;
    m_startOutrun = outrun;
    fastForward(outrun ? startPace : 1);
}

void Drive::endStart()
{
    outrunStart(false);
    m_starting = false;
}

void Drive::watch(Engine& engine, std::function<void(double times)> quickPace)
{
    animating = [&engine](Seconds horizon) {
        return engine.tweener().endsWithin(horizon) || engine.scheduler().callsWithin(horizon);
    };
    m_setPace = [&engine, quickPace = std::move(quickPace)](double times) {
        engine.clock().setPace(times);
        if (quickPace)
            quickPace(times);
    };
    hasten = [this](double times) {
        m_pace = times;
        // The pace just set replaces a toast's, so the next outrunToast(true) has to raise it
        // afresh.
        m_outrunning = false;
        m_setPace(times);
    };
    appTime = [&engine] { return engine.clock().time(); };
}

void Drive::outrunToast(bool on)
{
    // A pace already at toastPace or above is kept: at 20, switching to 10 would slow the app.
    const bool outrun = on && m_setPace && requestWaiting && m_pace < toastPace && !requestWaiting();
    if (outrun == m_outrunning)
        return;
    m_outrunning = outrun;
    m_setPace(outrun ? toastPace : m_pace);
}
