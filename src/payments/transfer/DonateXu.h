#pragma once
#include "Component.h"
#include "codes/WarpCodes.h"
#include "TransferRules.h"
#include "widgets/Button.h"
#include "widgets/InputField.h"
#include "widgets/Label.h"
#include "widgets/Toggle.h"

#include <QPointer>
#include <optional>

struct RootConfig;
struct UserData;

/// The safe's transfer panel: Xu sent to another player by his id. The box
/// beside the id looks his name up; only a name found for the id as it stands
/// checks it, and any edit of the id unchecks it. The amount groups itself as
/// typed and shows what the balance would be after it and its fee, once the
/// server's rules are known. A confirmation comes before anything is sent.
class DonateXu : public Component {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(Toggle* checkToggle MEMBER checkToggle)
    Q_PROPERTY(InputField* idRecepient MEMBER IDRecepient)
    Q_PROPERTY(Label* recipientName MEMBER RecipientName)
    Q_PROPERTY(Label* totalXuInput MEMBER totalXuInput)
    Q_PROPERTY(InputField* sendDonateValueInput MEMBER sendDonateValueInput)
    Q_PROPERTY(Label* totalXuLeftInput MEMBER totalXuLeftInput)
    Q_PROPERTY(Label* notes MEMBER notes)
    Q_PROPERTY(Button* sendXU MEMBER sendXU)

public:
    using Component::Component;

    static constexpr auto defaultEmpIdMes = TransferRules::defaultEmpIdMes;
    static constexpr auto defaultEmpValueMes = TransferRules::defaultEmpValueMes;
    static constexpr auto defaultEmptyCheckRecipient = TransferRules::defaultEmptyCheckRecipient;
    static constexpr auto defaultEmpContentMes = TransferRules::defaultEmpContentMes;
    static constexpr auto defaultUserMes = TransferRules::defaultUserMes;
    /// What the transfer says to its recipient.
    static constexpr auto transferMessage = "Content";

    Q_INVOKABLE void handleSendXu();
    void updateTotalXu();
    void calculateXuLeft();
    bool ValidateSubmitForm();
    void Confirm();
    void handleCheckIDOfRecepient();
    void resetCheckUserName();

    void Wc_OnGetConfigDone(WarpResponseResultCode status, const std::shared_ptr<RootConfig>& data);
    void Wc_OnTransferGoldDone(WarpResponseResultCode status, const std::shared_ptr<UserData>& data);

    QPointer<Toggle> checkToggle;
    QPointer<InputField> IDRecepient;
    QPointer<Label> RecipientName;
    QPointer<Label> totalXuInput;
    QPointer<InputField> sendDonateValueInput;
    QPointer<Label> totalXuLeftInput;
    QPointer<Label> notes;
    QPointer<Button> sendXU;

    bool isValidateRecipientUser = false;
    QString currentChip;
    QString sendDonateValue;
    qint64 lowValueTransfer = 0;
    std::optional<double> rateTransfer;

protected:
    void created() override;
    void activated() override;
    void deactivated() override;

private:
    void subscribe();
    void onChecked(bool on);
    void onIdEdited();
    Routine lookUp(QString id);
    void send(qint32 userId, qint64 amount);
    QString idText() const { return IDRecepient ? IDRecepient->text() : QString(); }

    /// The id the running lookup asked about.
    QString m_lookingUp;
    /// The transfer this panel sent, until its reply; a resend carries the same id.
    QString m_requestId;
    bool m_awaitingReply = false;
    bool m_subscribed = false;
};
