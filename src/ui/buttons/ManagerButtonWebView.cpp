/*
 * Recolours button pictures: all listed ones turn white first, so the chosen one keeps its colour.
 */
#include "ManagerButtonWebView.h"

void ManagerButtonWebView::ChangeColor(Button* bt, const QColor& color)
{
    for (Button* button : std::as_const(buttons))
        if (button && button->picture())
            button->picture()->setColor(Qt::white);
    if (bt && bt->picture())
        bt->picture()->setColor(color);
}
