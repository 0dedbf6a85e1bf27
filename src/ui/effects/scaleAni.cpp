/*
 * Drives an item's scale either along the curve or by a snap, and raises events that tell which
 * end a curve run reached.
 */
#include "scaleAni.h"

#include "ItemScale.h"

void scaleAni::InvertedStatus()
{
    std::swap(m_from, m_to);
    activeStatus = !activeStatus;
}

QVector3D scaleAni::currentValue() const
{
    return ItemScale::get(target());
}

void scaleAni::applyValue(const QVector3D& value)
{
    ItemScale::set(target(), value);
}

void scaleAni::started()
{
    poFromStart = m_from;
    poToStart = m_to;
    activeStatus = false;
    useScale = false;
    Active();
}

void scaleAni::step()
{
    if (useScale)
        curveStep();
    else
        snapStep();
}

void scaleAni::curveStep()
{
    const QVector3D reached = advance();
    if (!clampRunEnded() || isReplace)
        return;
    // A listener may destroy this animator, so the guarded pointer is tested before members are
    // used for the end events.
    QPointer<scaleAni> self(this);
    if (!raiseEnd())
        return;
    if (!isReplace)
        setRunning(false);
    // Only lengths are compared, against the ends held since the start; swapping the ends later
    // does not swap the events.
    if (self && qFuzzyCompare(reached.length(), poFromStart.length())) {
        EventPoFrom.raise();
        if (self)
            emit eventPoFrom();
    }
    if (self && qFuzzyCompare(reached.length(), poToStart.length())) {
        EventPoTo.raise();
        if (self)
            emit eventPoTo();
    }
}

void scaleAni::snapStep()
{
    const float to = activeStatus ? 2.0F : 0.0F;
    applyValue({to, to, to});
    if (raiseEnd())
        setRunning(false);
}
