/*
 * Sets the status text, steps the bar once a frame up to `process`, then calls the action.
 */
#include "UISplash.h"

#include <algorithm>

void UISplash::Start(const QString& status, Action action)
{
    if (labelStatusProcess)
        labelStatusProcess->setText(status);
    start(run(std::move(action)));
}

void UISplash::LoadGameScene(const QString& status, const QString& name, Action action)
{
    Q_UNUSED(name);
    Start(status, std::move(action));
}

Routine UISplash::run(Action action)
{
    process = std::min(process, 100.0);
    // The last step may pass the target: from 25 towards 30 the bar shows 27, 29 and 31.
    for (SplashBarFill fill(loadingBar, process, stepPerFrame); fill.pending(); fill.advance())
        co_await nextFrame();
    if (action)
        action();
}
