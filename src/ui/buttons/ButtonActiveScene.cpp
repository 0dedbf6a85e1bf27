/*
 * Shows the transition item at once and loads the next scene through the wired SceneManager after
 * a delay.
 */
#include "ButtonActiveScene.h"

#include "SceneManager.h"
#include "UIManager.h"
#include "UiServices.h"

void ButtonActiveScene::OnClick()
{
    if (effectScene)
        effectScene->setVisible(true);
    // The delay gives the effect its time on screen before the scene is replaced.
    invoke(QStringLiteral("IN_NextScene"), Seconds(time), [this] { IN_NextScene(); });
}

void ButtonActiveScene::IN_NextScene()
{
    if (SceneManager* scenes = UiServices::get().scenes)
        scenes->loadScene(sceneNext);
    else
        qCWarning(lcUi) << "no scene manager is wired; scene" << sceneNext << "is not loaded";
}
