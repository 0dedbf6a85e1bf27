#include "LoadingCircle.h"

#include "Engine.h"

void LoadingCircle::started()
{
    if (!rectComponent)
        rectComponent = parentItem();
    requestFrames();
}

void LoadingCircle::frame()
{
    // Screen angles grow clockwise; the spin is counted counter-clockwise.
    if (rectComponent)
        rectComponent->setRotation(rectComponent->rotation() - rotateSpeed * engine().clock().deltaTime());
}
