#pragma once
#include <QColor>
#include <QQuickItem>
#include <QVector3D>
#include <QtQml/qqmlregistration.h>
#include <vector>

class LineStroke;

/// Draws a line through a list of points in gold leaf over a dark edge.
/// Points are in its own space: pixels from its centre, x to the right, y up;
/// their depth is not drawn. The line may reach past the item's own size.
class LineRenderer : public QQuickItem {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(int positionCount READ positionCount WRITE setPositionCount NOTIFY pointsChanged)
    Q_PROPERTY(double lineWidth MEMBER m_lineWidth NOTIFY lookChanged)
    Q_PROPERTY(QColor color MEMBER m_color NOTIFY lookChanged)
    Q_PROPERTY(QColor edgeColor MEMBER m_edgeColor NOTIFY lookChanged)

public:
    explicit LineRenderer(QQuickItem* parent = nullptr);

    int positionCount() const { return static_cast<int>(m_points.size()); }
    /// New points start at the centre.
    void setPositionCount(int count);
    /// Ignored outside the list.
    void setPosition(int index, QVector3D point);
    QVector3D position(int index) const;
    const std::vector<QVector3D>& positions() const { return m_points; }

    double lineWidth() const { return m_lineWidth; }
    QColor color() const { return m_color; }
    QColor edgeColor() const { return m_edgeColor; }
    /// The line in item coordinates.
    QPolygonF outline() const;

signals:
    void pointsChanged();
    void lookChanged();

protected:
    void geometryChange(const QRectF& newGeometry, const QRectF& oldGeometry) override;

private:
    /// Sizes the drawn area to the points, since painting stops at an item's edge.
    void relayout();

    std::vector<QVector3D> m_points;
    double m_lineWidth = 4;
    QColor m_color{0xE9, 0xB9, 0x49};
    QColor m_edgeColor{0x5A, 0x1A, 0x08, 0xB0};
    LineStroke* m_stroke = nullptr;
};
