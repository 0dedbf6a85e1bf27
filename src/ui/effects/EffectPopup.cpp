/*
 * Plays the whole glow as one routine: play() awaits fadeTo() for each fade, so the steps cannot
 * overlap within a run.
 */
#include "EffectPopup.h"

#include "Engine.h"

Routine EffectPopup::fadeTo(double alpha)
{
    const double sign = alpha > backGroundLucky->opacity() ? 1 : -1;
    // The sign lets one loop serve both directions.
    while (backGroundLucky && sign * (alpha - backGroundLucky->opacity()) > 0) {
        co_await nextFrame();
        if (!backGroundLucky)
            co_return;
        const double next = backGroundLucky->opacity() + sign * speedBackGroundLucky * engine().clock().deltaTime();
        // Clamping lands exactly on the target and ends the loop: 0.9 plus a step of 0.2 gives 1.
        backGroundLucky->setOpacity(sign > 0 ? std::min(next, alpha) : std::max(next, alpha));
    }
}

Routine EffectPopup::play()
{
    if (backGroundLucky)
        co_await fadeTo(1);
    co_await wait(Seconds(timeShowBackGroundLucky));
    if (backGroundLucky)
        co_await fadeTo(0);
    QQuickItem* object = parentItem();
    if (!object)
        co_return;
    if (typeend == typeEnd::DES)
        engine().destroy(object);
    else
        object->setVisible(false);
}
