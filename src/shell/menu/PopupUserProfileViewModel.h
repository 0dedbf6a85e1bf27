#pragma once
#include "AccountRecords.h"

#include <memory>

namespace Popups::MainMenu::ViewModel {

/// The player whose profile opens; none opens the own one.
struct PopupUserProfileViewModel {
    std::shared_ptr<::UserData> UserData;
};

}  // namespace Popups::MainMenu::ViewModel
