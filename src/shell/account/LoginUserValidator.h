#pragma once
#include "SingletonComponent.h"

#include <QPointer>

struct InforUser;
#include <functional>

/// Decides, when the API token has arrived, whether the login screen is shown:
/// only when no account name and no social-network id are stored. Either way
/// the shell goes to its home state and the home screen fades in.
class LoginUserValidator : public SingletonComponent, public SingletonInstance<LoginUserValidator> {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(Component* fadeIn MEMBER fadeIn)

public:
    using SingletonComponent::SingletonComponent;

    void CheckLastLogin();
    void EnableCanvasLoadingAndGoToHome(bool isShowLoginCanvas);
    void GotoHome();
    void EnableAlphaCanvasGroup();
    /// Asks the server whether this device has an account and goes home with
    /// the login screen only when it has none. `callback` runs as soon as the
    /// question is sent, not when it is answered. The scene may use it in
    /// place of the stored-name check.
    void checkUserNameInfor(std::function<void()> callback);

    /// The home screen's fade, switched on once the home state is set up.
    QPointer<Component> fadeIn;

private:
    /// Keeps the password a device check handed out, for the next login of that account.
    void keepIssuedPassword(const InforUser& account);
};
