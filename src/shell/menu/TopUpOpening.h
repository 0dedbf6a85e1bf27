#pragma once
#include "TopUpWindow.h"

class BasePopup;

namespace Popups::MainMenu {
/// The top-up window's popup, set up with `vm` and ready to show, when the
/// portal lets the player pay and the window is built; none otherwise.
BasePopup* topUpSetUp(const ViewModel::PopupIAPViewModel& vm);
}  // namespace Popups::MainMenu
