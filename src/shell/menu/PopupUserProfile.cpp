/*
 * Opens the profile view on the popup's root and handles the chat switch. Start wires the switch
 * and sets it from the store; a later change goes through ToggleChat to EventManager and then to
 * the store.
 */
#include "PopupUserProfile.h"

#include "EventManager.h"
#include "PopupUserInfo.h"
#include "SettingsStore.h"
#include "ZODIR.h"

namespace Popups::MainMenu {

void PopupUserProfile::Start()
{
    AddListener();
    SettingsStore* store = ZODIR::services().settings;
    // A missing store or a missing value counts as on. The listener is already wired, so setting
    // the switch without notifying keeps this load from running ToggleChat.
    m_toggleChat->setIsOnWithoutNotify(!store || store->getInt(QLatin1String(chatStateKey), 1) == 1);
}

void PopupUserProfile::AddListener()
{
    whileAlive(m_toggleChat->valueChanged, [this](bool on, bool) { ToggleChat(on); });
}

PopupUserInfo* PopupUserProfile::userInfo() const
{
    // The root may be the view itself, and findChild searches only beneath it.
    if (auto* view = qobject_cast<PopupUserInfo*>(Root.data()))
        return view;
    return Root ? Root->findChild<PopupUserInfo*>() : nullptr;
}

void PopupUserProfile::BindLoadedModels()
{
    if (Root)
        Root->setVisible(true);
    if (Content)
        Content->Show();
    // The player the opener named, else the own one.
    std::shared_ptr<UserData> shown = m_viewModel.UserData ? m_viewModel.UserData : ZODIR::me;
    if (PopupUserInfo* view = userInfo(); view && shown)
        view->Show(shown);
}

void PopupUserProfile::ToggleChat(bool on)
{
    if (!m_toggleChat)
        return;
    // The chat hears of the change before it is stored.
    EventManager::Instance().ToggleChat(on);
    if (SettingsStore* store = ZODIR::services().settings)
        store->setInt(QLatin1String(chatStateKey), on ? 1 : 0);
}

}  // namespace Popups::MainMenu
