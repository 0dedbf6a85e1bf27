/*
 * Holds the points in LineRenderer and paints them in a child item, LineStroke. A changed point,
 * look or size leads to relayout(), which fits the child around the outline and asks for a
 * repaint; paint() then reads the points and colours back from its parent.
 */
#include "LineRenderer.h"

#include <QPainter>
#include <QQuickPaintedItem>

/// The painted part of a line renderer, as large as its points reach.
class LineStroke : public QQuickPaintedItem {
public:
    explicit LineStroke(LineRenderer* line) : QQuickPaintedItem(line), m_line(line) { setAntialiasing(true); }

    void paint(QPainter* painter) override
    {
        // The outline is in the line's coordinates, so the stroke's own offset is taken off before
        // painting.
        const QPolygonF outline = m_line->outline().translated(-position());
        if (outline.size() < 2)
            return;
        painter->setRenderHint(QPainter::Antialiasing);
        painter->setBrush(Qt::NoBrush);
        // The edge goes first and is 3 px wider, leaving 1.5 px visible on each side of the
        // coloured line.
        painter->setPen(QPen(m_line->edgeColor(), m_line->lineWidth() + 3, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
        painter->drawPolyline(outline);
        painter->setPen(QPen(m_line->color(), m_line->lineWidth(), Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
        painter->drawPolyline(outline);
    }

private:
    LineRenderer* m_line;
};

LineRenderer::LineRenderer(QQuickItem* parent) : QQuickItem(parent), m_stroke(new LineStroke(this))
{
    connect(this, &LineRenderer::pointsChanged, this, &LineRenderer::relayout);
    connect(this, &LineRenderer::lookChanged, this, &LineRenderer::relayout);
}

void LineRenderer::setPositionCount(int count)
{
    count = std::max(0, count);
    if (count == positionCount())
        return;
    m_points.resize(static_cast<std::size_t>(count));
    emit pointsChanged();
}

void LineRenderer::setPosition(int index, QVector3D point)
{
    // Writing an equal point emits nothing, which saves a relayout.
    if (index < 0 || index >= positionCount() || m_points[static_cast<std::size_t>(index)] == point)
        return;
    m_points[static_cast<std::size_t>(index)] = point;
    emit pointsChanged();
}

QVector3D LineRenderer::position(int index) const
{
    return index >= 0 && index < positionCount() ? m_points[static_cast<std::size_t>(index)] : QVector3D();
}

QPolygonF LineRenderer::outline() const
{
    const QPointF centre(width() / 2, height() / 2);
    QPolygonF outline;
    outline.reserve(positionCount());
    // Item coordinates grow downwards, so y is negated: in a 200 by 100 item, point (10, 20) lands
    // at (110, 30).
    for (const QVector3D& point : m_points)
        outline << centre + QPointF(point.x(), -point.y());
    return outline;
}

void LineRenderer::geometryChange(const QRectF& newGeometry, const QRectF& oldGeometry)
{
    QQuickItem::geometryChange(newGeometry, oldGeometry);
    // The centre moves with the size, and every outline point with it; a mere change of position
    // needs no relayout.
    if (newGeometry.size() != oldGeometry.size())
        relayout();
}

void LineRenderer::relayout()
{
    // The margin must cover half the edge's width: a 4 px line has a 7 px edge, needing 3.5 of the
    // 8 px given.
    const double margin = m_lineWidth + 4;
    const QRectF reach = outline().boundingRect().adjusted(-margin, -margin, margin, margin);
    m_stroke->setPosition(reach.topLeft());
    m_stroke->setSize(reach.size());
    // Asked for explicitly, because a point or colour can change while the area stays the same.
    m_stroke->update();
}
