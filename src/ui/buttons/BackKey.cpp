/*
 * Turns each device press into clicks on back elements. Priority elements register here, while
 * ordinary ones stand on UndoEventManagement's stack, which press asks first and only if the
 * message popup is hidden.
 */
#include "BackKey.h"

#include "Device.h"
#include "PopupManager.h"
#include "UndoEventElement.h"
#include "UndoEventManagement.h"

#include <algorithm>

std::vector<QPointer<UndoEventElement>>& BackKey::priorityElements()
{
    static std::vector<QPointer<UndoEventElement>> elements;
    return elements;
}

void BackKey::listen(Device& device, const Lifetime& owner)
{
    device.backPressed.subscribe(owner, [] { press(); });
}

void BackKey::press()
{
    auto& elements = priorityElements();
    std::erase_if(elements, [](const auto& element) { return !element; });
    // The clicks below may enable or disable elements and so change the list; a copy keeps the
    // loop valid and leaves newcomers out.
    const auto answering = elements;
    if (messagePopupHidden())
        UndoEventManagement::getInstance().executeUndoEvent();
    for (const auto& element : answering)
        if (element && element->isActive())
            element->executeEventClick();
}

bool BackKey::messagePopupHidden()
{
    const Popups::PopupManager* popups = Popups::PopupManager::instance();
    if (!popups)
        return true;
    // The first entry named Messenger decides; one without content counts as hidden, as does a
    // stack without such a popup.
    for (const auto& popup : popups->stack())
        if (popup && popup->Name == Enums::Popup::Messenger)
            return !popup->Content || popup->Content->state() == UIAnimation::State::IsHide;
    return true;
}

void BackKey::addPriority(UndoEventElement* element)
{
    if (element)
        priorityElements().emplace_back(element);
}

void BackKey::removePriority(UndoEventElement* element)
{
    auto& elements = priorityElements();
    // Takes out one entry only, and an element that is not listed is ignored.
    const auto it = std::find(elements.begin(), elements.end(), element);
    if (it != elements.end())
        elements.erase(it);
}
