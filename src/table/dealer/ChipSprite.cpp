/*
 * Sends a chip to a scene position, at once or by a tween, and returns it to its pool on request.
 * m_landing keeps the latest target, which landed() compares with the item's place.
 */
#include "ChipSprite.h"

#include "Engine.h"
#include "pool/ObjectPool.h"

#include <QLineF>

void ChipSprite::SetPosition(QPointF position, bool isAnimate, float delay, bool destroyOnComplete)
{
    QQuickItem* chip = rect();
    if (!chip || !chip->parentItem())
        return;
    // An older flight would otherwise go on pulling the chip to its old target, even after a
    // direct placement.
    engine().tweener().kill(chip);
    const QPointF centre = chip->parentItem()->mapFromScene(position);
    const QPointF to = centre - QPointF(chip->width() / 2, chip->height() / 2);
    m_landing = to;
    if (!isAnimate) {
        chip->setPosition(to);
        if (destroyOnComplete)
            Recycle();
        return;
    }
    Tween move = tween(chip).move(to, flight).ease(QEasingCurve::Linear).id(chipTweenId);
    if (delay > 0)
        move.delay(Seconds(delay));
    if (destroyOnComplete)
        move.onComplete([this] { Recycle(); });
}

bool ChipSprite::landed() const
{
    const QQuickItem* chip = rect();
    // Half a pixel of slack absorbs rounding.
    return chip && QLineF(chip->position(), m_landing).length() < 0.5;
}

void ChipSprite::SetSprite(const QUrl& sprite)
{
    if (imgChip)
        imgChip->setSource(sprite);
}

void ChipSprite::SetSprite(int id)
{
    if (id < 0 || id >= LstSpriteChip.size())
        return;
    SetSprite(LstSpriteChip.at(id));
}

void ChipSprite::Recycle()
{
    // Owner and pot are cleared before the return, so that the next user of the chip does not
    // inherit them.
    userId = -1;
    pot = 0;
    ObjectPool::giveBack(m_pool, rect());
}
