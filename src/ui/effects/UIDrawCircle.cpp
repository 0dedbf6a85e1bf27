/*
 * Computes the points of an ellipse and writes them to a line renderer. Starting draws once; after
 * that each frame compares the settings with the recorded ones and redraws only on a difference.
 */
#include "UIDrawCircle.h"

#include "ObjectParts.h"
#include "UIManager.h"

#include <QtMath>

void UIDrawCircle::started()
{
    if (!_line)
        _line = partOf<LineRenderer>(parentItem());
    if (_line)
        _line->setPositionCount(_segments + 1);
    UpdateValuesChanged();
    CreatePoints();
    requestFrames();
}

void UIDrawCircle::frame()
{
    // Nothing is recorded while checking is off, so a change made meanwhile is still noticed once
    // it is on again.
    if (!_checkValuesChanged)
        return;
    if (changed())
        CreatePoints();
    UpdateValuesChanged();
}

bool UIDrawCircle::changed() const
{
    return _segments != _previousSegmentsValue || _horizRadius != _previousHorizRadiusValue
           || _vertRadius != _previousVertRadiusValue || _offset != _previousOffsetValue || _axis != _previousAxisValue;
}

void UIDrawCircle::UpdateValuesChanged()
{
    _previousSegmentsValue = _segments;
    _previousHorizRadiusValue = _horizRadius;
    _previousVertRadiusValue = _vertRadius;
    _previousOffsetValue = _offset;
    _previousAxisValue = _axis;
}

void UIDrawCircle::CreatePoints()
{
    if (!_line)
        return;
    // This also keeps the division below from meeting zero.
    if (_segments < 1) {
        qCWarning(lcUi) << "a circle needs at least one segment, not" << _segments;
        return;
    }
    if (_line->positionCount() != _segments + 1)
        _line->setPositionCount(_segments + 1);
    const double step = 360.0 / _segments;
    // The last point repeats the first to close the outline: 60 segments step by 6 degrees and
    // write 61 points, at 0 and at 360 degrees alike.
    for (int i = 0; i <= _segments; ++i) {
        const double angle = qDegreesToRadians(step * i);
        const float s = float(std::sin(angle) * _horizRadius);
        const float c = float(std::cos(angle) * _vertRadius);
        const float o = float(_offset);
        switch (_axis) {
        case Axis::Z: _line->setPosition(i, {s, c, o}); break;
        case Axis::Y: _line->setPosition(i, {c, o, s}); break;
        case Axis::X: _line->setPosition(i, {o, c, s}); break;
        }
    }
}
