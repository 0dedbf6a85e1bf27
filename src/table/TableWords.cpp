/*
 * Makes the floating words of a match's end and keeps them on the canvas. spawn places a word by
 * its centre; keepPairInside then measures a pair through drawnHalfWidth and takes the sideways
 * move from acrossInside. The scale given for measuring must be the one given to spawn.
 */
#include "TableWords.h"

#include "Ultility.h"

#include "TextEffext.h"
#include "pool/ObjectPool.h"

#include <QColor>
#include <QQuickItem>
#include <algorithm>

namespace TableWords {

QQuickItem* spawn(ObjectPool& pool, QQuickItem* parent, const QString& text, QPointF at, bool light, double scale)
{
    TextEffext* effect = TextEffext::show(pool, parent, Ultility::RibbonText(text));
    if (!effect)
        return nullptr;
    QQuickItem* item = effect->parentItem() ? effect->parentItem() : effect;
    item->setScale(scale);
    item->setPosition(at - QPointF(item->width() / 2, item->height() / 2));
    if (effect->contentTxt)
        effect->contentTxt->setColor(light ? QColor(0xFB, 0xF1, 0xDA) : QColor(0x1A, 0x12, 0x10));
    return item;
}

double drawnHalfWidth(const QQuickItem* item, double scale)
{
    const TextEffext* text = item->findChild<TextEffext*>();
    const double drawn = text && text->contentTxt ? text->contentTxt->contentWidth() + plateMargin : item->width();
    return std::min(drawn, item->width()) * scale / 2;
}

double acrossInside(double centre, double half, double width)
{
    // A word centred at 20 and 50 wide each side starts at -30, so it moves right by 36. When both
    // edges are crossed, the left one decides.
    const double left = edgeMargin - (centre - half), right = centre + half + edgeMargin - width;
    return left > 0 ? left : (right > 0 ? -right : 0);
}

void keepPairInside(QQuickItem* upper, QQuickItem* lower, double scale, const QQuickItem& area)
{
    const QPointF upperCentre = upper->position() + QPointF(upper->width(), upper->height()) / 2;
    const QPointF lowerCentre = lower->position() + QPointF(lower->width(), lower->height()) / 2;
    const double half = lower->height() * scale / 2,
                 wide = std::max(drawnHalfWidth(upper, scale), drawnHalfWidth(lower, scale));
    const double over = lowerCentre.y() + half + edgeMargin - area.height();
    const double under = edgeMargin - (upperCentre.y() - half);
    // The bottom edge wins over the top: in an area 600 high, a lower word centred at 590 with a
    // half height of 20 lifts both words by 16.
    const double down = over > 0 ? -over : std::max(under, 0.0);
    const double across = acrossInside(lowerCentre.x(), wide, area.width());
    for (QQuickItem* item : {upper, lower})
        item->setPosition(item->position() + QPointF(across, down));
}

}  // namespace TableWords
