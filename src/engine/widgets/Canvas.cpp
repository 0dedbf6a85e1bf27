#include "Canvas.h"

Canvas::Canvas(QQuickItem* parent) : QQuickItem(parent) {}

void Canvas::setSortingOrder(int order)
{
    if (m_sortingOrder == order)
        return;
    m_sortingOrder = order;
    apply();
    emit sortingChanged();
}

void Canvas::setOverrideSorting(bool on)
{
    if (m_overrideSorting == on)
        return;
    m_overrideSorting = on;
    apply();
    emit sortingChanged();
}

void Canvas::itemChange(ItemChange change, const ItemChangeData& value)
{
    QQuickItem::itemChange(change, value);
    if (change == ItemParentHasChanged)
        updateNesting();
}

void Canvas::componentComplete()
{
    QQuickItem::componentComplete();
    // A scene parents its innermost items first: only now are all the outer canvases known.
    updateNesting();
}

void Canvas::updateNesting()
{
    bool nested = false;
    for (QQuickItem* up = parentItem(); up && !nested; up = up->parentItem())
        nested = qobject_cast<Canvas*>(up) != nullptr;
    if (nested != m_nested) {
        m_nested = nested;
        emit sortingChanged();
    }
    apply();
}

void Canvas::apply()
{
    // Qt Quick stacks siblings by z, stably, and draws negative z under the parent's own content.
    setZ(m_nested && !m_overrideSorting ? 0 : m_sortingOrder);
}
