/*
 * Stretches the parent picture over the whole view, once, when created. The scale is first reset
 * to 1 and stays so if a size or the window is missing.
 */
#include "FullscreenSprite.h"

#include "KivoExtension.h"
#include "Space.h"
#include "UIManager.h"
#include "widgets/Picture.h"

#include <QQuickWindow>
#include <QVector3D>

void FullscreenSprite::created()
{
    auto* sprite = qobject_cast<Picture*>(parentItem());
    if (!sprite)
        return;
    KivoExtension::SetScale(sprite, 1.0F);
    const double w = Space::lengthFromCanvas(sprite->width());
    const double h = Space::lengthFromCanvas(sprite->height());
    const QQuickWindow* screen = window();
    if (w <= 0 || h <= 0 || !screen || screen->height() <= 0) {
        qCWarning(lcUi) << "a full-screen sprite needs a size and a screen";
        return;
    }
    // Half the view's height, in world units: the camera's orthographic size.
    const double s = Space::lengthFromCanvas(Space::canvasSize.height() / 2);
    const double W = screen->width(), H = screen->height();
    // Each axis has its own factor, so proportions may change: a view 10 units high on a 1600 by
    // 800 screen scales a 5 by 5 sprite by 4 and 2.
    KivoExtension::SetScale(sprite, QVector3D(float(2 * s / H * W / w), float(2 * s / h), 1));
}
