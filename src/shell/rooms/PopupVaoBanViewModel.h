#pragma once
#include "Money.h"

namespace Popups::MainMenu::ViewModel {

/// The locked table the join popup asks the password of.
struct PopupVaoBanViewModel {
    int RoomID = 0;
    ::MoneyType MoneyType{};
    qint64 Bet = 0;
};

}  // namespace Popups::MainMenu::ViewModel
