#pragma once
#include "Component.h"
#include "widgets/Label.h"

#include <QQmlListProperty>

/// A history row's texts, in the order its list fills them.
class ItemListviewHistory : public Component {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QQmlListProperty<Label> texts READ textList)

public:
    using Component::Component;

    QQmlListProperty<Label> textList() { return {this, &texts}; }
    QList<Label*> texts;
};
