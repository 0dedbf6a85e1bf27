/*
 * Clicks a button when a toggle turns on; turning it off does nothing, and without any button a
 * warning is logged.
 */
#include "ButtonInvokeFunction.h"

#include "UIManager.h"

void ButtonInvokeFunction::InvokeButtonEvent(bool isOn)
{
    if (!isOn)
        return;
    Button* button = btn ? btn.data() : qobject_cast<Button*>(parentItem());
    if (!button) {
        qCWarning(lcUi) << "no button to invoke for" << objectName();
        return;
    }
    qCDebug(lcUi) << "call button Event";
    button->click();
}
