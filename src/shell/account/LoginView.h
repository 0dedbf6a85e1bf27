#pragma once
#include "Component.h"
#include "AccountRecords.h"
#include "ReplyRecords.h"
#include "UIAnimation.h"
#include "widgets/Button.h"

#include <QPointer>
#include <functional>
#include <optional>

#include "RegisterView.h"

/// Quick play on the login screen: a device account that the server finds or
/// makes, with no password typed. A device that has none asks for a display
/// name and an avatar first.
class LoginView : public Component {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(RegisterView* registerView MEMBER registerView REQUIRED)
    Q_PROPERTY(Button* quickPlayButton MEMBER quickPlayButton REQUIRED)
    Q_PROPERTY(UIAnimation* uiAnimation MEMBER uiAnimation)
    Q_PROPERTY(QQuickItem* popupUserInfor MEMBER popupUserInfor)

public:
    using Action = std::function<void()>;

    using Component::Component;

    /// The live login screen, or null.
    static LoginView* instance();

    /// The last reply of the device check or of the quick registration. The
    /// account's password is not in it: it waits in the credential store.
    static inline std::optional<ModelData<InforUser>> userInfor;

    /// The quick-play button.
    void playQuick();
    void getUserInfor(Action callback);
    /// Logs in with the device's account, or asks for a name to make one.
    void actionLogin();
    void Login(const QString& user, const QString& pass);
    void hide_UIAnimation();

    QPointer<RegisterView> registerView;
    QPointer<Button> quickPlayButton;
    QPointer<UIAnimation> uiAnimation;
    QPointer<QQuickItem> popupUserInfor;

protected:
    void created() override;
    void destroying() override;

private:
    Routine checkStoredAccount(Action callback);
    Routine loginWithDeviceAccount(QString username);
    void askForName();
};
