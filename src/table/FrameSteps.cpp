#include "FrameSteps.h"

#include "Clock.h"
#include "Component.h"
#include "Engine.h"
#include "Scheduler.h"

#include <vector>

FrameSteps::FrameSteps(Component& owner, QString name) : m_owner(owner), m_name(std::move(name)) {}

void FrameSteps::add(Step step, qint32 seat)
{
    m_steps.push_back({std::move(step), seat});
    pace();
}

void FrameSteps::after(Step step)
{
    if (pending())
        add(std::move(step));
    else
        step();
}

void FrameSteps::runNext()
{
    if (m_steps.empty())
        return;
    // Taken off first: a step may finish or drop the rest itself.
    Step step = std::move(m_steps.front().step);
    m_steps.pop_front();
    if (m_steps.empty())
        stopPacing();
    step();
}

void FrameSteps::finish()
{
    while (pending())
        runNext();
}

void FrameSteps::finishFor(qint32 seat)
{
    if (seat == 0)
        return;
    std::vector<Step> due;
    for (auto it = m_steps.begin(); it != m_steps.end();)
        if (it->seat == seat) {
            due.push_back(std::move(it->step));
            it = m_steps.erase(it);
        } else {
            ++it;
        }
    if (m_steps.empty())
        stopPacing();
    for (const Step& step : due)
        step();
}

void FrameSteps::drop()
{
    m_steps.clear();
    stopPacing();
}

void FrameSteps::pace()
{
    // A step each frame from the next on: a call due now would still run on this frame when the
    // work was given in the frame's routines, before its calls.
    Scheduler& scheduler = m_owner.engine().scheduler();
    if (!scheduler.isInvoking(m_owner.life(), m_name))
        scheduler.invokeRepeating(m_owner.life(), m_name, Clock::fixedDelta / 2, Clock::fixedDelta, [this] { runNext(); });
}

void FrameSteps::stopPacing()
{
    if (m_owner.hasEngine())
        m_owner.engine().scheduler().cancelInvoke(m_owner.life(), m_name);
}
