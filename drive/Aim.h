#pragma once
#include <QPointF>
#include <QString>
#include <optional>

class QQuickItem;

/// Where a tap on an item lands: a point of it that the player can see, at
/// which some enabled item takes the press as Qt Quick would deliver it.
struct Aim {
    std::optional<QPointF> point;
    /// Why there is no point, as the end of a sentence about the item.
    QString why;

    static Aim at(QQuickItem* target);
};
