/*
 * Subscribes to its parent button's clicks and answers each with two chained scale tweens.
 */
#include "ButtonScaleClick.h"

#include "widgets/Button.h"

void ButtonScaleClick::started()
{
    if (auto* button = qobject_cast<Button*>(parentItem()))
        button->clicked.subscribe(life(), [this] { DoScale(); });
}

void ButtonScaleClick::DoScale()
{
    QQuickItem* object = parentItem();
    if (!object || !hasEngine())
        return;
    // The way back starts only when the first tween completes, and it ends at scale 1, not at an
    // earlier scale.
    tween(object).scale(peak, half).onComplete([this, object] { tween(object).scale(1, half); });
}
