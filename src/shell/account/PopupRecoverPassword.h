#pragma once
#include "Component.h"
#include "Enums.h"
#include "UIAnimation.h"
#include "widgets/Button.h"
#include "widgets/InputField.h"
#include "widgets/Label.h"

#include <QPointer>

namespace Assets::PopUp::PopupRecoverPassword {

/// A new password for a forgotten one, in two steps over the web API: a
/// one-time code goes to the account's phone, then the code sets the password.
class PopupRecoverPassword : public Component {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(UIAnimation* anim MEMBER anim REQUIRED)
    Q_PROPERTY(QQuickItem* accountStep MEMBER accountStep REQUIRED)
    Q_PROPERTY(QQuickItem* codeStep MEMBER codeStep REQUIRED)
    Q_PROPERTY(InputField* username MEMBER username REQUIRED)
    Q_PROPERTY(InputField* otpField MEMBER otpField REQUIRED)
    Q_PROPERTY(InputField* password MEMBER password REQUIRED)
    Q_PROPERTY(InputField* repassword MEMBER repassword REQUIRED)
    Q_PROPERTY(Button* confirmButton MEMBER confirmButton REQUIRED)
    Q_PROPERTY(Button* confirmOtp MEMBER confirmOtp REQUIRED)
    Q_PROPERTY(Label* noteStep1 MEMBER noteStep1 REQUIRED)
    Q_PROPERTY(Label* noteStep2 MEMBER noteStep2 REQUIRED)

public:
    using Component::Component;

    Q_INVOKABLE void Show();
    void ConfirmOtp();
    void UpdateNewPassword();
    void Hide(bool success);
    void OnRequestOTPDone(RECOVERPASSWORD status);
    void OnRecoverPasswordDone(RECOVERPASSWORD status);
    /// The step shown: 0 the account, 1 the code and the new password.
    int step() const;

    QPointer<UIAnimation> anim;
    QPointer<QQuickItem> accountStep, codeStep;
    QPointer<InputField> username, otpField, password, repassword;
    QPointer<Button> confirmButton, confirmOtp;
    QPointer<Label> noteStep1, noteStep2;

protected:
    void created() override;

private:
    void selectStep(int step);
    static void note(Label* label, const QString& text, bool error);
};

}  // namespace Assets::PopUp::PopupRecoverPassword
