/*
 * Loads a scene while a bar fills, in one coroutine that holds the scene's activation back until
 * the bar and the follow-up are done. The scene manager is shared by all splashes and must be set
 * first; without it neither bar nor action runs.
 */
#include "UISplashLoadScene.h"

#include "SceneManager.h"
#include "UISplash.h"

#include <QLoggingCategory>
#include <algorithm>

Q_DECLARE_LOGGING_CATEGORY(lcUi)

namespace {
SceneManager* s_scenes = nullptr;
}

void UISplashLoadScene::setSceneManager(SceneManager* scenes) { s_scenes = scenes; }

void UISplashLoadScene::StartScene(const QString& status, Action action)
{
    LoadGameScene(status, sceneName, std::move(action));
}

void UISplashLoadScene::LoadGameScene(const QString& status, const QString& name, Action action)
{
    if (labelStatusProcess)
        labelStatusProcess->setText(status);
    start(load(name, std::move(action)));
}

// Name and action are taken by value, because they must outlive the caller across the waits.
Routine UISplashLoadScene::load(QString name, Action action)
{
    if (!s_scenes) {
        qCWarning(lcUi) << "a splash has no scenes to load from";
        co_return;
    }
    const SceneOperation operation = s_scenes->loadScene(name, false);
    process = std::min(process, 100.0);
    for (SplashBarFill fill(loadingBar, process, stepPerFrame); fill.pending(); fill.advance())
        co_await nextFrame();
    if (action)
        action();
    // Must precede the wait below, as the load began with activation held back.
    operation.setAllowSceneActivation(true);
    co_await operation;
    // Reached only when this splash outlives the scenes the load replaced.
    s_scenes->setActiveScene(name);
}
