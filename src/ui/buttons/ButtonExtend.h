#pragma once
#include "Component.h"

/// A button that loads a scene by name in place of the current one.
class ButtonExtend : public Component {
    Q_OBJECT
    QML_ELEMENT

public:
    using Component::Component;

    Q_INVOKABLE void GotoSence(const QString& sence);
};
