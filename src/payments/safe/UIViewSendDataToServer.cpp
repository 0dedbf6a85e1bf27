/*
 * Moves money between the player's balance and the safe: typed amounts pass through SafeRules, go
 * out by WarpRequest, and come back as replies on WarpClient events. A deposit is one request and
 * one reply. A withdrawal takes two: the code request's reply leaves a transaction id in trans_id,
 * and the withdrawal sends that id with the typed code. Figures on screen come from
 * ShellState::me, which the replies update before the labels are redrawn.
 */
#include "UIViewSendDataToServer.h"

#include "AppUtils.h"
#include "PaymentParts.h"
#include "PaymentRecords.h"
#include "ReplyRecords.h"
#include "SafeRules.h"
#include "ShellState.h"
#include "TransferRules.h"
#include "UIAnimation.h"
#include "UIToast.h"
#include "Wallet.h"
#include "WarpClient.h"
#include "WarpRequest.h"
#include "ZODIR.h"

#include <QUuid>

namespace {
using PaymentParts::noticeTitle;

// An empty text means there is nothing to say. The caller still has to look at the verdict's
// amount, since showing a toast does not stop the request.
void toast(const SafeRules::Verdict& verdict)
{
    if (!verdict.toast.isEmpty())
        UIToast::Show(verdict.toast, verdict.kind, UIViewSendDataToServer::toastSeconds);
}
}  // namespace

void UIViewSendDataToServer::awake()
{
    setInstance(this);
}

// Cached figures are drawn before the client is looked up, so the window shows a balance even when
// there is no client to listen to. The listeners are attached through whileActive on each
// activation.
void UIViewSendDataToServer::activated()
{
    // The safe opens on its deposit.
    if (m_panel != 0) {
        m_panel = 0;
        emit panelChanged();
    }
    if (animaMoveListPoint) {
        animaMoveListPoint->moveReview = 0;
        animaMoveListPoint->setPositionPoint();
    }
    FillMoneyUser();
    // The balance shown follows the wallet, which the server's money notices move.
    if (ZODIR* shell = ZODIR::instance(); shell && shell->wallet())
        whileActive(shell->wallet()->changed, [this](Coins) { FillMoneyUser(); });
    if (ShellState::me)
        showWallet(ShellState::me->wallet);
    WarpClient* client = WarpClient::wc;
    if (!client)
        return;
    whileActive(client->OnGetMoneyWalletDone, [this](const auto& reply, const auto&) { OnGetMoneyWalletDone(reply); });
    whileActive(client->OnSendMoneyWalletDone, [this](const auto& reply, const auto&) { OnSendMoneyWalletDone(reply); });
    whileActive(client->OnGetOTPWalletDone, [this](const auto& reply, const auto&) { OnGetOTPWalletDone(reply); });
    whileActive(client->OnWithdrawWalletDone, [this](const auto& reply, const auto&) { OnWithdrawWalletDone(reply); });
}

// Gives null for a missing panel or input, so callers must test the result. Just the upper bounds
// are checked: neither index may be negative.
InputField* UIViewSendDataToServer::field(int panel, int index) const
{
    if (panel >= infoWallets.size() || !infoWallets[panel] || index >= infoWallets[panel]->inputs.size())
        return nullptr;
    return infoWallets[panel]->inputs[index];
}

void UIViewSendDataToServer::OpenWallet_Withdraw(int index)
{
    // An animated window that is already visible fails this test and falls through to
    // setVisible(true), which changes nothing, so switching panels does not replay the opening.
    if (auto* window = qobject_cast<UIAnimation*>(popup.data()); window && !window->isVisible())
        window->Show();
    else if (popup)
        popup->setVisible(true);
    if (m_panel != index) {
        m_panel = index;
        emit panelChanged();
    }
    if (animaMoveListPoint) {
        // RunSelect() takes no index, so the target has to be in moveReview before the call.
        animaMoveListPoint->moveReview = index;
        animaMoveListPoint->RunSelect();
    }
}

void UIViewSendDataToServer::Close(QQuickItem* windown)
{
    if (auto* window = qobject_cast<UIAnimation*>(windown))
        window->Hide();
    else if (windown)
        windown->setVisible(false);
}

void UIViewSendDataToServer::SendMoneyToWallet()
{
    InputField* amount = field(0, 0);
    const SafeRules::Verdict verdict = SafeRules::deposit(amount ? amount->text() : QString(), moneyLimit);
    toast(verdict);
    // No amount in the verdict means the input was turned down. The dereference below depends on
    // this return.
    if (!verdict.amount)
        return;
    // A deposit carries no id of its own: this one names it, so that a resend books it once.
    WarpRequest::SendMoneyToWallet(*verdict.amount, QUuid::createUuid().toString(QUuid::WithoutBraces));
}

// Asks for a withdrawal code for the typed amount, checked against both the limit and the safe's
// balance, which counts as 0 while ShellState::me is absent.
void UIViewSendDataToServer::GetOTPWallet(Button* objButton)
{
    InputField* amount = field(1, 0);
    const qint64 wallet = ShellState::me ? ShellState::me->wallet : 0;
    const SafeRules::Verdict verdict = SafeRules::codeRequest(amount ? amount->text() : QString(), moneyLimit, wallet);
    toast(verdict);
    if (!verdict.amount)
        return;
    // The button rests for codeRest, 3 seconds, and only after the check has passed, so a mistyped
    // amount can be corrected and sent at once. Without a button the request still goes out.
    if (objButton)
        start(AppUtils::DisableButtonFollowTime(objButton, colorDisBT, codeRest));
    WarpRequest::GetOTPWallet(*verdict.amount);
}

