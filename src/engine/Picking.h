#pragma once
#include <QPointF>
#include <QQuickItem>
#include <optional>

/// Where a tap lands. An item takes part when it is visible, enabled, not
/// fully transparent and takes pointer input (mouse buttons, touch or a
/// pointer handler); children stack by z over their parent as Qt Quick draws
/// them, and a clipping item hides what lies outside it.
class Picking {
public:
    /// The item under `scenePoint` that a press there reaches first, or null.
    static QQuickItem* topmost(QQuickItem* root, QPointF scenePoint);
    /// A scene point inside `target` where a press reaches the target: it
    /// lands on the target, on something inside it, or on the nearest item
    /// around it that takes presses (the button a label sits on). The centre
    /// is preferred. None when every part of the target is covered or hidden.
    static std::optional<QPointF> uncoveredPoint(QQuickItem* target);
};
