#pragma once
#include "VectorCurveAnimator.h"

/// Scales the item it sits in. It steps in one of two ways, chosen each frame
/// by `useScale`: set, it runs the curve between `poFrom` and `poTo` and at
/// the end says which of its starting ends it reached; clear (as it is from
/// the moment it starts), it snaps the scale to 0, or to 2 after an odd
/// number of inversions, and switches off. Disabling it puts `poFrom` back.
class scaleAni : public VectorCurveAnimator {
    Q_OBJECT
    QML_NAMED_ELEMENT(ScaleAni)
    Q_PROPERTY(bool useScale MEMBER useScale NOTIFY settingsChanged)
    Q_PROPERTY(bool activeStatus MEMBER activeStatus NOTIFY settingsChanged)

public:
    using VectorCurveAnimator::VectorCurveAnimator;

    /// Swaps the ends and flips `activeStatus`.
    Q_INVOKABLE void InvertedStatus();

    /// Raised after a curve run that reached a scale as long as the start or the end it began with.
    Event<> EventPoFrom;
    Event<> EventPoTo;

    bool useScale = false;
    bool activeStatus = false;
    QVector3D poFromStart, poToStart;

signals:
    void eventPoFrom();
    void eventPoTo();

protected:
    QVector3D currentValue() const override;
    void applyValue(const QVector3D& value) override;
    void step() override;
    void started() override;
    void deactivated() override { getPoFrom(); }

private:
    void curveStep();
    void snapStep();
};
