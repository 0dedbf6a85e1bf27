#pragma once
#include "Component.h"
#include "widgets/Picture.h"

#include <QPointer>
#include <QUrl>

class ObjectPool;

/// A chip on a dealer table, taken from the table's pool: whose bet it is,
/// the pot it lies on, and its flights between avatars, pots and the dealer.
/// It sits on the pooled item it moves.
class ChipSprite : public Component {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(Picture* imgChip MEMBER imgChip)
    // QML names start in lower case.
    Q_PROPERTY(QList<QUrl> lstSpriteChip MEMBER LstSpriteChip)
    /// Whether the chip lies where it was last sent: one on its way passes over what it crosses.
    Q_PROPERTY(bool landed READ landed)

public:
    using Component::Component;

    /// Every flight of a chip goes under this id.
    static inline const QString chipTweenId = QStringLiteral("chipTweenId");
    static constexpr Seconds flight{0.5};

    /// Puts the chip's centre at a scene position, at once or in a straight
    /// half-second flight after `delay` seconds; a flight that was on its way
    /// turns to the new target. With `destroyOnComplete` the chip goes back to
    /// its pool when it lands.
    void SetPosition(QPointF position, bool isAnimate, float delay, bool destroyOnComplete);
    void SetSprite(const QUrl& sprite);
    /// Picture `id` of the chip pictures; nothing for one the list lacks.
    void SetSprite(int id);
    /// Back to the pool now.
    void Recycle();

    void setPool(ObjectPool* pool) { m_pool = pool; }
    bool landed() const;
    /// The item that flies: the pooled object the chip sits on.
    QQuickItem* rect() const { return parentItem(); }

    /// The owner of the bet (-1 for nobody), and the pot from 1.
    qint32 userId = -1;
    qint32 pot = 0;
    QPointer<Picture> imgChip;
    QList<QUrl> LstSpriteChip;

private:
    ObjectPool* m_pool = nullptr;
    /// Where the chip's item was last sent, in its parent's pixels.
    QPointF m_landing;
};
