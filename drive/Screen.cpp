#include "Screen.h"

#include "Label.h"

#include <QQuickWindow>

namespace {

template <typename Visit>
void forEachItem(QQuickItem* item, const Visit& visit)
{
    visit(item);
    for (QQuickItem* child : item->childItems())
        forEachItem(child, visit);
}

bool opaqueUpToTheTop(const QQuickItem* item)
{
    for (; item; item = item->parentItem())
        if (item->opacity() <= 0)
            return false;
    return true;
}

bool names(const Target& target, QQuickItem* item)
{
    if (target.kind == Target::Kind::Name)
        return item->objectName() == target.value;
    const auto* label = qobject_cast<const Label*>(item);
    return label && label->shownText().contains(target.value);
}

}  // namespace

bool Screen::isShown(const QQuickItem* item) const
{
    if (!item || item->window() != &m_window || !item->isVisible() || !opaqueUpToTheTop(item))
        return false;
    QRectF bounds = item->mapRectToScene(QRectF(QPointF(), item->size())) & QRectF(QPointF(), m_window.size());
    for (const QQuickItem* up = item->parentItem(); up && !bounds.isEmpty(); up = up->parentItem())
        if (up->clip())
            bounds &= up->mapRectToScene(QRectF(QPointF(), up->size()));
    return !bounds.isEmpty();
}

QStringList Screen::texts() const
{
    QStringList texts;
    forEachItem(m_window.contentItem(), [&](QQuickItem* item) {
        const auto* label = qobject_cast<const Label*>(item);
        if (label && !label->shownText().isEmpty() && isShown(label))
            texts << label->shownText();
    });
    return texts;
}

std::vector<QQuickItem*> Screen::shown(const Target& target) const
{
    std::vector<QQuickItem*> items;
    forEachItem(m_window.contentItem(), [&](QQuickItem* item) {
        if (names(target, item) && isShown(item))
            items.push_back(item);
    });
    return items;
}
