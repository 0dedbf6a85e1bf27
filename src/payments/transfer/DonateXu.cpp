#include "DonateXu.h"

#include "AccountRecords.h"
#include "HttpRequestHelper.h"
#include "InputFieldExtend.h"
#include "PaymentParts.h"
#include "ReplyRecords.h"
#include "ShellState.h"
#include "UIToast.h"
#include "Wallet.h"
#include "WarpClient.h"
#include "WarpRequest.h"
#include "WebApi.h"
#include "ZODIR.h"

#include <QUuid>

namespace {
using PaymentParts::text;
using PaymentParts::gold;

constexpr double faultSeconds = 3;
}  // namespace

void DonateXu::created()
{
    if (checkToggle)
        whileAlive(checkToggle->valueChanged, [this](bool on, bool) { onChecked(on); });
    if (IDRecepient)
        whileAlive(IDRecepient->valueChanged, [this](const QString&, bool) { onIdEdited(); });
    if (sendDonateValueInput)
        whileAlive(sendDonateValueInput->valueChanged, [this](const QString&, bool) { calculateXuLeft(); });
    if (sendXU)
        whileAlive(sendXU->clicked, [this] { handleSendXu(); });
    resetCheckUserName();
}

void DonateXu::subscribe()
{
    // Once, at the first showing, and for the panel's life: the client and the shell exist by then.
    if (m_subscribed)
        return;
    if (WarpClient* client = WarpClient::wc) {
        m_subscribed = true;
        whileAlive(client->OnTransferGoldDone,
                   [this](WarpResponseResultCode status, const auto& data) { Wc_OnTransferGoldDone(status, data); });
        whileAlive(client->OnGetConfigDone,
                   [this](WarpResponseResultCode status, const auto& data) { Wc_OnGetConfigDone(status, data); });
    }
    if (ZODIR* shell = ZODIR::instance(); shell && shell->wallet())
        whileAlive(shell->wallet()->changed, [this](Coins) { updateTotalXu(); });
}

void DonateXu::activated()
{
    subscribe();
    updateTotalXu();
    // The rules are asked for until they come.
    if (!rateTransfer && WarpClient::wc)
        WarpRequest::GetConfig(ConfigType::TRANSFER_GOLD);
}

void DonateXu::deactivated()
{
    // A lookup cut short by the panel going leaves no tick without a name.
    if (!isValidateRecipientUser && checkToggle && checkToggle->isOn())
        checkToggle->setIsOn(false);
    m_lookingUp.clear();
}

void DonateXu::updateTotalXu()
{
    currentChip = TransferRules::grouped(gold());
    if (totalXuInput)
        totalXuInput->setText(currentChip);
    calculateXuLeft();
}

void DonateXu::calculateXuLeft()
{
    if (!sendDonateValueInput)
        return;
    const QString typed = sendDonateValueInput->text();
    if (typed.isEmpty()) {
        sendDonateValue.clear();
        if (totalXuLeftInput)
            totalXuLeftInput->setText({});
        return;
    }
    sendDonateValue = QString(typed).remove(QLatin1Char('.'));
    const QString shown = TransferRules::grouped(sendDonateValue);
    if (shown != typed)
        sendDonateValueInput->setTextWithoutNotify(shown);
    const std::optional<qint64> left = TransferRules::left(sendDonateValue, gold(), rateTransfer);
    if (totalXuLeftInput)
        totalXuLeftInput->setText(left ? TransferRules::grouped(*left) : QString());
}

void DonateXu::onChecked(bool on)
{
    isValidateRecipientUser = false;
    if (!on) {
        m_lookingUp.clear();
        if (RecipientName)
            RecipientName->setText(text(TransferRules::recipientPlaceholder));
        return;
    }
    if (idText().size() != TransferRules::idLength) {
        UIToast::Show(text(TransferRules::wrongIdMes), UIToast::ToastType::Loading, 1);
        checkToggle->setIsOn(false);
        return;
    }
    handleCheckIDOfRecepient();
}

void DonateXu::onIdEdited()
{
    // A name found belongs to the id it was found for.
    if (checkToggle && checkToggle->isOn())
        checkToggle->setIsOn(false);
    isValidateRecipientUser = false;
    m_lookingUp.clear();
    if (RecipientName)
        RecipientName->setText(text(TransferRules::recipientPlaceholder));
}

void DonateXu::handleCheckIDOfRecepient()
{
    m_lookingUp = idText();
    start(lookUp(m_lookingUp));
}

