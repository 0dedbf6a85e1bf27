#include "TopUpTransfer.h"

#include "InputFieldExtend.h"
#include "PaymentParts.h"
#include "widgets/Markup.h"
#include "ReplyRecords.h"
#include "ShellState.h"
#include "UIToast.h"
#include "Wallet.h"
#include "WarpClient.h"
#include "WarpRequest.h"
#include "ZODIR.h"

#include <QUuid>

namespace {
using PaymentParts::text;
using PaymentParts::gold;

/// A value put into a tagged text: its own angle brackets are no tags.
QString plain(const QString& value)
{
    return Markup::escape(value);
}

const QString transferNote = QStringLiteral(
    "Giá trị giao dịch tối thiếu <color=#FFFFFF>%1</color> %2 với phí giao dịch <color=#FFFFFF>%3%</color> giá trị "
    "chuyển khoản");
const QString transferConfirm = QStringLiteral(
    "<size=24>Tôi đồng ý chuyển số <color=#FFC800FF>%1</color></size>\ntới tài khoản\n<size=24><color=#FFC800FF>%2</color> "
    "(%3)</size>");
}  // namespace

void TopUpTransfer::created()
{
    if (inputField_Value)
        whileAlive(inputField_Value->valueChanged, [this](const QString&, bool) {
            OnInputChanged();
            ValidateSubmitForm();
        });
    if (inputField_Content)
        whileAlive(inputField_Content->valueChanged, [this](const QString&, bool) { ValidateSubmitForm(); });
    if (submitButton)
        whileAlive(submitButton->clicked, [this] { Confirm(); });
}

void TopUpTransfer::activated()
{
    if (WarpClient* client = WarpClient::wc) {
        // The answer to a confirmed transfer comes while the form is hidden behind its
        // confirmation: that one subscription lasts, and hears this form's own sends alone.
        if (!m_subscribed) {
            m_subscribed = true;
            whileAlive(client->OnTransferGoldDone,
                       [this](WarpResponseResultCode result, const auto& data) { Wc_OnTransferGoldDone(result, data); });
        }
        whileActive(client->OnGetConfigDone,
                    [this](WarpResponseResultCode result, const auto& data) { Wc_OnGetConfigDone(result, data); });
        WarpRequest::GetConfig(ConfigType::TRANSFER_GOLD);
    }
    if (title)
        title->setText(QStringLiteral("QUY ĐỊNH CHUYỂN ") + TransferRules::moneyName().toUpper());
    if (note)
        note->setText(QStringLiteral("Loading..."));
}

void TopUpTransfer::Show(const UserData& recipient, bool find)
{
    FillData(recipient, find);
    Show2(recipient, find);
}

void TopUpTransfer::Show2(const UserData&, bool)
{
    if (anim)
        anim->Show();
}

void TopUpTransfer::FillData(const UserData& recipient, bool find)
{
    user = recipient;
    canFind = find;
    if (inputField_UserId)
        inputField_UserId->setProperty("readOnly", !canFind);
    if (user.id != 0) {
        if (inputField_Value)
            inputField_Value->setTextWithoutNotify(QStringLiteral("0"));
        if (inputField_UserId)
            inputField_UserId->setTextWithoutNotify(QStringLiteral("ID: ") + QString::number(user.id));
    }
    if (moneyView)
        moneyView->setText(TransferRules::grouped(gold()));
    OnInputChanged();
    ValidateSubmitForm();
}

void TopUpTransfer::OnInputChanged()
{
    bool ok = false;
    const qint64 amount = amountText().toLongLong(&ok);
    const qint64 received = ok ? TransferRules::received(amount, rateTransfer) : 0;
    if (status)
        status->setMarkup(QString::fromUtf8(defaultUserMes)
                            .replace(QLatin1String("{0}"), plain(user.displayName))
                            .replace(QLatin1String("{1}"), TransferRules::grouped(received))
                            .replace(QLatin1String("{2}"), TransferRules::moneyName()));
}

void TopUpTransfer::fail(InputField* field, const QString& toast)
{
    if (submitButton)
        submitButton->setInteractable(false);
    UIToast::Show(toast, UIToast::ToastType::Warning, toastSeconds);
    if (autoFocus && field)
        InputFieldExtend::FocusInputField(field);
}

