#pragma once
#include "LayoutGroup.h"

/// A row or a column of children: what HorizontalGroup and VerticalGroup share.
class LineGroup : public LayoutGroup {
    Q_OBJECT
    QML_ANONYMOUS

protected:
    LineGroup(Qt::Orientation orientation, QQuickItem* parent);
    void arrange() override;

private:
    Qt::Orientation m_orientation;
};
