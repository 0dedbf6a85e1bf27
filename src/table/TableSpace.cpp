/*
 * Carries an item's centre through the table's folder into world units, whatever the item's
 * parent.
 */
#include "TableSpace.h"

#include "Space.h"

QPointF TableSpace::worldOf(const QQuickItem* item)
{
    if (!item || !folder)
        return {};
    const QPointF centre = folder->mapFromItem(item, QPointF(item->width() / 2, item->height() / 2));
    return Space::fromCanvas(centre);
}
