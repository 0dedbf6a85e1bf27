/*
 * Sets up the row's fade component once, at the start, and runs the content's slide as a routine
 * that later enables can start again.
 */
#include "EffectEnableUI.h"

#include "AddComponent.h"

void EffectEnableUI::started()
{
    if (m_effectAlpha || !parentItem())
        return;
    const double delay = timeDeloy;
    m_effectAlpha = addComponent<AlphaCanvasGroupTween>(*parentItem(), "AlphaCanvasGroupTween",
                                                        [delay](AlphaCanvasGroupTween& fade) {
                                                            fade.type = AlphaCanvasGroupTween::TypeStatus::Show;
                                                            fade.duration = fadeTime.count();
                                                            fade.timeDeloy = delay;
                                                        });
    // The row must be invisible from now on, or it would show during the fade's delay.
    parentItem()->setOpacity(0);
    if (!targetMove)
        return;
    // The resting place is read once, so later slides cannot mistake a half-finished position for
    // it. Content at x 40 starts from -60.
    to = targetMove->position();
    form = to - QPointF(slideFrom, 0);
    start(slideIn());
}

void EffectEnableUI::activated()
{
    // The first enable comes before the start, which sets the effect up.
    if (m_effectAlpha && isMove && targetMove)
        start(slideIn());
}

Routine EffectEnableUI::slideIn()
{
    targetMove->setPosition(form);
    co_await wait(Seconds(timeDeloy * slideLag));
    // The content may have been destroyed during the wait.
    if (targetMove)
        tween(targetMove).move(to, slideTime);
}
