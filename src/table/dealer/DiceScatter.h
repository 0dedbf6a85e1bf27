#pragma once
#include <QList>
#include <QPointF>
#include <QPointer>
#include <QQuickItem>
#include <QVector3D>

/// Dice or coins thrown under a bowl: each lands within the offset range of
/// its home and turns within the angle range of its home's angle. The homes
/// are taken once, the first time the images are thrown, so that throw after
/// throw they stay on the plate.
class DiceScatter {
public:
    /// Throws the first `count` images; `offset` in the images' own pixels, `angles` in degrees, each both ways.
    void throwImages(const QList<QQuickItem*>& images, int count, QPointF offset, QVector3D angles);
    /// Moves image `i`'s home, as a stored layout puts it back.
    void setHome(const QList<QQuickItem*>& images, int i, QPointF home);
    bool hasHomes() const { return !m_homes.isEmpty(); }

private:
    struct Home {
        QPointF position;
        double rotation = 0;
    };
    void takeHomes(const QList<QQuickItem*>& images);
    QList<Home> m_homes;
};
