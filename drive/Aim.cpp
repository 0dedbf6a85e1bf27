#include "Aim.h"

#include "Picking.h"

#include <QQuickItem>
#include <QQuickWindow>
#include <algorithm>
#include <vector>

namespace {

bool takesPress(const QQuickItem* item)
{
    if (item->acceptedMouseButtons().testFlag(Qt::LeftButton) || item->acceptTouchEvents())
        return true;
    const auto& children = item->children();
    return std::any_of(children.begin(), children.end(),
                       [](const QObject* child) { return child->inherits("QQuickPointerHandler"); });
}

// The item a press at `scenePoint` goes to first, in Qt Quick's delivery
// order. Unlike what is drawn, transparency does not stop a press, and
// disabled items do not take one.
QQuickItem* receiverAt(QQuickItem* item, QPointF scenePoint)
{
    if (!item->isVisible() || !item->isEnabled())
        return nullptr;
    const bool inside = item->contains(item->mapFromScene(scenePoint));
    if (item->clip() && !inside)
        return nullptr;
    const QList<QQuickItem*> items = item->childItems();
    std::vector<QQuickItem*> children(items.begin(), items.end());
    std::stable_sort(children.begin(), children.end(), [](auto* a, auto* b) { return a->z() < b->z(); });
    for (auto it = children.rbegin(); it != children.rend() && (*it)->z() >= 0; ++it)
        if (QQuickItem* receiver = receiverAt(*it, scenePoint))
            return receiver;
    if (inside && takesPress(item))
        return item;
    for (auto it = children.rbegin(); it != children.rend(); ++it)
        if ((*it)->z() < 0)
            if (QQuickItem* receiver = receiverAt(*it, scenePoint))
                return receiver;
    return nullptr;
}

}  // namespace

Aim Aim::at(QQuickItem* target)
{
    const auto point = Picking::uncoveredPoint(target);
    if (!point)
        return {std::nullopt, QStringLiteral("is covered")};
    if (!target->window() || !receiverAt(target->window()->contentItem(), *point))
        return {std::nullopt, QStringLiteral("takes no taps")};
    return {point, {}};
}
