/*
 * Runs a one-shot picture effect as tweens queued by a single SetData() call, the last of which
 * destroys the parent object.
 */
#include "SpecialEffect.h"

#include "Engine.h"
#include "KivoExtension.h"
#include "Space.h"

void SpecialEffect::SetAlpha(float alpha, bool skipSprite)
{
    if (!skipSprite)
        KivoExtension::SetAlpha(image, alpha);
}

void SpecialEffect::SetData(const QUrl& sprite, const QString& content, QVector3D rotation)
{
    Q_UNUSED(content);
    if (!image)
        return;
    const bool shown = !sprite.isEmpty();
    if (shown) {
        image->setSource(sprite);
        KivoExtension::SetRotation(image, float(Space::angleToCanvas(rotation.z())), KivoExtension::Space::Self);
        tween(image).scale(1, popIn).ease(QEasingCurve::OutCubic);
    } else {
        image->setVisible(false);
    }
    // Alpha starts at half, not at zero; without a sprite the tween still runs but leaves the
    // picture's colour alone.
    tweenValue(0.5, 1, popIn, [this, shown](double alpha) { SetAlpha(float(alpha), !shown); });
    // With the default duration the fade waits 2.5 s and the object goes at 3.5 s.
    tweenValue(1, 0, fadeOut, [this, shown](double alpha) { SetAlpha(float(alpha), !shown); })
        .delay(Seconds(duration) + popIn)
        .onComplete([this] {
            if (QQuickItem* object = parentItem())
                engine().destroy(object);
        });
}
