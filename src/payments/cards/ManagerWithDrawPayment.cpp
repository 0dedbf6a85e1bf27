#include "ManagerWithDrawPayment.h"

#include "AppUtils.h"
#include "CardLinkRules.h"
#include "PaymentParts.h"
#include "PaymentRecords.h"
#include "PopupManager.h"
#include "ReplyRecords.h"
#include "ShellState.h"
#include "Wallet.h"
#include "WarpClient.h"
#include "WarpRequest.h"
#include "ZODIR.h"
#include "Mailbox.h"
#include "UIAnimation.h"
#include "PopupShowCardWin.h"
#include "records/SocialRecords.h"

namespace {
using PaymentParts::noticeTitle;
using PaymentParts::tell;

const QColor restColour = QColor::fromRgbF(0.5, 0.5, 0.5, 1);
}  // namespace

void ManagerWithDrawPayment::activated()
{
    m_confirming = false;
    // The balance shown follows the wallet, which the server's money notices move.
    if (ZODIR* shell = ZODIR::instance(); shell && shell->wallet())
        whileActive(shell->wallet()->changed, [this](Coins) { showBalance(); });
    WarpClient* client = WarpClient::wc;
    if (!client)
        return;
    whileActive(client->OnVerifyCashOutWinDone, [this](const auto& reply, const auto&) { OnVerifyCashOutWinDone(reply); });
    whileActive(client->OnListCardPaymentCashOutDone,
                [this](const auto& reply, const auto&) { OnListCardPaymentCashOutDone(reply); });
    whileActive(client->OnListCashOutWinDone, [this](const auto& reply, const auto&) { OnListCashOutWinDone(reply); });
    whileActive(client->OnGetOTPCashOutWinDone, [this](const auto& reply, const auto&) { OnGetOTPCashOutWinDone(reply); });
    whileActive(client->OnSubmitCashOutDone, [this](const auto& reply, const auto&) { OnSubmitCashOutDone(reply); });
    whileActive(client->OnGetMessagesDone, [this](const auto&, const QList<Message>& mail) { showPrizeCard(mail); });
}

void ManagerWithDrawPayment::deactivated()
{
    m_confirming = false;
    m_awaitingCard = false;
}

void ManagerWithDrawPayment::ListCardCashOutPayment()
{
    WarpRequest::ListCardCashOutPayment();
    VerifyUser();
}

void ManagerWithDrawPayment::VerifyUser() { WarpRequest::VerifyUser(); }

void ManagerWithDrawPayment::LoadInforUserData()
{
    if (txt_usr)
        txt_usr->setText(ShellState::me ? ShellState::me->displayName : QString());
    showBalance();
}

void ManagerWithDrawPayment::showBalance()
{
    if (txt_Amount)
        txt_Amount->setText(AppUtils::FormatStringByComma(ShellState::me ? ShellState::me->gold : qint64(0)));
}

void ManagerWithDrawPayment::OnVerifyCashOutWinDone(const CodeReply& reply)
{
    if (!reply || !canvasGroupCashOut)
        return;
    const bool may = reply->code == 0;
    canvasGroupCashOut->setOpacity(may ? 1.0 : dimmed);
    canvasGroupCashOut->setEnabled(may);
    if (!may)
        tell(reply->message);
}

int ManagerWithDrawPayment::selected(const DropdownListCard* list) const
{
    return list && list->dropdown ? list->dropdown->value() : -1;
}

void ManagerWithDrawPayment::OnListCardPaymentCashOutDone(const TelcoReply& reply)
{
    if (!reply)
        return;
    if (!reply->success) {
        tell(reply->message);
        return;
    }
    lsTelco_id.clear();
    QStringList names;
    for (const ItemCardPayment& telco : reply->data) {
        names.append(telco.telco_name);
        lsTelco_id.append(telco.telco_id);
    }
    if (!dropdownListNetwork)
        return;
    dropdownListNetwork->strListCard = names;
    dropdownListNetwork->AddListCard();
    const auto askValues = [this] {
        const int at = selected(dropdownListNetwork);
        if (at >= 0 && at < lsTelco_id.size())
            WarpRequest::ListCashOutCardPayment(lsTelco_id[at]);
    };
    askValues();
    dropdownListNetwork->actionOnChange = askValues;
}

