#pragma once
#include "AccountRecords.h"
#include "Component.h"
#include "codes/WarpCodes.h"
#include "TransferRules.h"
#include "UIAnimation.h"
#include "widgets/Button.h"
#include "widgets/InputField.h"
#include "widgets/Label.h"

#include <QPointer>

struct RootConfig;

/// A transfer to a player whose record the caller holds, an agency for one:
/// it shows what he will receive after the fee, lets the player submit only
/// an amount within the rules and his balance, with a message, and confirms
/// before it sends. It hears the rules while it is shown, and the answer to
/// its own transfer.
class TopUpTransfer : public Component {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(UIAnimation* anim MEMBER anim)
    Q_PROPERTY(Label* title MEMBER title)
    Q_PROPERTY(Label* note MEMBER note)
    Q_PROPERTY(Label* status MEMBER status)
    Q_PROPERTY(Label* moneyView MEMBER moneyView)
    Q_PROPERTY(InputField* inputFieldUserId MEMBER inputField_UserId)
    Q_PROPERTY(InputField* inputFieldValue MEMBER inputField_Value)
    Q_PROPERTY(InputField* inputFieldContent MEMBER inputField_Content)
    Q_PROPERTY(Button* submitButton MEMBER submitButton)
    Q_PROPERTY(bool requireContent MEMBER requireContent)
    Q_PROPERTY(bool autoFocus MEMBER autoFocus)

public:
    using Component::Component;

    static constexpr auto defaultEmpIdMes = TransferRules::defaultEmpIdMes;
    static constexpr auto defaultEmpValueMes = TransferRules::defaultEmpValueMes;
    static constexpr auto defaultMinValueMes = TransferRules::defaultMinValueMes;
    static constexpr auto defaultEmpContentMes = TransferRules::defaultEmpContentMes;
    static constexpr auto defaultUserMes = TransferRules::defaultUserMes;
    static constexpr double toastSeconds = 3;

    void Show(const UserData& user, bool canFind);
    void Show2(const UserData& user, bool canFind);
    void FillData(const UserData& user, bool canFind);
    Q_INVOKABLE void OnInputChanged();
    Q_INVOKABLE void ValidateSubmitForm();
    Q_INVOKABLE void Confirm();

    void Wc_OnGetConfigDone(WarpResponseResultCode status, const std::shared_ptr<RootConfig>& data);
    void Wc_OnTransferGoldDone(WarpResponseResultCode status, const std::shared_ptr<UserData>& data);

    QPointer<UIAnimation> anim;
    QPointer<Label> title, note, status, moneyView;
    QPointer<InputField> inputField_UserId, inputField_Value, inputField_Content;
    QPointer<Button> submitButton;
    bool requireContent = true;
    bool autoFocus = true;

    UserData user;
    bool canFind = false;
    qint64 lowValueTransfer = 0;
    double rateTransfer = 0;

protected:
    void created() override;
    void activated() override;

private:
    void fail(InputField* field, const QString& toast);
    QString amountText() const { return inputField_Value ? inputField_Value->text().remove(QLatin1Char('.')) : QString(); }

    QString m_requestId;
    bool m_awaitingReply = false;
    bool m_subscribed = false;
};
