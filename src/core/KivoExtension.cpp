/*
 * Places, scales, turns and colours items; a null target is ignored. World values become the
 * parent-relative ones Qt stores: a point through the parent's mapping, depth and rotation by
 * taking off the sum over the ancestors. A scale sits either in the item's own scale or in an
 * attached AxisScale, and SetScale resets the one it does not use, so that the two do not
 * multiply.
 */
#include "KivoExtension.h"

#include "Picture.h"

#include <QMatrix4x4>
#include <QQuickItem>

namespace {
/// A scale that differs by axis, about the item's transform origin as its
/// uniform `scale` is. Qt items only carry a uniform one.
class AxisScale : public QQuickTransform {
public:
    // The item is also the QObject parent, so the transform is deleted with it.
    explicit AxisScale(QQuickItem* item) : QQuickTransform(item), m_item(item) { appendToItem(item); }

    void setFactors(QVector3D factors)
    {
        m_factors = factors;
        update();
    }

    void applyTo(QMatrix4x4* matrix) const override
    {
        const QPointF origin = m_item->transformOriginPoint();
        // QMatrix4x4 applies the last call to a point first: the origin moves to zero, the factors
        // scale, the origin moves back. With origin x 50 and factor 2, x 50 stays and x 60 becomes
        // 70.
        matrix->translate(float(origin.x()), float(origin.y()));
        matrix->scale(m_factors);
        matrix->translate(float(-origin.x()), float(-origin.y()));
    }

private:
    QQuickItem* m_item;
    QVector3D m_factors{1, 1, 1};
};

AxisScale* axisScaleOf(QQuickItem* item, bool create)
{
    auto* scale = item->findChild<AxisScale*>(QString(), Qt::FindDirectChildrenOnly);
    return scale || !create ? scale : new AxisScale(item);
}

/// The depth an item's ancestors add to its own.
qreal inheritedZ(const QQuickItem* item)
{
    qreal z = 0;
    for (const QQuickItem* up = item->parentItem(); up; up = up->parentItem())
        z += up->z();
    return z;
}

qreal inheritedRotation(const QQuickItem* item)
{
    qreal degrees = 0;
    for (const QQuickItem* up = item->parentItem(); up; up = up->parentItem())
        degrees += up->rotation();
    return degrees;
}

void setWorldXY(QQuickItem* item, QPointF world)
{
    const QQuickItem* parent = item->parentItem();
    item->setPosition(parent ? parent->mapFromScene(world) : world);
}
}  // namespace

void KivoExtension::SetPosition(QQuickItem* transform, QVector3D pos, Space space)
{
    if (!transform)
        return;
    if (space == Space::Self) {
        transform->setPosition(pos.toPointF());
        transform->setZ(pos.z());
        return;
    }
    setWorldXY(transform, pos.toPointF());
    // Under ancestors at depths 2 and 3, a world depth of 10 is stored as 5.
    transform->setZ(pos.z() - inheritedZ(transform));
}

void KivoExtension::SetPosition(QQuickItem* transform, QPointF pos)
{
    SetPosition(transform, QVector3D(pos), Space::World);
}

void KivoExtension::SetPosition(QQuickItem* transform, float x, float y, float z)
{
    SetPosition(transform, QVector3D(x, y, z), Space::World);
}

void KivoExtension::SetZ(QQuickItem* transform, float z, Space space)
{
    if (!transform)
        return;
    transform->setZ(space == Space::Self ? z : z - inheritedZ(transform));
}

void KivoExtension::SetScale(QQuickItem* transform, QVector3D scale)
{
    if (!transform)
        return;
    // The z factor counts too, so (2, 2, 1) is not uniform.
    if (scale.x() == scale.y() && scale.y() == scale.z()) {
        SetScale(transform, scale.x());
        return;
    }
    // Left at 2, the item's own scale would show factors (2, 3, 1) as 4 by 6.
    transform->setScale(1);
    axisScaleOf(transform, true)->setFactors(scale);
}

void KivoExtension::SetScale(QQuickItem* transform, float scale)
{
    if (!transform)
        return;
    if (AxisScale* axes = axisScaleOf(transform, false))
        axes->setFactors({1, 1, 1});
    transform->setScale(scale);
}

void KivoExtension::SetRotation(QQuickItem* transform, float rotation, Space space)
{
    if (!transform)
        return;
    // Under ancestors turned 30 and 15, a world rotation of 90 is stored as 45.
    transform->setRotation(space == Space::Self ? rotation : rotation - inheritedRotation(transform));
}

void KivoExtension::SetAlpha(Picture* img, float alpha)
{
    if (!img)
        return;
    QColor color = img->color();
    color.setAlphaF(qBound(0.0F, alpha, 1.0F));
    img->setColor(color);
}

void KivoExtension::SetColor(Picture* img, float r, float g, float b)
{
    if (!img)
        return;
    const QColor old = img->color();
    img->setColor(QColor::fromRgbF(qBound(0.0F, r, 1.0F), qBound(0.0F, g, 1.0F), qBound(0.0F, b, 1.0F), old.alphaF()));
}

// Takes the alpha of `color` as well, unlike the overload above.
void KivoExtension::SetColor(Picture* img, const QColor& color)
{
    if (img)
        img->setColor(color);
}
