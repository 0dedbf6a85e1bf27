#pragma once
#include "Component.h"

/// A developer probe on a close button: each time it is enabled it reports
/// itself and adds one more handler that reports every press.
class ButtonBack : public Component {
    Q_OBJECT
    QML_ELEMENT

public:
    using Component::Component;

protected:
    void activated() override;
};
