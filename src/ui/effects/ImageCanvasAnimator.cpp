/*
 * Finds its unset parts among the sibling items at creation, then copies the hidden picture's
 * source to the canvas every frame.
 */
#include "ImageCanvasAnimator.h"

void ImageCanvasAnimator::created()
{
    const QList<QQuickItem*> beside = parentItem() ? parentItem()->childItems() : QList<QQuickItem*>();
    for (QQuickItem* item : beside)
        if (!Animator)
            Animator = qobject_cast<SpriteAnimator*>(item);
    if (!spriteRenderer && Animator)
        spriteRenderer = Animator->target;
    // This search must follow the choice of spriteRenderer, which it has to skip; otherwise a
    // picture could be told to mirror itself.
    for (QQuickItem* item : beside)
        if (auto* picture = qobject_cast<Picture*>(item); !imageCanvas && picture && picture != spriteRenderer)
            imageCanvas = picture;
    if (spriteRenderer)
        spriteRenderer->setVisible(false);
    if (imageCanvas)
        imageCanvas->setVisible(false);
    requestFrames();
}

void ImageCanvasAnimator::frame()
{
    if (!Animator || !Animator->hasAnimation() || !imageCanvas || !spriteRenderer)
        return;
    imageCanvas->setSource(spriteRenderer->source());
    imageCanvas->setVisible(true);
}
