/*
 * Looks the label's text up in the how-to manager's names and shows the window at the same index.
 */
#include "ButtonHowTo.h"

#include "PopupHowToManager.h"
#include "UIManager.h"

void ButtonHowTo::PressHowTo()
{
    const PopupHowToManager* manager = PopupHowToManager::Instance();
    if (manager && gameName) {
        // With four names listed four are compared, with nine only the first six.
        const qsizetype names = std::min<qsizetype>(windows, manager->gameNameList.size());
        for (qsizetype i = 0; i < names; ++i) {
            if (manager->gameNameList.at(i) != gameName->text())
                continue;
            if (i < manager->popupHowToList.size() && manager->popupHowToList.at(i))
                manager->popupHowToList.at(i)->Show();
            else
                qCCritical(lcUi) << "the how-to list has no window at" << i;
            // The first match ends the search, even if its window is absent.
            return;
        }
    }
    qCCritical(lcUi) << "Popup how to not found";
}
