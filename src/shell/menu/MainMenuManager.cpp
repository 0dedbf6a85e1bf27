/*
 * Turns clicks on the menu's top-bar buttons into displayed popups. started() ties the buttons to
 * their handlers; a handler usually asks PopupManager for a popup by its registry name, prepares
 * it where needed and passes it to Display. The gift-code, notices and mailbox handlers share
 * notices(), which displays one common popup and leaves the choice of tab to its caller. A lookup
 * that finds nothing ends the click without effect.
 */
#include "MainMenuManager.h"

#include "GameBase.h"
#include "PopupManager.h"
#include "TopUpOpening.h"
#include "PopupNotificationEvent.h"
#include "PopupSettings.h"
#include "PopupTermOfUse.h"

namespace MainMenu::Top {

using Popups::PopupManager;

void MainMenuManager::started()
{
    // These three buttons are REQUIRED properties, so they are bound without a test. The ones
    // below are optional, and a scene that leaves one out just gets no subscription for it.
    whileAlive(m_btnSettings->clicked, [this] { OnBtnSettingsClicked(); });
    whileAlive(m_btnDieuKhoanSuDung->clicked, [this] { OnBtnDieuKhoanSuDungClicked(); });
    whileAlive(m_btnTopTuan->clicked, [this] { OnBtnTopTuanClicked(); });
    if (m_btnGiftCode)
        whileAlive(m_btnGiftCode->clicked, [this] { OnBtnGiftCodeClicked(); });
    if (m_btnThongBao)
        whileAlive(m_btnThongBao->clicked, [this] { OnBtnThongBaoClicked(); });
    if (m_btnHopThu)
        whileAlive(m_btnHopThu->clicked, [this] { OnBtnHopThuClicked(); });
    if (m_btnVQMM)
        whileAlive(m_btnVQMM->clicked, [this] { OnBtnVQMMClicked(); });
    if (m_btnExchangeVoucher)
        whileAlive(m_btnExchangeVoucher->clicked, [this] { OnBtnExchangeVoucherClicked(); });
}

void MainMenuManager::OnBtnExchangeVoucherClicked()
{
    // The popup comes from topUpSetUp, already set to the voucher exchange, and not from a lookup
    // by name; a null result displays nothing.
    if (BasePopup* popup = Popups::MainMenu::topUpSetUp({.IsExchangeVoucher = true}))
        PopupManager::instance()->Display(popup);
}

void MainMenuManager::OnBtnVQMMClicked()
{
    PopupManager* popups = PopupManager::instance();
    if (BasePopup* popup = popups ? popups->GetPopupByName(Enums::Popup::VQMM) : nullptr)
        popups->Display(popup);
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
    // qobject_cast gives null both for a missing popup and for one of another type, so the single
    // test below covers the manager, the lookup and the type.
    auto* popup = popups ? qobject_cast<Popups::MainMenu::PopupTermOfUse*>(popups->GetPopupByName(Enums::Popup::TermOfUse))
                         : nullptr;
    if (!popup)
        return;
    Popups::MainMenu::ViewModel::PopupTermOfUseViewModel vm;
    vm.Title = QStringLiteral("Điều Khoản Sử Dụng");
    // The title goes in before Display, so the popup is filled when it appears. vm is moved from
    // here and must not be read afterwards.
    popup->Setup(std::move(vm));
    popups->Display(popup);
}

namespace {
// Displays the shared popup and returns it, or returns null when it can't be found, in which case
// the callers open no tab.
Popups::MainMenu::PopupNotificationEvent* notices()
{
    PopupManager* popups = PopupManager::instance();
    auto* popup = popups ? qobject_cast<Popups::MainMenu::PopupNotificationEvent*>(
                               popups->GetPopupByName(Enums::Popup::Notification_Event))
                         : nullptr;
    if (popup)
        popups->Display(popup);
    return popup;
}
}  // namespace

void MainMenuManager::OnBtnGiftCodeClicked()
{
    if (auto* popup = notices())
        popup->OpenGiftCode();
}

void MainMenuManager::OnBtnThongBaoClicked()
{
    if (auto* popup = notices())
        popup->OpenThongBao();
}

void MainMenuManager::OnBtnHopThuClicked()
{
    if (auto* popup = notices())
        popup->OpenHopthu();
}

}  // namespace MainMenu::Top
