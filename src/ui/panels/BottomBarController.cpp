/*
 * Sets the bar's visibility, at once or after a delay, when isShow is read afresh.
 */
#include "BottomBarController.h"

void BottomBarController::ShowBar(bool show)
{
    if (obj)
        obj->setVisible(show);
}

Routine BottomBarController::showLater()
{
    co_await wait(delay);
    ShowBar(isShow);
}
