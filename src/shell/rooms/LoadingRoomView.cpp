/*
 * Switches the live view's loading item on or off, doing nothing when the view or item is absent.
 */
#include "LoadingRoomView.h"

void LoadingRoomView::Show()
{
    if (LoadingRoomView* view = instance(); view && view->m_loadingObject)
        view->m_loadingObject->setVisible(true);
}

void LoadingRoomView::Hide()
{
    if (LoadingRoomView* view = instance(); view && view->m_loadingObject)
        view->m_loadingObject->setVisible(false);
}
