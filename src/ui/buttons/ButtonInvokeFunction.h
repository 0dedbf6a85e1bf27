#pragma once
#include "Component.h"
#include "widgets/Button.h"

#include <QPointer>

/// Lets a toggle press a button: switched on, it clicks `btn`, or the button
/// it sits in when none is set.
class ButtonInvokeFunction : public Component {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(Button* btn MEMBER btn)

public:
    using Component::Component;

    Q_INVOKABLE void InvokeButtonEvent(bool isOn);

    QPointer<Button> btn;
};
