#pragma once
#include "AnimationController.h"
#include "Component.h"

#include <QPointer>

/// A chat sticker whose animation plays afresh each time it is shown.
class InforSticket : public Component {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(AnimationController* animator MEMBER animator)

public:
    using Component::Component;

    QPointer<AnimationController> animator;

protected:
    void activated() override;
};
