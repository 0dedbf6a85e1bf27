/*
 * Starts a single linear fill tween, provided a picture is set.
 */
#include "CooldownScript.h"

void CooldownScript::started()
{
    if (leftImage)
        tween(leftImage).fill(0, span).from(1).ease(QEasingCurve::Linear);
}
