/*
 * Hides the animator's object once at creation; the routine begun at each enable reveals it and
 * loops while the animator exists.
 */
#include "ControlTimeAnimation.h"

void ControlTimeAnimation::created()
{
    if (QQuickItem* object = animatorObject())
        object->setVisible(false);
}

Routine ControlTimeAnimation::playAndReplay()
{
    co_await wait(Seconds(timeDeplay));
    if (QQuickItem* object = animatorObject())
        object->setVisible(true);
    while (animator) {
        animator->Play(NameAni);
        co_await wait(Seconds(timeReplace));
    }
}
