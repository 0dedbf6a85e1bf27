#pragma once
#include "Component.h"
#include "widgets/Button.h"

#include <QColor>
#include <QQmlListProperty>

/// Marks the chosen button of a row of page buttons: its picture takes the
/// colour, the others turn white.
class ManagerButtonWebView : public Component {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QQmlListProperty<Button> buttons READ buttonsProperty)

public:
    using Component::Component;

    QQmlListProperty<Button> buttonsProperty() { return {this, &buttons}; }

    Q_INVOKABLE void ChangeColor(Button* bt, const QColor& color);

    QList<Button*> buttons;
};
