/*
 * Asks the scene manager at start to keep the parent item, not merely this component, across scene
 * loads.
 */
#include "DontDestroy.h"

#include "SceneManager.h"
#include "UIManager.h"
#include "UiServices.h"

void DontDestroy::started()
{
    SceneManager* scenes = UiServices::get().scenes;
    if (!scenes) {
        qCWarning(lcUi) << "no scene manager is wired; the object goes with its scene";
        return;
    }
    scenes->keepAcrossScenes(parentItem());
}
