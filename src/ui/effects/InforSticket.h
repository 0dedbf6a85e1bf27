#pragma once
#include "Component.h"

#include <QPointer>

/// A chat sticker whose animation plays afresh each time it is shown: its
/// animator (an AnimationController or a SpriteAnimator) is switched on.
class InforSticket : public Component {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(Component* animator MEMBER animator)

public:
    using Component::Component;

    QPointer<Component> animator;

protected:
    void activated() override;
};
