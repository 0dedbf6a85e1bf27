#pragma once
#include "Component.h"
#include "widgets/Button.h"
#include "widgets/InputField.h"

#include <QPointer>

/// The shell's account login window: an account name and a password, checked
/// before they are sent, then the shell's login with them.
class AccountLoginForm : public Component {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(InputField* account MEMBER account REQUIRED)
    Q_PROPERTY(InputField* password MEMBER password REQUIRED)
    Q_PROPERTY(Button* submit MEMBER submit REQUIRED)

public:
    using Component::Component;

    /// Checks both fields and logs in; the first field that fails is explained in a toast.
    void Submit();

    QPointer<InputField> account, password;
    QPointer<Button> submit;

protected:
    void created() override;
};
