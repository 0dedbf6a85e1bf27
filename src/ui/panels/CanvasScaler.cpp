/*
 * Keeps an item of fixed design size centred in its parent and scales it to fit. A change of
 * parent, parent size, reference or match leads to fit(), which sets scale and position but never
 * the item's own size.
 */
#include "CanvasScaler.h"

#include <cmath>

CanvasScaler::CanvasScaler(QQuickItem* parent) : QQuickItem(parent)
{
    setTransformOrigin(Center);
    setSize(m_reference);
}

void CanvasScaler::setReferenceResolution(QSizeF size)
{
    if (size == m_reference || size.isEmpty())
        return;
    m_reference = size;
    setSize(size);
    fit();
    emit scalingChanged();
}

void CanvasScaler::setMatchWidthOrHeight(double match)
{
    match = std::clamp(match, 0.0, 1.0);
    if (match == m_match)
        return;
    m_match = match;
    fit();
    emit scalingChanged();
}

void CanvasScaler::itemChange(ItemChange change, const ItemChangeData& value)
{
    QQuickItem::itemChange(change, value);
    if (change == ItemParentHasChanged)
        follow(value.item);
}

void CanvasScaler::follow(QQuickItem* around)
{
    // The former parent must stop driving this item before the new one is followed.
    disconnect(m_width);
    disconnect(m_height);
    if (around) {
        m_width = connect(around, &QQuickItem::widthChanged, this, &CanvasScaler::fit);
        m_height = connect(around, &QQuickItem::heightChanged, this, &CanvasScaler::fit);
    }
    fit();
}

void CanvasScaler::fit()
{
    const QQuickItem* around = parentItem();
    if (!around || around->width() <= 0 || around->height() <= 0)
        return;
    const double byWidth = std::log2(around->width() / m_reference.width());
    const double byHeight = std::log2(around->height() / m_reference.height());
    // Blending logarithms multiplies the scales: width scale 1.5, height scale 1 and match 0.5
    // give about 1.22, the root of 1.5.
    setScale(std::exp2(byWidth + (byHeight - byWidth) * m_match));
    // Uses the unscaled size, since scaling about the centre leaves the middle in place.
    setPosition({(around->width() - m_reference.width()) / 2, (around->height() - m_reference.height()) / 2});
}
