/*
 * Applies the animated vector to the target's x and y, ignoring z, and copies both ends at
 * creation so that ResetData() can restore them after a swap.
 */
#include "positionAni.h"

void positionAni::ResetData()
{
    m_from = dataPoFrom;
    m_to = dataPoTo;
}

QVector3D positionAni::currentValue() const
{
    const QPointF at = target() ? target()->position() : QPointF();
    return {float(at.x()), float(at.y()), 0};
}

void positionAni::applyValue(const QVector3D& value)
{
    if (target())
        target()->setPosition({value.x(), value.y()});
}

void positionAni::created()
{
    CurveAnimator::created();
    dataPoFrom = m_from;
    dataPoTo = m_to;
}

void positionAni::deactivated()
{
    if (isDefault)
        getPoFrom();
}
