/*
 * Registers a back element while it is enabled, in BackKey's priority list or on the undo stack,
 * and clicks its button when either calls on it.
 */
#include "UndoEventElement.h"

#include "BackKey.h"
#include "UIManager.h"
#include "UndoEventManagement.h"

bool UndoEventElement::executeEventClick()
{
    if (!btnUndo) {
        qCCritical(lcUi) << "Button not found";
        return false;
    }
    qCDebug(lcUi) << "execute event click";
    btnUndo->click();
    return true;
}

void UndoEventElement::activated()
{
    if (isPriority)
        BackKey::addPriority(this);
    else
        UndoEventManagement::getInstance().add(this);
}

void UndoEventElement::deactivated() { leave(); }

// Leaving twice is harmless, since removing an absent element does nothing.
void UndoEventElement::destroying() { leave(); }

void UndoEventElement::leave()
{
    // Both, in case the scene changed `isPriority` while it was enabled.
    BackKey::removePriority(this);
    UndoEventManagement::getInstance().remove(this);
}
