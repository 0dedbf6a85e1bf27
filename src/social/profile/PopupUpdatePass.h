#pragma once
#include "Component.h"
#include "UIAnimation.h"
#include "WarpClient.h"
#include "widgets/InputField.h"

#include <QPointer>

/// The password form of the own profile: the old password, the new one and
/// its repeat, masked, emptied at each showing and on the server's yes. No
/// password is ever written to a log.
class PopupUpdatePass : public Component {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(InputField* inputFieldOldPass MEMBER inputFieldOldPass REQUIRED)
    Q_PROPERTY(InputField* inputFieldNewPass MEMBER inputFieldNewPass REQUIRED)
    Q_PROPERTY(InputField* inputFieldReNewPass MEMBER inputFieldReNewPass REQUIRED)
    Q_PROPERTY(UIAnimation* anim MEMBER anim)

public:
    using Component::Component;

    static constexpr auto refused = "Thay đổi mật khẩu thất bại...";

    Q_INVOKABLE void Show();
    /// Checks the three fields and sends the change.
    Q_INVOKABLE void UpdatePass();

    QPointer<InputField> inputFieldOldPass, inputFieldNewPass, inputFieldReNewPass;
    QPointer<UIAnimation> anim;

protected:
    void created() override;
    void activated() override;
    void destroying() override;

private:
    void clear();
    void Wc_OnChangePasswordDone(WarpResponseResultCode status);
};
