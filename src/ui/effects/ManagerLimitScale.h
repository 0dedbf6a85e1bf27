#pragma once
#include "Component.h"

#include <QQmlListProperty>
#include <QVector3D>

/// A developer probe: logs the distances between the four pairs of marker
/// points that bound the play area (top, right, bottom, left).
class ManagerLimitScale : public Component {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QQmlListProperty<QQuickItem> trPoint READ trPointProperty)

public:
    using Component::Component;

    static constexpr int markers = 8;

    QQmlListProperty<QQuickItem> trPointProperty() { return {this, &trPoint}; }

    Q_INVOKABLE void CheckDisPointAll();
    static double DisPoint(QVector3D pointLimit, QVector3D pointFoward);

    QList<QQuickItem*> trPoint;

private:
    /// A marker's centre in the scene.
    QVector3D worldPoint(int index) const;
};
