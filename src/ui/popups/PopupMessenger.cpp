/*
 * Draws the stored view model in the message box found on Root, and passes changes of the
 * invitation switch to the invite service.
 */
#include "PopupMessenger.h"

#include "InviteToggles.h"
#include "UIManager.h"
#include "UIMessageBox.h"
#include "widgets/Toggle.h"

namespace Popups::MainMenu {

// Root itself may be the box; otherwise its descendants are searched. Null when Root is unset or
// holds none.
UIMessageBox* PopupMessenger::messageBox() const
{
    if (auto* box = qobject_cast<UIMessageBox*>(Root.data()))
        return box;
    return Root ? Root->findChild<UIMessageBox*>() : nullptr;
}

// Called once from Start(), so the switch must be assigned by then to be heard.
void PopupMessenger::AddListener()
{
    if (m_toggleInvite)
        whileAlive(m_toggleInvite->valueChanged, [this](bool isOn, bool) { OnChangeToggleInvite(isOn); });
}

void PopupMessenger::OnChangeToggleInvite(bool isOn)
{
    Q_UNUSED(isOn);  // the shell reads both switches itself
    if (InviteToggles* invites = UIManager::services().invites)
        invites->ToggleShowInvite();
}

void PopupMessenger::BindLoadedModels()
{
    if (Root)
        Root->setVisible(true);
    UIMessageBox* box = messageBox();
    if (!box) {
        qCWarning(lcUi) << "the message popup has no message box on its root";
        return;
    }
    // Setup() must come before this, or the previous message is shown again.
    const ViewModel::PopupViewModel& vm = m_viewModel;
    box->Show(vm.TitleText, vm.ContentText, vm.Button1Text, vm.Button1Action, vm.Button2Text, vm.Button2Action,
              vm.ActionOnClose, vm.ShowToggle);
}

}  // namespace Popups::MainMenu
