/*
 * On waking, hands itself to the scene manager to be kept across scene changes, and only warns
 * when none is wired.
 */
#include "GeneralManager.h"

#include "SceneManager.h"
#include "UiServices.h"
#include "ZODIR.h"

void GeneralManager::awake()
{
    if (SceneManager* scenes = UiServices::get().scenes)
        scenes->keepAcrossScenes(this);
    else
        qCWarning(lcShell) << "no scene manager is wired; the general manager goes with its scene";
}
