#include "LineRenderer.h"

#include <QPainter>
#include <QPainterPath>

LineRenderer::LineRenderer(QQuickItem* parent) : QQuickPaintedItem(parent)
{
    setAntialiasing(true);
    connect(this, &LineRenderer::pointsChanged, this, [this] { update(); });
    connect(this, &LineRenderer::lookChanged, this, [this] { update(); });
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
    if (index < 0 || index >= positionCount() || m_points[static_cast<std::size_t>(index)] == point)
        return;
    m_points[static_cast<std::size_t>(index)] = point;
    emit pointsChanged();
}

QVector3D LineRenderer::position(int index) const
{
    return index >= 0 && index < positionCount() ? m_points[static_cast<std::size_t>(index)] : QVector3D();
}

void LineRenderer::paint(QPainter* painter)
{
    if (m_points.size() < 2)
        return;
    const QPointF centre(width() / 2, height() / 2);
    QPainterPath path(centre + QPointF(m_points.front().x(), -m_points.front().y()));
    for (std::size_t i = 1; i < m_points.size(); ++i)
        path.lineTo(centre + QPointF(m_points[i].x(), -m_points[i].y()));
    painter->setRenderHint(QPainter::Antialiasing);
    painter->setBrush(Qt::NoBrush);
    painter->setPen(QPen(m_edgeColor, m_lineWidth + 3, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    painter->drawPath(path);
    painter->setPen(QPen(m_color, m_lineWidth, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    painter->drawPath(path);
}
