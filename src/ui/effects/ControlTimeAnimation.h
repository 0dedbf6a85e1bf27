#pragma once
#include "Component.h"
#include "SpriteAnimator.h"

/// Brings in a character animation late and replays it: the animator's
/// object stays hidden until `timeDeplay` seconds after each enable, then
/// plays `NameAni`, and plays it again every `timeReplace` seconds.
class ControlTimeAnimation : public Component {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(SpriteAnimator* animator MEMBER animator NOTIFY settingsChanged)
    Q_PROPERTY(double timeDeplay MEMBER timeDeplay NOTIFY settingsChanged)
    Q_PROPERTY(double timeReplace MEMBER timeReplace NOTIFY settingsChanged)
    Q_PROPERTY(QString nameAni MEMBER NameAni NOTIFY settingsChanged)

public:
    using Component::Component;

    QPointer<SpriteAnimator> animator;
    double timeDeplay = 0;
    double timeReplace = 0;
    QString NameAni;

signals:
    void settingsChanged();

protected:
    void created() override;
    void activated() override { start(playAndReplay()); }

private:
    QQuickItem* animatorObject() const { return animator ? animator->parentItem() : nullptr; }
    Routine playAndReplay();
};
