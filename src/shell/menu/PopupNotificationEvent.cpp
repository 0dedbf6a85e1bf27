#include "PopupNotificationEvent.h"

namespace Popups::MainMenu {

void PopupNotificationEvent::BindLoadedModels()
{
    if (Root)
        Root->setVisible(true);
    if (Content)
        Content->Show();
}

void PopupNotificationEvent::open(Toggle* tab)
{
    if (Root)
        Root->setVisible(true);
    if (tab)
        tab->setIsOn(true);
}

}  // namespace Popups::MainMenu
