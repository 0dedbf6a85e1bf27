/*
 * Rewires a button on creation so that it plays a sound and, if marked, goes back through the
 * wired navigation.
 */
#include "UIButton.h"

#include "BackNavigation.h"
#include "ClickHandlers.h"
#include "UIManager.h"
#include "UiServices.h"

void UIButton::action()
{
    if (BackNavigation* navigation = UiServices::get().navigation)
        navigation->GoBack();
    else
        qCWarning(lcUi) << "no back navigation is wired; the back button does nothing";
}

void UIButton::created()
{
    if (!button) {
        qCWarning(lcUi) << "UIButton without a button:" << objectName();
        return;
    }
    qCDebug(lcUi).noquote() << "UIButton wires" << button->objectName();
    // Must come before the subscriptions below, or it would remove them as well.
    dropClickHandlers(button->clicked);
    whileAlive(button->clicked, [this] { UIManager::PlaySound(soundName); });
    // isBackButton is read only here; changing it later has no effect on the button.
    if (isBackButton)
        whileAlive(button->clicked, [] { action(); });
}