void ManagerWithDrawPayment::OnListCashOutWinDone(const ValuesReply& reply)
{
    if (!reply)
        return;
    if (!reply->success) {
        tell(reply->message);
        return;
    }
    lsAmountResult.clear();
    QStringList values;
    for (const CashinCardPayment& value : reply->data) {
        values.append(AppUtils::FormatStringByComma(value.amount));
        lsAmountResult.append(AppUtils::FormatStringByComma(value.amount_game));
    }
    if (!dropdownListValueAmount)
        return;
    dropdownListValueAmount->strListCard = values;
    dropdownListValueAmount->AddListCard();
    FillData(selected(dropdownListValueAmount));
    dropdownListValueAmount->actionOnChange = [this] { FillData(selected(dropdownListValueAmount)); };
}

void ManagerWithDrawPayment::FillData(int index)
{
    if (!txt_AmountResult)
        return;
    // No value chosen costs nothing: an earlier cost must not stand for it.
    txt_AmountResult->setText(index >= 0 && index < lsAmountResult.size() ? lsAmountResult[index] : QString());
}

void ManagerWithDrawPayment::GetOTPCashOut(Button* button)
{
    const std::optional<qint32> value =
        CardLinkRules::shownNumber(dropdownListValueAmount ? dropdownListValueAmount->amountIndex : QString());
    const int at = selected(dropdownListNetwork);
    const std::optional<qint32> telco =
        at >= 0 && at < lsTelco_id.size() ? CardLinkRules::shownNumber(lsTelco_id[at]) : std::nullopt;
    if (!value || !telco)
        return;
    WarpRequest::GetOTPCashOut(*telco, *value);
    if (button)
        start(AppUtils::DisableButtonFollowTime(button, restColour, buttonRest));
}

void ManagerWithDrawPayment::OnGetOTPCashOutWinDone(const OtpReply& reply)
{
    if (!reply)
        return;
    if (!reply->success)
        tell(reply->message);
    if (!reply->data.trans_id.isEmpty())
        trans_id = reply->data.trans_id;
}

void ManagerWithDrawPayment::Submit(Button* btSubmit)
{
    if (m_confirming)
        return;
    const QString code = inputOTP ? inputOTP->text().trimmed() : QString();
    if (!CardLinkRules::codeSendable(code)) {
        tell(QStringLiteral("Vui lòng Kiểm tra thông tin OTP!"));
        return;
    }
    // The code was the player's to use once: it leaves the field as it goes.
    inputOTP->setText({});
    m_confirming = true;
    WarpRequest::SubmitCashOutPaymentCard(trans_id, code);
    if (btSubmit)
        start(AppUtils::DisableButtonFollowTime(btSubmit, restColour, buttonRest));
}

void ManagerWithDrawPayment::OnSubmitCashOutDone(const CodeReply& reply)
{
    if (!reply)
        return;
    m_confirming = false;
    if (!reply->success) {
        tell(reply->message);
        return;
    }
    trans_id.clear();
    if (inputOTP)
        inputOTP->setText({});
    // The card lies in the player's mail: once he has read the outcome, the newest mail holding a card is shown.
    const QPointer<ManagerWithDrawPayment> page(this);
    ZODIR::ShowMessage({.TitleText = noticeTitle, .ContentText = reply->message, .Button1Action = [page] {
                            if (!page || !page->isActive())
                                return;
                            page->m_awaitingCard = true;
                            WarpRequest::GetMessages();
                        }});
}

void ManagerWithDrawPayment::showPrizeCard(const QList<Message>& mail)
{
    if (!m_awaitingCard)
        return;
    m_awaitingCard = false;
    for (const Message& message : mail) {
        const std::optional<Mailbox::PrizeCard> card = Mailbox::prizeCard(message.content);
        if (!card)
            continue;
        auto* popups = Popups::PopupManager::instance();
        auto* popup = popups ? qobject_cast<Popups::MainMenu::PopupShowCardWin*>(
                                   popups->GetPopupByName(Enums::Popup::ShowCardWin))
                             : nullptr;
        if (!popup)
            return;
        // The card comes over the lobby: the top-up steps aside for it.
        if (BasePopup* topUp = popups->GetPopupByName(Enums::Popup::IAP); topUp && topUp->Content)
            topUp->Content->Hide();
        popup->Setup({.Title = card->title, .CardCode = card->cardCode, .CardSerial = card->cardSerial});
        popups->Display(popup);
        return;
    }
}
