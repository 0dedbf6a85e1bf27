#pragma once
#include "Component.h"

#include <QList>
#include <QQmlListProperty>

/// The two-player Tiến Lên table: as the table opens, the parts that only a
/// table for four has (the side seats and their decorations) go.
class ControlUIGameCard : public Component {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QQmlListProperty<QQuickItem> objects READ objectList)

public:
    using Component::Component;

    QList<QQuickItem*> objects;

protected:
    void started() override;

private:
    QQmlListProperty<QQuickItem> objectList() { return {this, &objects}; }
};
