/*
 * Scatters images around remembered homes, which takeHomes records before they are used.
 */
#include "DiceScatter.h"

#include "Looks.h"

void DiceScatter::takeHomes(const QList<QQuickItem*>& images)
{
    // Starting at the count already held keeps earlier homes untouched and adds only new images. A
    // null image gets an empty home, so that indices still match.
    for (qsizetype i = m_homes.size(); i < images.size(); ++i)
        m_homes.append(images[i] ? Home{images[i]->position(), images[i]->rotation()} : Home{});
}

void DiceScatter::setHome(const QList<QQuickItem*>& images, int i, QPointF home)
{
    takeHomes(images);
    if (i >= 0 && i < m_homes.size())
        m_homes[i].position = home;
}

void DiceScatter::throwImages(const QList<QQuickItem*>& images, int count, QPointF offset, QVector3D angles)
{
    takeHomes(images);
    for (qsizetype i = 0; i < images.size() && i < count; ++i) {
        QQuickItem* image = images[i];
        if (!image)
            continue;
        const Home& home = m_homes[i];
        // Measured from the home, not the current place, so throws never add up: a home at x = 100
        // with an offset of 5 stays within 95 to 105.
        image->setPosition(home.position + QPointF(Looks::uniform(-offset.x(), offset.x()),
                                                   Looks::uniform(-offset.y(), offset.y())));
        // A flat table turns its dice about the axis that faces the player.
        const double turn = std::abs(angles.z());
        image->setRotation(home.rotation + Looks::uniform(-turn, turn));
    }
}