Routine DonateXu::lookUp(QString id)
{
    const HttpRequestHelper<MessageRequest<GetUserName>> helper;
    bool failed = false;
    Routine request = WebApi::userGetName(id).send(helper, [&failed] { failed = true; }, {});
    co_await request;
    // An answer for an id no longer typed, or after the box was unticked, is no answer.
    if (id != m_lookingUp || id != idText() || !checkToggle || !checkToggle->isOn())
        co_return;
    m_lookingUp.clear();
    const auto reply = failed ? std::nullopt : helper.getValue();
    if (!reply) {
        UIToast::Show(text(TransferRules::lookupFailedMes), UIToast::ToastType::Warning, faultSeconds);
        checkToggle->setIsOn(false);
        co_return;
    }
    if (reply->status != 0) {
        ZODIR::ShowMessage({.TitleText = QStringLiteral("Phần thưởng"), .ContentText = reply->message});
        checkToggle->setIsOn(false);
        co_return;
    }
    isValidateRecipientUser = true;
    if (RecipientName)
        RecipientName->setText(reply->data.display_name);
}

void DonateXu::handleSendXu()
{
    if (ValidateSubmitForm())
        Confirm();
}

bool DonateXu::ValidateSubmitForm()
{
    const QString amount = sendDonateValueInput ? sendDonateValueInput->text() : QString();
    const QString fault = TransferRules::firstFault(idText(), amount, isValidateRecipientUser);
    if (fault.isEmpty())
        return true;
    UIToast::Show(fault, UIToast::ToastType::Warning, faultSeconds);
    if (fault == text(defaultEmpIdMes))
        InputFieldExtend::FocusInputField(IDRecepient);
    else if (fault == text(defaultEmpValueMes))
        InputFieldExtend::FocusInputField(sendDonateValueInput);
    return false;
}

void DonateXu::Confirm()
{
    const QString id = idText();
    const QString digits = sendDonateValue;
    const QString name = RecipientName ? RecipientName->text() : QString();
    QPointer<DonateXu> self(this);
    ZODIR::ShowMessage({.TitleText = QStringLiteral("Xác nhận"),
                        .ContentText = TransferRules::confirmText(digits, name, id),
                        .Button1Text = QStringLiteral("Để sau"),
                        .Button1Action = [] {},
                        .Button2Text = QStringLiteral("Xác nhận"),
                        .Button2Action = [self, id, digits] {
                            if (self)
                                self->send(id.toInt(), digits.toLongLong());
                        }});
}

void DonateXu::send(qint32 userId, qint64 amount)
{
    // One id a confirmed transfer: should the request go again, the server books it once.
    m_requestId = QUuid::createUuid().toString(QUuid::WithoutBraces);
    m_awaitingReply = true;
    WarpRequest::TransferGold(userId, amount, QString::fromUtf8(transferMessage), m_requestId);
}

void DonateXu::resetCheckUserName()
{
    m_lookingUp.clear();
    if (checkToggle)
        checkToggle->setIsOnWithoutNotify(false);
    isValidateRecipientUser = false;
    if (RecipientName)
        RecipientName->setText(text(TransferRules::recipientPlaceholder));
    if (IDRecepient)
        IDRecepient->setTextWithoutNotify({});
    if (sendDonateValueInput)
        sendDonateValueInput->setTextWithoutNotify({});
    sendDonateValue.clear();
    if (totalXuLeftInput)
        totalXuLeftInput->setText({});
}

void DonateXu::Wc_OnTransferGoldDone(WarpResponseResultCode status, const std::shared_ptr<UserData>& data)
{
    // Only the answer to this panel's own transfer.
    if (!m_awaitingReply)
        return;
    m_awaitingReply = false;
    m_requestId.clear();
    resetCheckUserName();
    if (status == WarpResponseResultCode::SUCCESS && data) {
        if (ShellState::me)
            ShellState::me->gold = data->gold;
        if (ZODIR* shell = ZODIR::instance(); shell && shell->wallet())
            shell->wallet()->report(data->gold);
        ZODIR::ShowMessage({.TitleText = QStringLiteral("Chuyển khoản thành công"),
                            .ContentText = TransferRules::successText(data->gold)});
        return;
    }
    const QString reason = data && !data->desc.isEmpty() ? TransferRules::refusal(data->desc, data->min_require, data->min_amout)
                                : TransferRules::statusToast(static_cast<int>(status));
    ZODIR::ShowMessage({.TitleText = QStringLiteral("Thông Báo"), .ContentText = reason});
}

void DonateXu::Wc_OnGetConfigDone(WarpResponseResultCode status, const std::shared_ptr<RootConfig>& data)
{
    // The transfer's rules only: other configurations answer other askers.
    if (status != WarpResponseResultCode::SUCCESS || !data || data->type != static_cast<qint32>(ConfigType::TRANSFER_GOLD))
        return;
    lowValueTransfer = data->data.min;
    rateTransfer = data->data.rate;
    if (notes)
        notes->setText(TransferRules::note(lowValueTransfer, *rateTransfer));
    calculateXuLeft();
}
