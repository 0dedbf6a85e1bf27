#pragma once
#include "Component.h"
#include "widgets/Button.h"

#include <QPointer>

/// What every scene button shares: it plays its click sound and, as a back
/// button, runs the shell's back action after it. When it is created it takes
/// its button over: handlers that code attached earlier are dropped, while
/// those the scene wired stay.
class UIButton : public Component {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(Button* button MEMBER button REQUIRED)
    Q_PROPERTY(bool isBackButton MEMBER isBackButton)
    Q_PROPERTY(QString soundName MEMBER soundName)

public:
    using Component::Component;

    /// The back action of back buttons: the shell goes back one step.
    static void action();

    QPointer<Button> button;
    bool isBackButton = false;
    QString soundName;

protected:
    void created() override;
};
