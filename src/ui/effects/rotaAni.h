#pragma once
#include "VectorCurveAnimator.h"

/// Turns the item it sits in between two rotations (Euler angles in degrees;
/// a flat item turns by z, clockwise as Qt Quick draws). Its run switches it
/// off at the end even when a listener asks to go on.
class rotaAni : public VectorCurveAnimator {
    Q_OBJECT
    QML_NAMED_ELEMENT(RotaAni)

public:
    using VectorCurveAnimator::VectorCurveAnimator;

protected:
    QVector3D currentValue() const override
    {
        return {0, 0, target() ? float(target()->rotation()) : 0.0F};
    }
    void applyValue(const QVector3D& value) override
    {
        if (target())
            target()->setRotation(value.z());
    }
    bool rereadsReplace() const override { return false; }
    void started() override { Active(); }
};
