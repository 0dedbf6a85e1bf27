#pragma once
#include <QString>

namespace Popups::MainMenu::ViewModel {
/// What the top-up popup opens on: the voucher tab, the telco-card tab, and a
/// card to put into the telco form (a prize card's).
struct PopupIAPViewModel {
    bool IsExchangeVoucher = false;
    bool IsTelco = false;
    QString CardCode;
    QString CardSerial;
};
}  // namespace Popups::MainMenu::ViewModel

/// The top-up popup as its openers see it: the registry's popup for
/// `Enums::Popup::IAP` takes its view model through this face.
class TopUpWindow {
public:
    virtual ~TopUpWindow() = default;
    virtual void Setup(Popups::MainMenu::ViewModel::PopupIAPViewModel vm) = 0;
};
