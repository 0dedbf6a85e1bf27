#pragma once
#include "Component.h"

/// Makes its button pulse when tapped: up to 1.1 and back, a tenth of a second each way.
class ButtonScaleClick : public Component {
    Q_OBJECT
    QML_ELEMENT

public:
    using Component::Component;

    static constexpr double peak = 1.1;
    static constexpr Seconds half{0.1};

    Q_INVOKABLE void DoScale();

protected:
    void started() override;
};
