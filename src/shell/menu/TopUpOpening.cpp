/*
 * Finds the top-up popup by name and hands it the model; showing it is left to the caller.
 */
#include "TopUpOpening.h"

#include "GameBase.h"
#include "PopupManager.h"

namespace Popups::MainMenu {
BasePopup* topUpSetUp(const ViewModel::PopupIAPViewModel& vm)
{
    if (!GameBase::displayHaHaHaHa)
        return nullptr;
    PopupManager* popups = PopupManager::instance();
    BasePopup* popup = popups ? popups->GetPopupByName(Enums::Popup::IAP) : nullptr;
    // Null both for a missing popup and for one that is no TopUpWindow.
    auto* window = dynamic_cast<TopUpWindow*>(popup);
    if (!window)
        return nullptr;
    window->Setup(vm);
    return popup;
}
}  // namespace Popups::MainMenu
