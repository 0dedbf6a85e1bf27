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
    double value = loadingBar ? loadingBar->GetValue() : 0;
    process = std::min(process, 100.0);
    while (value < process) {
        co_await nextFrame();
        value += stepPerFrame;
        if (loadingBar)
            loadingBar->Loading(splashLoadingText, value);
    }
    if (action)
        action();
}
