#pragma once
#include "LineGroup.h"

/// Children side by side, left to right.
class HorizontalGroup : public LineGroup {
    Q_OBJECT
    QML_ELEMENT

public:
    explicit HorizontalGroup(QQuickItem* parent = nullptr) : LineGroup(Qt::Horizontal, parent) {}
};