void UIViewSendDataToServer::WithdrawWalletToGame()
{
    InputField* amount = field(1, 0);
    InputField* code = field(1, 1);
    const QString fault = SafeRules::withdrawal(amount ? amount->text() : QString(), code ? code->text() : QString());
    if (!fault.isEmpty()) {
        UIToast::Show(fault, UIToast::ToastType::Warning, toastSeconds);
        return;
    }
    // Copied before the field is emptied, because the request below still needs the text.
    const QString otp = code->text();
    // The code was the player's to use once: it leaves the field as it goes.
    code->setText({});
    WarpRequest::WithdrawWalletToGame(otp, trans_id);
}

void UIViewSendDataToServer::inputValueSendMoneyToWallet(const QString& input)
{
    if (!inputField_Send)
        return;
    // "All" writes the whole balance as bare digits, without the grouping used for the labels,
    // because this text is read back as an amount. With a gold of 1500000 the field gets
    // "1500000"; with no ShellState::me it gets "0".
    if (input == QLatin1String("All"))
        inputField_Send->setText(QString::number(ShellState::me ? ShellState::me->gold : 0));
    else
        inputField_Send->setText(input);
}

void UIViewSendDataToServer::inputvalueWithdrawalMoneyFromWallet(const QString& input)
{
    if (!inputField_Withdraw)
        return;
    if (input == QLatin1String("All"))
        inputField_Withdraw->setText(QString::number(ShellState::me ? ShellState::me->wallet : 0));
    else
        inputField_Withdraw->setText(input);
}

void UIViewSendDataToServer::FillMoneyUser()
{
    const qint64 gold = ShellState::me ? ShellState::me->gold : 0;
    // std::as_const keeps the loop from detaching the shared QList. The lists are filled from QML
    // and may hold null entries, hence the test.
    for (Label* label : std::as_const(idMoneyUser))
        if (label)
            label->setText(TransferRules::grouped(gold));
}

// Draws one figure in two places: the moneyWallet labels and labels[0] of each panel that has one.
// It does not touch ShellState::me, so callers store the value themselves.
void UIViewSendDataToServer::showWallet(qint64 amount)
{
    const QString shown = TransferRules::grouped(amount);
    for (Label* label : std::as_const(moneyWallet))
        if (label)
            label->setText(shown);
    for (InforViewAllObjec* panel : std::as_const(infoWallets))
        if (panel && !panel->labels.isEmpty() && panel->labels[0])
            panel->labels[0]->setText(shown);
}

void UIViewSendDataToServer::OnGetMoneyWalletDone(const std::shared_ptr<ModelData<AmountData>>& reply)
{
    // A refused balance is no balance: what is shown stays.
    if (!reply || !reply->success)
        return;
    if (ShellState::me)
        ShellState::me->wallet = reply->data.amount;
    showWallet(reply->data.amount);
}

// Shared by the deposit and withdrawal replies: success refreshes the figures, refusal shows the
// server's message. The input fields are left to the callers.
void UIViewSendDataToServer::answer(const std::shared_ptr<ModelData<AmountData>>& reply)
{
    if (!reply)
        return;
    if (reply->success) {
        ReLoadInforPopup(reply->data);
        return;
    }
    ZODIR::ShowMessage({.TitleText = noticeTitle, .ContentText = reply->message});
}

void UIViewSendDataToServer::OnSendMoneyWalletDone(const std::shared_ptr<ModelData<AmountData>>& reply)
{
    answer(reply);
    // A refused deposit keeps its amount in the field, so the player can change it and send again.
    if (reply && reply->success)
        if (InputField* amount = field(0, 0))
            amount->setText({});
}

void UIViewSendDataToServer::OnWithdrawWalletDone(const std::shared_ptr<ModelData<AmountData>>& reply)
{
    answer(reply);
    // On success the transaction is spent and its id is dropped. On refusal trans_id stays, so
    // another try with a newly typed code goes out under the same transaction.
    if (reply && reply->success) {
        if (InputField* amount = field(1, 0))
            amount->setText({});
        trans_id.clear();
    }
}

// Reads new_wallet, whereas OnGetMoneyWalletDone() reads amount from the same record type. The
// state is written first so that a later "All" or code request uses the new balance.
void UIViewSendDataToServer::ReLoadInforPopup(const AmountData& amountData)
{
    if (ShellState::me)
        ShellState::me->wallet = amountData.new_wallet;
    showWallet(amountData.new_wallet);
    // The balance itself moves by the server's money notice, which the shown figure follows.
    FillMoneyUser();
}

void UIViewSendDataToServer::OnGetOTPWalletDone(const std::shared_ptr<ModelData<OTP_SellWinFromAgent>>& reply)
{
    if (!reply)
        return;
    if (!reply->success) {
        UIToast::ShowNotification(reply->message);
        return;
    }
    ZODIR::ShowMessage({.TitleText = noticeTitle, .ContentText = reply->message});
    // Each successful request replaces the id, so a withdrawal goes with the latest code. A
    // refused request returns earlier and leaves the previous id in place.
    trans_id = reply->data.trans_id;
}
