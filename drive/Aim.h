#pragma once
#include <QPointF>
#include <QString>
#include <optional>

class QQuickItem;

/// Where a tap on an item lands: a point of it where a press reaches it, or
/// the button it sits on, as Qt Quick delivers presses.
struct Aim {
    std::optional<QPointF> point;
    /// Why there is no point, as the end of a sentence about the item.
    QString why;

    static Aim at(QQuickItem* target);
};
