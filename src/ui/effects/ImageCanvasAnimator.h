#pragma once
#include "Component.h"
#include "SpriteAnimator.h"

/// Shows a sprite animation in a UI picture: the animator drives a hidden
/// picture (`spriteRenderer`), and each frame `imageCanvas` shows whatever
/// that picture shows. Unset parts are found beside it in its object.
class ImageCanvasAnimator : public Component {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(Picture* imageCanvas MEMBER imageCanvas NOTIFY partsChanged)
    Q_PROPERTY(Picture* spriteRenderer MEMBER spriteRenderer NOTIFY partsChanged)
    Q_PROPERTY(SpriteAnimator* animator MEMBER Animator NOTIFY partsChanged)

public:
    using Component::Component;

    QPointer<Picture> imageCanvas;
    QPointer<Picture> spriteRenderer;
    QPointer<SpriteAnimator> Animator;

signals:
    void partsChanged();

protected:
    void created() override;
    void frame() override;
};
