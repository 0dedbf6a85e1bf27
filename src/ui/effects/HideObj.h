#pragma once
#include "Component.h"

/// Hides the object it sits in `timeHide` seconds after each time it is enabled.
class HideObj : public Component {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(double timeHide MEMBER timeHide)

public:
    using Component::Component;

    double timeHide = 0;

protected:
    void activated() override { start(hideLater()); }

private:
    Routine hideLater();
};
