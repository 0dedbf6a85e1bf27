#pragma once
#include "AccountRecords.h"
#include "Component.h"
#include "UIAnimation.h"
#include "codes/WarpCodes.h"
#include "menu/PopupUserInfo.h"
#include "widgets/Button.h"
#include "widgets/InputField.h"
#include "widgets/Label.h"

#include <QPointer>
#include <memory>



/// Verifies the player's phone in two steps: a one-time code is asked for
/// over the web API, then confirmed over the game server. A verified player
/// gets 500 of the cash money.
class PopupVerifyPhone : public Component {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(UIAnimation* anim MEMBER anim REQUIRED)
    Q_PROPERTY(QQuickItem* phoneStep MEMBER phoneStep REQUIRED)
    Q_PROPERTY(QQuickItem* codeStep MEMBER codeStep REQUIRED)
    Q_PROPERTY(InputField* mobileInputField MEMBER mobileInputField REQUIRED)
    Q_PROPERTY(InputField* tokenInputField MEMBER tokenInputField REQUIRED)
    Q_PROPERTY(Button* getTokenButton MEMBER getTokenButton REQUIRED)
    Q_PROPERTY(Button* verifyTokenButton MEMBER verifyTokenButton REQUIRED)
    Q_PROPERTY(Button* requestButton MEMBER requestButton REQUIRED)
    Q_PROPERTY(Label* countDown MEMBER countDown REQUIRED)
    Q_PROPERTY(Label* noteStep1 MEMBER noteStep1 REQUIRED)
    Q_PROPERTY(Label* noteStep2 MEMBER noteStep2 REQUIRED)
    Q_PROPERTY(PopupUserInfo* popupUserInfo MEMBER popupUserInfo)

public:
    /// The wait before a code may be asked for again.
    static constexpr double resendWait = 60;
    /// Resends after which the resend button goes for good.
    static constexpr int resendLimit = 3;
    static constexpr qint64 reward = 500;

    using Component::Component;

    Q_INVOKABLE void Show();
    void FillData();
    void GetToken();
    void RequestOTP();
    void VerifyTokenOTP();
    void OnGetTokenDone();
    void OnVerifyTokenDone();
    void Wc_OnUserVerityMobileDone(WarpResponseResultCode status, const std::shared_ptr<BaseData>& data);
    /// The step shown: 0 the phone, 1 the code.
    int step() const;

    QPointer<UIAnimation> anim;
    QPointer<QQuickItem> phoneStep, codeStep;
    QPointer<InputField> mobileInputField, tokenInputField;
    QPointer<Button> getTokenButton, verifyTokenButton, requestButton;
    QPointer<Label> countDown, noteStep1, noteStep2;
    QPointer<PopupUserInfo> popupUserInfo;

    double _time = 0;
    int _count = 0;
    /// The number the last code went to.
    QString mobile;

protected:
    void created() override;
    void frame() override;
    void deactivated() override { m_listening.end(); }

private:
    void selectStep(int step);
    void listen();
    static QString note(const char* head);

    Lifetime m_listening;
};
