#pragma once
#include "CurveAnimator.h"

/// Turns the item it sits in between two rotations (Euler angles in degrees;
/// a flat item turns by z, clockwise as Qt Quick draws). Its run switches it
/// off at the end even when a listener asks to go on.
class rotaAni : public CurveAnimator {
    Q_OBJECT
    QML_NAMED_ELEMENT(RotaAni)
    Q_PROPERTY(QVector3D poFrom READ poFrom WRITE writePoFrom NOTIFY settingsChanged)
    Q_PROPERTY(QVector3D poTo READ poTo WRITE writePoTo NOTIFY settingsChanged)

public:
    using CurveAnimator::CurveAnimator;

    QVector3D poFrom() const { return m_from; }
    void writePoFrom(const QVector3D& v) { m_from = v; }
    QVector3D poTo() const { return m_to; }
    void writePoTo(const QVector3D& v) { m_to = v; }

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
