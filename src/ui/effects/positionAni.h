#pragma once
#include "CurveAnimator.h"

/// Moves the item it sits in between two local positions along a curve. With
/// `isDefault` the item goes back to `poFrom` whenever the animator is disabled.
class positionAni : public CurveAnimator {
    Q_OBJECT
    QML_NAMED_ELEMENT(PositionAni)
    Q_PROPERTY(QVector3D poFrom READ poFrom WRITE writePoFrom NOTIFY settingsChanged)
    Q_PROPERTY(QVector3D poTo READ poTo WRITE writePoTo NOTIFY settingsChanged)
    Q_PROPERTY(QVector3D dataPoFrom MEMBER dataPoFrom NOTIFY settingsChanged)
    Q_PROPERTY(QVector3D dataPoTo MEMBER dataPoTo NOTIFY settingsChanged)

public:
    using CurveAnimator::CurveAnimator;

    QVector3D poFrom() const { return m_from; }
    void writePoFrom(const QVector3D& v) { m_from = v; }
    QVector3D poTo() const { return m_to; }
    void writePoTo(const QVector3D& v) { m_to = v; }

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
