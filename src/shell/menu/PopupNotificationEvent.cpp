/*
 * Shows the notices popup and passes its submit click to the gift-code form. The tab openers share
 * open(), which makes Root visible before switching the tab on.
 */
#include "PopupNotificationEvent.h"

#include "UIViewGiftCode.h"

namespace Popups::MainMenu {

void PopupNotificationEvent::BindLoadedModels()
{
    if (Root)
        Root->setVisible(true);
    if (Content)
        Content->Show();
}

void PopupNotificationEvent::AddListener()
{
    if (m_btnGiftCodeSubmit)
        whileAlive(m_btnGiftCodeSubmit->clicked, [this] { OnButtonGiftCodeSubmitClick(); });
}

void PopupNotificationEvent::OnButtonGiftCodeSubmitClick()
{
    // The form is looked up under Root at each click; without one, nothing is sent.
    if (UIViewGiftCode* form = Root ? Root->findChild<UIViewGiftCode*>() : nullptr)
        form->Submit();
}

void PopupNotificationEvent::open(Toggle* tab)
{
    if (Root)
        Root->setVisible(true);
    if (tab)
        tab->setIsOn(true);
}

}  // namespace Popups::MainMenu
