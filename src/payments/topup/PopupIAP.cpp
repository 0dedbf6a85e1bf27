#include "PopupIAP.h"

#include "ManageUIInteract.h"

namespace Popups::MainMenu {

void PopupIAP::Setup(ViewModel::PopupIAPViewModel vm)
{
    m_vm = std::move(vm);
    if (!m_vm.CardSerial.isEmpty() && cardSerial)
        cardSerial->setText(m_vm.CardSerial);
    if (!m_vm.CardCode.isEmpty() && cardCode)
        cardCode->setText(m_vm.CardCode);
    // The form holds the card now; the model need not keep it.
    m_vm.CardSerial.clear();
    m_vm.CardCode.clear();
}

void PopupIAP::BindLoadedModels()
{
    if (Root)
        Root->setVisible(true);
    if (Content)
        Content->Show();
    if (!controller)
        return;
    if (m_vm.IsExchangeVoucher)
        controller->showExchangeVoucherTab();
    else if (m_vm.IsTelco)
        controller->showTelcoTab();
}

}  // namespace Popups::MainMenu
