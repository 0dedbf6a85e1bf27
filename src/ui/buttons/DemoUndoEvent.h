#pragma once
#include "Component.h"

/// A scene button that works as the back key does on the undo stack.
class DemoUndoEvent : public Component {
    Q_OBJECT
    QML_ELEMENT

public:
    using Component::Component;

    Q_INVOKABLE void demoUndo();
};
