#pragma once
#include <QList>
#include <QQuickItem>
#include <QString>

/// The item of that object name at or under `under`, by the visual tree: a repeater's or a list's rows,
/// which are no QObject children of what shows them, are found too.
inline QQuickItem* itemNamed(QQuickItem* under, const QString& name)
{
    if (!under || under->objectName() == name)
        return under;
    // A const list: ranging over the shared copy would detach it, a deep copy on every item.
    const QList<QQuickItem*> children = under->childItems();
    for (QQuickItem* child : children)
        if (QQuickItem* found = itemNamed(child, name))
            return found;
    return nullptr;
}
