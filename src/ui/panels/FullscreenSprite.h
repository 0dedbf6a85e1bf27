#pragma once
#include "Component.h"

/// Stretches the picture it sits in over the whole view of the table camera:
/// the canvas's full height and the screen's own width, whatever its shape.
class FullscreenSprite : public Component {
    Q_OBJECT
    QML_ELEMENT

public:
    using Component::Component;

protected:
    void created() override;
};
