/*
 * Finds what a press hits by walking the item tree from the last drawn to the first, and finds a
 * pressable point on a target by running sample points through that same walk. Samples start in
 * the target's own coordinates and are mapped to the scene, and each visited item maps the scene
 * point back into its own.
 */
#include "Picking.h"

#include <QQuickWindow>
#include <algorithm>

namespace {
// Points tried across the target, beyond its centre.
constexpr int gridSteps = 9;

bool shown(const QQuickItem* item) { return item->isVisible() && item->isEnabled() && item->opacity() > 0; }

bool takesPointer(const QQuickItem* item)
{
    // Pointer handlers are child objects rather than child items, so they are looked for by base
    // class among children().
    if (item->acceptedMouseButtons() != Qt::NoButton || item->acceptTouchEvents())
        return true;
    const QObjectList& children = item->children();
    return std::any_of(children.begin(), children.end(), [](const QObject* child) { return child->inherits("QQuickPointerHandler"); });
}

QList<QQuickItem*> paintOrder(const QQuickItem* item)
{
    QList<QQuickItem*> children = item->childItems();
    // The sort must be stable: siblings of equal z keep their order in childItems(), so the later
    // one counts as on top.
    std::stable_sort(children.begin(), children.end(), [](const QQuickItem* a, const QQuickItem* b) { return a->z() < b->z(); });
    return children;
}

QQuickItem* pick(QQuickItem* item, QPointF scenePoint)
{
    if (!shown(item))
        return nullptr;
    const QPointF local = item->mapFromScene(scenePoint);
    // Only a clipping item cuts off its subtree here. Without clip, a child lying outside its
    // parent's bounds can still be hit, as the item's own contains() is asked only for the item
    // itself.
    if (item->clip() && !item->clipRect().contains(local))
        return nullptr;
    const QList<QQuickItem*> children = paintOrder(item);
    // Last drawn is first hit: children above the item, the item, then children beneath it.
    for (auto it = children.rbegin(); it != children.rend(); ++it)
        if ((*it)->z() >= 0)
            if (QQuickItem* hit = pick(*it, scenePoint))
                return hit;
    if (takesPointer(item) && item->contains(local))
        return item;
    for (auto it = children.rbegin(); it != children.rend(); ++it)
        if ((*it)->z() < 0)
            if (QQuickItem* hit = pick(*it, scenePoint))
                return hit;
    return nullptr;
}

QQuickItem* rootOf(QQuickItem* item)
{
    if (item->window())
        return item->window()->contentItem();
    while (item->parentItem())
        item = item->parentItem();
    return item;
}

bool effectivelyShown(const QQuickItem* item)
{
    for (; item; item = item->parentItem())
        if (!shown(item))
            return false;
    return true;
}

/// Inside every clipping item around the target and inside the window.
bool unclipped(const QQuickItem* target, QPointF scenePoint)
{
    for (const QQuickItem* up = target->parentItem(); up; up = up->parentItem())
        if (up->clip() && !up->clipRect().contains(up->mapFromScene(scenePoint)))
            return false;
    const QQuickWindow* window = target->window();
    return !window || QRectF(0, 0, window->width(), window->height()).contains(scenePoint);
}

/// What a press on the target would reach: itself, or the item around it that takes presses.
const QQuickItem* receiverOf(const QQuickItem* target)
{
    for (const QQuickItem* item = target; item; item = item->parentItem())
        if (takesPointer(item))
            return item;
    return nullptr;
}

std::vector<QPointF> samples(const QQuickItem* target)
{
    const double w = target->width(), h = target->height();
    std::vector<QPointF> points{{w / 2, h / 2}};
    // Points sit in the middle of each grid cell, off the edges: a width of 90 gives x of 5, 15
    // and so on up to 85.
    for (int row = 0; row < gridSteps; ++row)
        for (int column = 0; column < gridSteps; ++column)
            points.emplace_back(w * (column + 0.5) / gridSteps, h * (row + 0.5) / gridSteps);
    const QPointF centre(w / 2, h / 2);
    // Starts past the first entry so the centre stays first; the rest follow from nearest to
    // farthest.
    std::stable_sort(points.begin() + 1, points.end(), [centre](QPointF a, QPointF b) {
        return QLineF(a, centre).length() < QLineF(b, centre).length();
    });
    return points;
}
}  // namespace

QQuickItem* Picking::topmost(QQuickItem* root, QPointF scenePoint)
{
    return root ? pick(root, scenePoint) : nullptr;
}

std::optional<QPointF> Picking::uncoveredPoint(QQuickItem* target)
{
    if (!target || target->width() <= 0 || target->height() <= 0 || !effectivelyShown(target))
        return std::nullopt;
    QQuickItem* root = rootOf(target);
    const QQuickItem* receiver = receiverOf(target);
    for (QPointF local : samples(target)) {
        const QPointF scenePoint = target->mapToScene(local);
        if (!unclipped(target, scenePoint))
            continue;
        const QQuickItem* hit = pick(root, scenePoint);
        // For a label on a button, the walk passes over the label and returns the button, which is
        // the receiver. If a sibling that takes presses covers this point, the hit is that sibling
        // and the next sample is tried.
        if (hit == receiver || (hit && target->isAncestorOf(hit)) || hit == target)
            return scenePoint;
    }
    return std::nullopt;
}
