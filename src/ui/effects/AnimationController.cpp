/*
 * Turns trigger names into state changes on one item.
 */
#include "AnimationController.h"

void AnimationController::created()
{
    if (!target)
        target = parentItem();
}

void AnimationController::SetTrigger(const QString& name)
{
    if (target)
        target->setState(name);
    emit triggered(name);
}

QString AnimationController::current() const { return target ? target->state() : QString(); }

void AnimationController::activated()
{
    if (!target || entryState.isEmpty())
        return;
    // Clearing the state first makes re-entry a real change; assigning the current name again
    // starts no transition.
    target->setState(QString());
    SetTrigger(entryState);
}
