/*
 * Switches the layer's input at once, while its opacity follows in a tween that replaces the one
 * before it.
 */
#include "CanvasGroupAnim.h"

void CanvasGroupAnim::UpdateCanvasAsToggle(bool isOn)
{
    if (!cg)
        cg = parentItem();
    if (!cg || !hasEngine())
        return;
    cg->setEnabled(isOn);
    if (m_fade)
        m_fade->kill();
    if (!isOn && cg->opacity() <= 0)
        return;
    m_fade = isOn ? tween(cg).fade(1, fadeInTime) : tween(cg).fade(0, fadeOutTime);
}
