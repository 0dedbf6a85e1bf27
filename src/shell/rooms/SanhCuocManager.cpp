/*
 * Connects the hall's buttons and the server's room notices to their actions. A refresh only sends
 * a subscription for ZODIR::currentLobby; the room list receives the replies and redraws itself.
 * Popups are looked up by name at each click, so a scene without one is tolerated.
 */
#include "SanhCuocManager.h"

#include "PopupManager.h"
#include "PopupTaoBan.h"
#include "WarpClient.h"
#include "WarpRequest.h"
#include "ZODIR.h"

void SanhCuocManager::created()
{
    whileAlive(m_btnTaoBan->clicked, [this] { OnClickButtonTaoBan(); });
    whileAlive(m_btnRefresh->clicked, [this] { OnClickButtonRefresh(); });
    m_isShowChat = true;
    // These three buttons are optional properties, unlike the two connected above.
    if (m_btnTopTuan)
        whileAlive(m_btnTopTuan->clicked, [this] { OnBtnTopTuanClicked(); });
    if (m_btnChat)
        whileAlive(m_btnChat->clicked, [this] { OnClickButtonChat(); });
    if (m_btnCloseChat)
        whileAlive(m_btnCloseChat->clicked, [this] { OnClickButtonCloseChat(); });
    if (WarpClient* client = WarpClient::wc) {
        client->UserCreateNewRoomNotify.subscribe(life(), [this] { OnCreateNewRoom(); });
        client->UserRemoveRoomNotify.subscribe(life(), [this] { OnRemoveRoom(); });
    }
}

void SanhCuocManager::OnClickButtonTaoBan()
{
    using Popups::MainMenu::PopupTaoBan;
    Popups::PopupManager* popups = Popups::PopupManager::instance();
    auto* popup = popups ? qobject_cast<PopupTaoBan*>(popups->GetPopupByName(Enums::Popup::TaoBan)) : nullptr;
    if (!popup) {
        qCWarning(lcShell) << "no create-table popup in the scene";
        return;
    }
    // Setup copies the lobby's stakes as they stand now, so it runs at each opening, before the
    // popup is displayed.
    popup->Setup();
    popups->Display(popup);
}

void SanhCuocManager::OnBtnTopTuanClicked()
{
    Popups::PopupManager* popups = Popups::PopupManager::instance();
    if (BasePopup* popup = popups ? popups->GetPopupByName(Enums::Popup::TopTuan) : nullptr)
        popups->Display(popup);
}

// Nothing is cleared first, so the old rows stay on view until the reply replaces them.
void SanhCuocManager::OnClickButtonRefresh()
{
    // A notice can arrive once the player has left the lobby: nothing to refresh then.
    if (ZODIR::currentLobby)
        WarpRequest::SubLobby(ZODIR::currentLobby->id);
}

void SanhCuocManager::ToggleShowChat()
{
    m_isShowChat = !m_isShowChat;
    if (m_ChatPanel)
        m_ChatPanel->setVisible(m_isShowChat);
    // Sent even without a panel, since isShowChat notifies through it too.
    emit chatPanelChanged();
}
