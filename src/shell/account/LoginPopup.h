#pragma once
#include "Component.h"
#include "widgets/Button.h"

#include <QPointer>

/// The login screen's button that opens the shell's account login window.
class LoginPopup : public Component {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(Button* button MEMBER button REQUIRED)

public:
    using Component::Component;

    QPointer<Button> button;

protected:
    void created() override;
};
