#include "MainMenuManager.h"

#include "PopupManager.h"
#include "PopupSettings.h"
#include "PopupTermOfUse.h"

namespace MainMenu::Top {

using Popups::PopupManager;

void MainMenuManager::started()
{
    whileAlive(m_btnSettings->clicked, [this] { OnBtnSettingsClicked(); });
    whileAlive(m_btnDieuKhoanSuDung->clicked, [this] { OnBtnDieuKhoanSuDungClicked(); });
    whileAlive(m_btnTopTuan->clicked, [this] { OnBtnTopTuanClicked(); });
}

void MainMenuManager::OnBtnTopTuanClicked()
{
    // The weekly top takes nothing from its caller: its tabs load what they show.
    PopupManager* popups = PopupManager::instance();
    if (BasePopup* popup = popups ? popups->GetPopupByName(Enums::Popup::TopTuan) : nullptr)
        popups->Display(popup);
}

void MainMenuManager::OnBtnSettingsClicked()
{
    PopupManager* popups = PopupManager::instance();
    if (BasePopup* popup = popups ? popups->GetPopupByName(Enums::Popup::Settings) : nullptr)
        popups->Display(popup);
}

void MainMenuManager::OnBtnDieuKhoanSuDungClicked()
{
    PopupManager* popups = PopupManager::instance();
    auto* popup = popups ? qobject_cast<Popups::MainMenu::PopupTermOfUse*>(popups->GetPopupByName(Enums::Popup::TermOfUse))
                         : nullptr;
    if (!popup)
        return;
    Popups::MainMenu::ViewModel::PopupTermOfUseViewModel vm;
    vm.Title = QStringLiteral("Điều Khoản Sử Dụng");
    popup->Setup(std::move(vm));
    popups->Display(popup);
}

}  // namespace MainMenu::Top
