#pragma once
#include <QPointF>
#include <QString>

class ObjectPool;
class QQuickItem;

/// The words that float over a table as a match ends: a word from the table's
/// pool in the shell's template, placed so that it reads whole on the canvas.
/// The card tables' framework, which the dealer tables use for their own words.
namespace TableWords {

/// What a floating word's plate adds to its text's width, in the template's pixels.
constexpr double plateMargin = 56;
/// The margin floating words keep from the canvas's edges, in pixels.
constexpr double edgeMargin = 6;

/// A word from `pool`, in capitals, centred on `at` in `parent`'s pixels at
/// `scale`, in the light face for a win and the dark one else; null when the
/// pool gives none.
QQuickItem* spawn(ObjectPool& pool, QQuickItem* parent, const QString& text, QPointF at, bool light, double scale);

/// Half the width a floating word's plate takes at `scale`.
double drawnHalfWidth(const QQuickItem* item, double scale);

/// How far across a word centred at `centre`, `half` wide each side, must move
/// to keep the margin from the edges of an area `width` wide.
double acrossInside(double centre, double half, double width);

/// Moves a seat's word, `upper`, and its amount, `lower`, both at `scale`,
/// together until both read whole inside `area`: they stay a pair.
void keepPairInside(QQuickItem* upper, QQuickItem* lower, double scale, const QQuickItem& area);

}  // namespace TableWords
