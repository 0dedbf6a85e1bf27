#include "Aim.h"

#include "Picking.h"
#include "Selectable.h"

#include <QQuickItem>
#include <QQuickWindow>

namespace {

bool enabledUpToTheTop(const QQuickItem* item)
{
    for (; item; item = item->parentItem())
        if (!item->isEnabled())
            return false;
    return true;
}

/// The item over the target's centre, named so a failed tap says what stood in the way.
QString coverOf(QQuickItem* target)
{
    QQuickWindow* window = target->window();
    const QQuickItem* over = window ? Picking::topmost(window->contentItem(), target->mapToScene(target->boundingRect().center())) : nullptr;
    if (!over)
        return QStringLiteral("is covered");
    for (const QQuickItem* named = over; named; named = named->parentItem())
        if (!named->objectName().isEmpty())
            return QStringLiteral("is covered by #") + named->objectName();
    return QStringLiteral("is covered by a ") + QString::fromLatin1(over->metaObject()->className());
}

}  // namespace

Aim Aim::at(QQuickItem* target)
{
    const auto point = Picking::uncoveredPoint(target);
    if (!point)
        return {std::nullopt, enabledUpToTheTop(target) ? coverOf(target) : QStringLiteral("is disabled")};
    QQuickItem* receiver = target->window() ? Picking::topmost(target->window()->contentItem(), *point) : nullptr;
    // A text that no button carries is uncovered, but a press there reaches nothing.
    if (!receiver)
        return {std::nullopt, QStringLiteral("takes no taps")};
    // A widget that is not interactable swallows the press without acting on it.
    if (const auto* widget = qobject_cast<const Selectable*>(receiver); widget && !widget->interactable())
        return {std::nullopt, QStringLiteral("is not interactable")};
    return {point, {}};
}
