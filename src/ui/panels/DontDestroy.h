#pragma once
#include "Component.h"

/// Keeps the object it sits in alive across scene loads.
class DontDestroy : public Component {
    Q_OBJECT
    QML_ELEMENT

public:
    using Component::Component;

protected:
    void started() override;
};
