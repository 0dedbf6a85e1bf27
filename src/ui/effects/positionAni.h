#pragma once
#include "VectorCurveAnimator.h"

/// Moves the item it sits in between two local positions along a curve. With
/// `isDefault` the item goes back to `poFrom` whenever the animator is disabled.
class positionAni : public VectorCurveAnimator {
    Q_OBJECT
    QML_NAMED_ELEMENT(PositionAni)
    Q_PROPERTY(QVector3D dataPoFrom MEMBER dataPoFrom NOTIFY settingsChanged)
    Q_PROPERTY(QVector3D dataPoTo MEMBER dataPoTo NOTIFY settingsChanged)

public:
    using VectorCurveAnimator::VectorCurveAnimator;

    /// Swaps the ends, so the next run goes back.
    Q_INVOKABLE void InvertedStatus() { std::swap(m_from, m_to); }
    /// Both ends as they were when the animator was created.
    Q_INVOKABLE void ResetData();
    Q_INVOKABLE void setPoFromOfDataFrom() { m_from = dataPoFrom; }
    Q_INVOKABLE void setPoToOfDataTo() { m_to = dataPoTo; }

    QVector3D dataPoFrom, dataPoTo;

protected:
    QVector3D currentValue() const override;
    void applyValue(const QVector3D& value) override;
    void created() override;
    void started() override { Active(); }
    void deactivated() override;
};
