#pragma once
#include "SingletonBehaviour.h"

#include <QPointer>

/// Decides, when the API token has arrived, whether the login screen is shown:
/// only when no account name and no social-network id are stored. Either way
/// the shell goes to its home state and the home screen fades in.
class LoginUserValidator : public SingletonBehaviour<LoginUserValidator> {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(Component* fadeIn MEMBER fadeIn)

public:
    using SingletonBehaviour::SingletonBehaviour;

    void CheckLastLogin();
    void EnableCanvasLoadingAndGoToHome(bool isShowLoginCanvas);
    void GotoHome();
    void EnableAlphaCanvasGroup();

    /// The home screen's fade, switched on once the home state is set up.
    QPointer<Component> fadeIn;
};
