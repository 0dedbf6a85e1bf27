/*
 * Waits, then hides the parent item if it still exists.
 */
#include "HideObj.h"

Routine HideObj::hideLater()
{
    co_await wait(Seconds(timeHide));
    if (QQuickItem* object = parentItem())
        object->setVisible(false);
}
