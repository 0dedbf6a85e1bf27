#pragma once
#include <QPointF>
#include <QPointer>
#include <QQuickItem>

/// The card table's world: the folder that holds its cards spans the design
/// canvas, so any item of the scene has a world place through it.
class TableSpace {
public:
    /// The folder the table's cards are laid in; none while no table is loaded.
    static inline QPointer<QQuickItem> folder;
    /// The centre of `item` in world units; the origin without a folder or an item.
    static QPointF worldOf(const QQuickItem* item);
};
