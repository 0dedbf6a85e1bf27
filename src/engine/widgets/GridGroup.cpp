/*
 * Lays children out in equal cells, row by row, and reports the size they need as the implicit
 * size. The setters emit layoutChanged() only on a real change; arrange() takes its column count
 * from columnsInUse().
 */
#include "GridGroup.h"

#include <cmath>

GridGroup::GridGroup(QQuickItem* parent) : LayoutGroup(parent) {}

void GridGroup::setCellWidth(double width)
{
    if (m_cell.width() == width)
        return;
    m_cell.setWidth(width);
    emit layoutChanged();
}

void GridGroup::setCellHeight(double height)
{
    if (m_cell.height() == height)
        return;
    m_cell.setHeight(height);
    emit layoutChanged();
}

void GridGroup::setColumns(int columns)
{
    columns = std::max(0, columns);
    if (m_columns == columns)
        return;
    m_columns = columns;
    emit layoutChanged();
}

int GridGroup::columnsInUse() const
{
    if (m_columns > 0)
        return m_columns;
    const double room = width() - horizontalPadding();
    const double step = m_cell.width() + spacing();
    // A zero or negative step can't be divided by.
    if (step <= 0)
        return 1;
    // The last cell in a row needs no spacing after it, so one is added to the room: room 320,
    // cell 100 and spacing 10 give 330 / 110 = 3, not 2. At least 1, since arrange() divides by
    // it.
    return std::max(1, static_cast<int>(std::floor((room + spacing()) / step)));
}

void GridGroup::arrange()
{
    const QList<QQuickItem*> children = laidOut();
    const int count = static_cast<int>(children.size());
    const int columns = columnsInUse();
    // Rounds up: 7 children in 3 columns make 3 rows, none make 0.
    const int rows = (count + columns - 1) / columns;
    const auto span = [this](int cells, double cell) { return cells > 0 ? cells * cell + (cells - 1) * spacing() : 0.0; };
    setImplicitSize(span(columns, m_cell.width()) + horizontalPadding(), span(rows, m_cell.height()) + verticalPadding());

    const QRectF area = inner();
    // A lone short row is aligned by the cells it fills, not by all its columns.
    const double blockWidth = span(std::min(columns, count), m_cell.width());
    const double blockHeight = span(rows, m_cell.height());
    const QPointF origin(area.left() + (area.width() - blockWidth) * horizontalBias(),
                         area.top() + (area.height() - blockHeight) * verticalBias());
    for (int i = 0; i < count; ++i) {
        const int column = i % columns, row = i / columns;
        children[i]->setSize(m_cell);
        children[i]->setPosition(origin + QPointF(column * (m_cell.width() + spacing()), row * (m_cell.height() + spacing())));
    }
}
