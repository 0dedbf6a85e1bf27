#pragma once
#include "AccountRecords.h"
#include "Component.h"
#include "UIAnimation.h"
#include "widgets/Toggle.h"
#include "WarpClient.h"
#include "widgets/InputField.h"
#include "widgets/Label.h"

#include <QPointer>
#include <QQmlListProperty>
#include <memory>

/// The mail form, to another player by his profile or by the id typed in,
/// and the feedback form to the house, its kind chosen by tab.
class PopupSendMes : public Component {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(InputField* inputFieldSearchId MEMBER inputFieldSearchId)
    Q_PROPERTY(InputField* inputFieldTitle MEMBER inputFieldTitle)
    Q_PROPERTY(InputField* inputFieldContent MEMBER inputFieldContent)
    Q_PROPERTY(InputField* inputFieldFeedback MEMBER inputFieldFeedback)
    Q_PROPERTY(Label* status MEMBER status)
    /// The feedback kinds' tabs, in the order of their kinds.
    Q_PROPERTY(QQmlListProperty<Toggle> toggleGroup READ toggleList)
    Q_PROPERTY(UIAnimation* anim MEMBER anim)
    Q_PROPERTY(UIAnimation* feedbackAnim MEMBER feedbackAnim)

public:
    using Component::Component;

    /// What the form says without a recipient.
    static constexpr auto askRecipient = "Vui lòng nhập id người nhận";
    /// How long the sending toast waits for the reply at most.
    static constexpr double sendWait = 10;

    static PopupSendMes* instance() { return s_instance; }

    /// Opens the mail form for `recipient`; none asks for an id.
    void Show(std::shared_ptr<UserData> recipient);
    Q_INVOKABLE void ShowEmpty() { Show(nullptr); }
    Q_INVOKABLE void Send();
    Q_INVOKABLE void ShowFeedback();
    Q_INVOKABLE void SendFeedback();

    QString statusDefault = QStringLiteral("Người nhận: <color=#FFFFFF>{0}</color>");
    QPointer<InputField> inputFieldSearchId, inputFieldTitle, inputFieldContent, inputFieldFeedback;
    QPointer<Label> status;
    QList<Toggle*> toggleGroup;
    QPointer<UIAnimation> anim, feedbackAnim;

protected:
    void created() override;
    void destroying() override;

private:
    QQmlListProperty<Toggle> toggleList() { return {this, &toggleGroup}; }
    void Wc_OnSentMessageDone(WarpResponseResultCode status);
    void Wc_OnFeedbackDone(WarpResponseResultCode status);

    std::shared_ptr<UserData> m_userData;
    /// The one the mail on its way goes to.
    QString m_sentTo;
    static inline QPointer<PopupSendMes> s_instance;
};
