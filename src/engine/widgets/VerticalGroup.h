#pragma once
#include "LineGroup.h"

/// Children one under another, top to bottom.
class VerticalGroup : public LineGroup {
    Q_OBJECT
    QML_ELEMENT

public:
    explicit VerticalGroup(QQuickItem* parent = nullptr) : LineGroup(Qt::Vertical, parent) {}
};
