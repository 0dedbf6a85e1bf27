#pragma once
#include "CurveAnimator.h"

/// A curve animator whose two ends are vectors the scene sets: a position, a
/// scale or a rotation.
class VectorCurveAnimator : public CurveAnimator {
    Q_OBJECT
    QML_ANONYMOUS
    Q_PROPERTY(QVector3D poFrom READ poFrom WRITE writePoFrom NOTIFY settingsChanged)
    Q_PROPERTY(QVector3D poTo READ poTo WRITE writePoTo NOTIFY settingsChanged)

public:
    using CurveAnimator::CurveAnimator;

    QVector3D poFrom() const { return m_from; }
    void writePoFrom(const QVector3D& v) { m_from = v; }
    QVector3D poTo() const { return m_to; }
    void writePoTo(const QVector3D& v) { m_to = v; }
};
