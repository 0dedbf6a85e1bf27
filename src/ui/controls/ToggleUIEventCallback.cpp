/*
 * Splits a toggle's change notice into an on and an off event, raised for C++ subscribers first
 * and then as a signal for the scene.
 */
#include "ToggleUIEventCallback.h"

void ToggleUIEventCallback::created()
{
    if (!toggle)
        toggle = qobject_cast<Toggle*>(parentItem());
    if (toggle)
        toggle->valueChanged.subscribe(life(), [this](bool on, bool byPlayer) { toggleEvent(on, byPlayer); });
}

void ToggleUIEventCallback::started()
{
    if (toggle && toggle->isOn())
        toggleEvent(true, false);
}

void ToggleUIEventCallback::toggleEvent(bool isOn, bool byPlayer)
{
    // A subscriber may destroy this component during the raise, so the signal goes out only if it
    // still exists.
    QPointer<ToggleUIEventCallback> self(this);
    if (isOn) {
        eventIsOn.raise(byPlayer);
        if (self)
            emit isOnEvent(byPlayer);
    } else {
        eventIsOff.raise(byPlayer);
        if (self)
            emit isOffEvent(byPlayer);
    }
}
