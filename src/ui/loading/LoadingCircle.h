#pragma once
#include "Component.h"

#include <QPointer>

/// Spins a loading icon: it turns its rectangle (the item it sits in, unless
/// told otherwise) about the axis that faces the viewer, `rotateSpeed`
/// degrees a second, counter-clockwise for a positive speed.
class LoadingCircle : public Component {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QQuickItem* rectComponent MEMBER rectComponent)
    Q_PROPERTY(double rotateSpeed MEMBER rotateSpeed)

public:
    using Component::Component;

    QPointer<QQuickItem> rectComponent;
    double rotateSpeed = 200;

protected:
    void started() override;
    void frame() override;
};
