#pragma once
#include "CurveAnimator.h"

/// Fades the item it sits in between two opacities along a curve. Disabling
/// it puts the start opacity back.
class AlphaAnima : public CurveAnimator {
    Q_OBJECT
    QML_NAMED_ELEMENT(AlphaAnima)
    Q_PROPERTY(double poFrom READ poFrom WRITE writePoFrom NOTIFY settingsChanged)
    Q_PROPERTY(double poTo READ poTo WRITE writePoTo NOTIFY settingsChanged)

public:
    using CurveAnimator::CurveAnimator;

    double poFrom() const { return m_from.x(); }
    void writePoFrom(double v) { m_from.setX(float(v)); }
    double poTo() const { return m_to.x(); }
    void writePoTo(double v) { m_to.setX(float(v)); }

protected:
    QVector3D currentValue() const override { return {target() ? float(target()->opacity()) : 1.0F, 0, 0}; }
    void applyValue(const QVector3D& value) override
    {
        if (target())
            target()->setOpacity(value.x());
    }
    bool singleValue() const override { return true; }
    void started() override { Active(); }
    void deactivated() override { getPoFrom(); }
};
