#pragma once
#include "Component.h"

#include <QPointer>

/// A button that plays a transition and then changes scene: its click shows
/// `effectScene` and, `time` seconds later, loads the scene of build index
/// `sceneNext` in place of the current one.
class ButtonActiveScene : public Component {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QQuickItem* effectScene MEMBER effectScene)
    Q_PROPERTY(int sceneNext MEMBER sceneNext)
    Q_PROPERTY(double time MEMBER time)

public:
    using Component::Component;

    Q_INVOKABLE void OnClick();
    Q_INVOKABLE void IN_NextScene();

    QPointer<QQuickItem> effectScene;
    int sceneNext = 0;
    double time = 0;
};
