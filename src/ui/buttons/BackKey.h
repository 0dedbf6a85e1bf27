#pragma once
#include "Lifetime.h"

#include <QPointer>
#include <vector>

class Device;
class UndoEventElement;

/// The device's back key as the UI takes it. The device reports each press
/// once, however long the key is held, so every action below happens once per
/// press. A press clicks the top of the undo stack while the message popup is
/// hidden (not while it shows or animates), and the button of every enabled
/// priority element. Elements enabled by those clicks wait for the next press.
class BackKey {
public:
    /// Takes the presses of `device` until `owner` ends; the app calls it once.
    static void listen(Device& device, const Lifetime& owner);
    /// One press of the back key.
    static void press();
    /// Whether the message popup is hidden, so the undo stack may answer.
    static bool messagePopupHidden();

    static void addPriority(UndoEventElement* element);
    static void removePriority(UndoEventElement* element);

private:
    static std::vector<QPointer<UndoEventElement>>& priorityElements();
};
