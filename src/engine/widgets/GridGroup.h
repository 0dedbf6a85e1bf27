#pragma once
#include "LayoutGroup.h"

/// Children in cells of one size, filling rows left to right, top to bottom.
/// Each child takes the cell's size. With `columns` 0 a row holds as many
/// cells as the group's width fits.
class GridGroup : public LayoutGroup {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(double cellWidth READ cellWidth WRITE setCellWidth NOTIFY layoutChanged)
    Q_PROPERTY(double cellHeight READ cellHeight WRITE setCellHeight NOTIFY layoutChanged)
    Q_PROPERTY(int columns READ columns WRITE setColumns NOTIFY layoutChanged)

public:
    explicit GridGroup(QQuickItem* parent = nullptr);

    double cellWidth() const { return m_cell.width(); }
    void setCellWidth(double width);
    double cellHeight() const { return m_cell.height(); }
    void setCellHeight(double height);
    int columns() const { return m_columns; }
    void setColumns(int columns);
    /// How many cells a row holds now.
    int columnsInUse() const;

protected:
    void arrange() override;

private:
    QSizeF m_cell{100, 100};
    int m_columns = 0;
};