void TopUpTransfer::ValidateSubmitForm()
{
    if (!inputField_UserId || inputField_UserId->text().isEmpty()) {
        if (status)
            status->setText(text(defaultEmpIdMes));
        fail(inputField_UserId, text(defaultEmpIdMes));
        return;
    }
    const QString digits = amountText();
    if (digits.isEmpty()) {
        fail(inputField_Value, text(defaultEmpValueMes));
        return;
    }
    bool ok = false;
    const qint64 amount = digits.toLongLong(&ok);
    if (!ok || amount < lowValueTransfer) {
        fail(inputField_Value, text(defaultMinValueMes));
        return;
    }
    if (amount > gold()) {
        inputField_Value->setText(QString::number(gold()));
        return;
    }
    if (requireContent && (!inputField_Content || inputField_Content->text().isEmpty())) {
        fail(inputField_Content, text(defaultEmpContentMes));
        return;
    }
    if (submitButton)
        submitButton->setInteractable(true);
}

void TopUpTransfer::Confirm()
{
    const qint64 amount = amountText().toLongLong();
    // The request carries a 32-bit amount: a larger one is refused here.
    if (amount > std::numeric_limits<qint32>::max()) {
        UIToast::Show(TransferRules::statusToast(35), UIToast::ToastType::Warning, toastSeconds);
        return;
    }
    if (submitButton)
        submitButton->setInteractable(false);
    if (anim)
        anim->Hide();
    const UserData recipient = user;
    const bool find = canFind;
    const QString message = inputField_Content ? inputField_Content->text() : QString();
    QPointer<TopUpTransfer> self(this);
    ZODIR::ShowMessage(
        {.TitleText = QStringLiteral("Xác nhận"),
         // A message shows its words without the tags.
         .ContentText = Markup::toPlain(transferConfirm.arg(
             TransferRules::grouped(amount) + QLatin1Char(' ') + TransferRules::moneyName(),
             plain(recipient.displayName), QString::number(recipient.id))),
         .Button1Text = QStringLiteral("Để sau"),
         .Button1Action =
             [self, recipient, find] {
                 if (self)
                     self->Show(recipient, find);
             },
         .Button2Text = QStringLiteral("Xác nhận"),
         .Button2Action =
             [self, recipient, amount, message] {
                 if (!self)
                     return;
                 self->m_requestId = QUuid::createUuid().toString(QUuid::WithoutBraces);
                 self->m_awaitingReply = true;
                 WarpRequest::TransferGold(recipient.id, amount, message, self->m_requestId);
             }});
}

void TopUpTransfer::Wc_OnGetConfigDone(WarpResponseResultCode result, const std::shared_ptr<RootConfig>& data)
{
    if (result != WarpResponseResultCode::SUCCESS || !data || data->type != static_cast<qint32>(ConfigType::TRANSFER_GOLD))
        return;
    lowValueTransfer = data->data.min;
    rateTransfer = data->data.rate;
    if (note)
        note->setMarkup(transferNote.arg(QString::number(lowValueTransfer), TransferRules::moneyName(),
                                       TransferRules::feePercent(rateTransfer)));
    OnInputChanged();
}

void TopUpTransfer::Wc_OnTransferGoldDone(WarpResponseResultCode result, const std::shared_ptr<UserData>& data)
{
    if (!m_awaitingReply)
        return;
    m_awaitingReply = false;
    m_requestId.clear();
    if (result != WarpResponseResultCode::SUCCESS || !data) {
        UIToast::Show(TransferRules::statusToast(static_cast<int>(result)), UIToast::ToastType::Warning, toastSeconds);
        return;
    }
    if (ShellState::me)
        ShellState::me->gold = data->gold;
    if (ZODIR* shell = ZODIR::instance(); shell && shell->wallet())
        shell->wallet()->report(data->gold);
    FillData(user, canFind);
    ZODIR::ShowMessage({.TitleText = QStringLiteral("Chuyển khoản thành công"),
                        .ContentText = Markup::toPlain(QStringLiteral("Đã chuyển khoản thành công!\n<size=24>Bạn hiện có "
                                                                      "<color=#FFC800FF>%1</color> %2</size>")
                                                           .arg(TransferRules::grouped(data->gold),
                                                                TransferRules::moneyName()))});
}
