#include "Button.h"

Button::Button(QQuickItem* parent) : Selectable(parent)
{
    setFlag(ItemHasContents, false);
    setPressScale(0.94);
}

void Button::click()
{
    QPointer<Button> self(this);
    emit tapped();
    // A handler may have destroyed the button; the event keeps its own list alive.
    if (self)
        clicked.raise();
}

void Button::pressReleased(QPointF) { click(); }
