#pragma once
#include <QQuickItem>

/// The part of type T on a scene object: the object itself, or the first of
/// its direct children that is a T. Components sit in the object they work
/// on, beside the object's other parts.
template <typename T>
T* partOf(QQuickItem* object)
{
    if (!object)
        return nullptr;
    if (auto* self = qobject_cast<T*>(object))
        return self;
    for (QQuickItem* child : object->childItems())
        if (auto* part = qobject_cast<T*>(child))
            return part;
    return nullptr;
}

/// The first T in `object`'s tree, depth first in drawing order, the object included.
template <typename T>
T* firstIn(QQuickItem* object)
{
    if (!object)
        return nullptr;
    if (auto* self = qobject_cast<T*>(object))
        return self;
    for (QQuickItem* child : object->childItems())
        if (T* found = firstIn<T>(child))
            return found;
    return nullptr;
}
