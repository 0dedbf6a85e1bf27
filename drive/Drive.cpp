#include "Drive.h"

#include "Engine.h"
#include "StepTable.h"
#include "Waiter.h"

Answer Drive::perform(const Step& step)
{
    const StepKind* kind = StepTable::find(step.verb);
    if (!kind)
        return Answer::failure(QStringLiteral("no step is called \"%1\"").arg(step.verb));
    if (const QString why = Script::mismatch(step, kind->shape); !why.isEmpty())
        return Answer::failure(why);
    if (!kind->watches)
        m_waiter.settle();
    return kind->perform(*this, step);
}

void Drive::watch(Engine& engine, std::function<void(double times)> quickPace)
{
    animating = [&engine](Seconds horizon) {
        return engine.tweener().endsWithin(horizon) || engine.scheduler().callsWithin(horizon);
    };
    m_setPace = [&engine, quickPace = std::move(quickPace)](double times) {
        engine.clock().setTimeScale(times);
        if (quickPace)
            quickPace(times);
    };
    hasten = [this](double times) {
        m_pace = times;
        m_outrunning = false;
        m_setPace(times);
    };
    appTime = [&engine] { return engine.clock().time(); };
}

void Drive::outrunToast(bool on)
{
    const bool outrun = on && m_setPace && requestWaiting && m_pace < toastPace && !requestWaiting();
    if (outrun == m_outrunning)
        return;
    m_outrunning = outrun;
    m_setPace(outrun ? toastPace : m_pace);
}
