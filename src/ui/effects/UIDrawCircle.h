#pragma once
#include "Component.h"
#include "LineRenderer.h"

#include <QPointer>

/// Draws a circle or an ellipse with the line renderer of its object, in the
/// plane whose normal is `axis`, and draws it again when a value changes.
class UIDrawCircle : public Component {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(int segments MEMBER _segments)
    Q_PROPERTY(double horizRadius MEMBER _horizRadius)
    Q_PROPERTY(double vertRadius MEMBER _vertRadius)
    Q_PROPERTY(double offset MEMBER _offset)
    Q_PROPERTY(Axis axis MEMBER _axis)
    Q_PROPERTY(bool checkValuesChanged MEMBER _checkValuesChanged)
    Q_PROPERTY(LineRenderer* line MEMBER _line)

public:
    enum class Axis { X = 0, Y = 1, Z = 2 };
    Q_ENUM(Axis)

    using Component::Component;

    /// Writes the outline's segments + 1 points.
    Q_INVOKABLE void CreatePoints();
    /// Records the values as those last drawn.
    Q_INVOKABLE void UpdateValuesChanged();

    int _segments = 60;
    double _horizRadius = 10;
    double _vertRadius = 10;
    double _offset = 0;
    Axis _axis = Axis::Z;
    bool _checkValuesChanged = true;
    QPointer<LineRenderer> _line;

protected:
    void started() override;
    void frame() override;

private:
    bool changed() const;

    int _previousSegmentsValue = 0;
    double _previousHorizRadiusValue = 0;
    double _previousVertRadiusValue = 0;
    double _previousOffsetValue = 0;
    Axis _previousAxisValue = Axis::Z;
};
