#pragma once
#include <QVector3D>

class QQuickItem;

/// An item's scale as three factors. Equal x and y use the item's own scale;
/// unequal ones a Scale transform about the item's centre, made when first
/// needed. Items are flat: z reads as 1 and is not written.
namespace ItemScale {
QVector3D get(const QQuickItem* item);
void set(QQuickItem* item, const QVector3D& scale);
}  // namespace ItemScale
