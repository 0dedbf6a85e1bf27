/*
 * Passes a scene name to the wired SceneManager and logs an error when there is no manager or the
 * load has failed.
 */
#include "ButtonExtend.h"

#include "SceneManager.h"
#include "UIManager.h"
#include "UiServices.h"

void ButtonExtend::GotoSence(const QString& sence)
{
    SceneManager* scenes = UiServices::get().scenes;
    if (!scenes) {
        qCCritical(lcUi).noquote() << "GotoSence: no scene manager is wired";
        return;
    }
    const SceneOperation load = scenes->loadScene(sence);
    if (load.failed())
        qCCritical(lcUi).noquote() << "GotoSence: no scene can be loaded by the name" << sence;
}
