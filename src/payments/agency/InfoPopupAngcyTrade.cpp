#include "InfoPopupAngcy.h"

#include "AgencyPopupRules.h"
#include "ManagerJackpotSuperBig.h"
#include "PaymentParts.h"
#include "UIToast.h"
#include "WarpClient.h"
#include "WarpRequest.h"
#include "ZODIR.h"

#include <QLoggingCategory>
#include <QUuid>

// The trade's steps: the buy to its order, the sale through its bank details
// and code.

namespace {
using PaymentParts::text;
using PaymentParts::input;

Q_LOGGING_CATEGORY(lcAgency, "halvex.agency")
using Rules = AgencyPopupRules;

void warn(const QString& toast) { UIToast::Show(toast, UIToast::ToastType::Warning, InfoPopupAngcy::toastSeconds); }

QString typed(InputField* field) { return field ? field->text().trimmed() : QString(); }

void clear(InputField* field)
{
    if (field)
        field->setTextWithoutNotify({});
}
}  // namespace

std::optional<double> InfoPopupAngcy::fee()
{
    // The fund's reply sets it; until then no figure holds a fee.
    const double fee = ManagerJackpotSuperBig::givingGoldFee;
    return fee > 0 ? std::optional<double>(fee) : std::nullopt;
}

void InfoPopupAngcy::created()
{
    followAmounts();
    if (InputField* amount = input(infoDonatWin, giftAmount))
        whileAlive(amount->valueChanged, [this](const QString& now, bool) { FillDataDonat(now); });
}

void InfoPopupAngcy::activated()
{
    if (WarpClient* client = WarpClient::wc) {
        whileActive(client->OnBuyWinFromAgentDone, [this](const auto& data, const auto&) { OnBuyWinFromAgentDone(data); });
        whileActive(client->OnSellWinFromAgentDone, [this](const auto& data, const auto&) { OnSellWinFromAgentDone(data); });
        whileActive(client->OnConvertCashInWinDone, [this](const auto& data, const auto&) { OnConvertCashInWinDone(data); });
        whileActive(client->OnConvertCashOutWinDone, [this](const auto& data, const auto&) { OnConvertCashOutWinDone(data); });
        whileActive(client->OnGetListCashInAgentDone, [this](const auto& data, const auto&) { OnGetListCashInAgentDone(data); });
        whileActive(client->OnGetListCashOutAgentDone, [this](const auto& data, const auto&) { OnGetListCashOutAgentDone(data); });
        whileActive(client->OnOTPSellWinFromAgentDone, [this](const auto& data, const auto&) { OnOTPSellWinFromAgentDone(data); });
        whileActive(client->OnGetAgentDetailDone, [this](const auto& data, const auto&) { OnGetAgentDetailDone(data); });
        whileActive(client->OnGivingWinToUserDone, [this](const auto& data, const auto&) { OnGivingWinToUserDone(data); });
    }
    for (QQuickItem* folder : {folderListViewCashIn.data(), folderListViewCashOut.data()})
        if (folder)
            folder->setVisible(false);
    for (QQuickItem* indicator : std::as_const(loading))
        if (indicator)
            indicator->setVisible(true);
    if (SelectUser == 0 && WarpClient::wc) {
        WarpRequest::ConvertCashInWin();
        WarpRequest::ConvertCashOutWin();
    }
}

void InfoPopupAngcy::showStep(int side, int step)
{
    if (side < 0 || side >= tabs.size() || !tabs[side])
        return;
    const QList<QQuickItem*>& steps = tabs[side]->tabs;
    for (qsizetype at = 0; at < steps.size(); ++at)
        if (steps[at])
            steps[at]->setVisible(at == step);
}

QString InfoPopupAngcy::amountTyped(int side) const
{
    return side < tabs.size() && tabs[side] && tabs[side]->numberWin ? tabs[side]->numberWin->text().trimmed() : QString();
}

void InfoPopupAngcy::OnConvertCashInWinDone(const std::shared_ptr<ModelData<AmountData>>& data)
{
    if (!data)
        return;
    amountData = data->data;
    emit ratesChanged();
    FillDataInTab(BuySide);
}

void InfoPopupAngcy::OnConvertCashOutWinDone(const std::shared_ptr<ModelData<AmountData>>& data)
{
    if (!data)
        return;
    amountData = data->data;
    emit ratesChanged();
    FillDataInTab(SellSide);
}

void InfoPopupAngcy::FillDataInTab(int number)
{
    if (number < 0 || number >= tabs.size() || !tabs[number])
        return;
    infoTabAgent* side = tabs[number];
    if (!amountData) {
        QPointer<InfoPopupAngcy> self(this);
        ZODIR::ShowMessage({.TitleText = text(Rules::title), .ContentText = text(Rules::noAgencyData),
                            .Button1Action = [self] {
                                if (self && self->popup)
                                    self->popup->Hide();
                            }});
        return;
    }
    if (side->serveiceCharge)
        side->serveiceCharge->setText(Rules::feeText(fee()));
    const double cashIn = dataAgentDetail ? dataAgentDetail->user_cashin_rate : 0;
    const double cashOut = dataAgentDetail ? dataAgentDetail->user_cashout_rate : 0;
    const std::optional<Rules::Figures> shown = Rules::figures(number == BuySide, amountTyped(number), cashIn, cashOut, fee());
    if (!shown)
        return;
    if (side->numberVND)
        side->numberVND->setText(amountTyped(number).isEmpty() ? QString() : shown->value);
    if (side->totalPayment)
        side->totalPayment->setText(shown->total);
}

void InfoPopupAngcy::BuyWinFromAgent()
{
    const Rules::Check check = Rules::buy(amountTyped(BuySide), moneyMin);
    if (!check.toast.isEmpty())
        warn(check.toast);
    if (!check.passes() || !tabs.value(BuySide) || !tabs[BuySide]->numberVND)
        return;
    // The equivalent goes as a whole 64-bit number: no unit is lost past a float's precision.
    const std::optional<qint64> amount = Rules::amountOf(tabs[BuySide]->numberVND->text());
    if (amount)
        WarpRequest::BuyWinFromAgent(agent_id, *amount, QUuid::createUuid().toString(QUuid::WithoutBraces));
}

void InfoPopupAngcy::OnBuyWinFromAgentDone(const std::shared_ptr<ModelData<AmountData>>& data)
{
    if (!data)
        return;
    if (!data->success) {
        ZODIR::ShowMessage({.TitleText = text(Rules::title), .ContentText = data->message});
        return;
    }
    // The done step shows the order and what to pay, as the portal words them.
    if (tabs.value(BuySide) && tabs[BuySide]->showInforAgent)
        tabs[BuySide]->showInforAgent->setText(data->message);
    showStep(BuySide, DoneStep);
}

void InfoPopupAngcy::ApplayBuyWin()
{
    if (tabs.value(BuySide))
        clear(tabs[BuySide]->numberWin);
    showStep(BuySide, FormStep);
}

void InfoPopupAngcy::SellWinFromAgent()
{
    const Rules::Check check = Rules::sell(amountTyped(SellSide), moneyMin);
    if (!check.toast.isEmpty())
        warn(check.toast);
    if (check.passes())
        showStep(SellSide, BankStep);
}

QStringList InfoPopupAngcy::bankFields() const
{
    return {typed(input(infoBankSellWin, 0)), typed(input(infoBankSellWin, 1)), typed(input(infoBankSellWin, 2)),
            typed(input(infoBankSellWin, 3))};
}

void InfoPopupAngcy::SubmitSellToBank()
{
    switch (Rules::bank(bankFields())) {
    case Rules::Bank::AskToSkip: {
        QPointer<InfoPopupAngcy> self(this);
        ZODIR::ShowMessage({.TitleText = text(Rules::title), .ContentText = text(Rules::skippedBank),
                            .Button1Action = [self] {
                                if (self)
                                    self->sendSale();
                            },
                            .Button2Text = text(Rules::cancel), .Button2Action = [] {}});
        return;
    }
    case Rules::Bank::Incomplete:
        warn(text(Rules::incompleteBank));
        return;
    case Rules::Bank::Send:
        sendSale();
        return;
    }
}

void InfoPopupAngcy::sendSale()
{
    const std::optional<qint64> amount = Rules::amountOf(amountTyped(SellSide));
    if (!amount)
        return;
    const QStringList bank = bankFields();
    WarpRequest::SellWinFromAgent(agent_id, *amount, bank[2], bank[3], bank[0], bank[1]);
    // The bank details stay nowhere once they are sent.
    for (int field = 0; field < 4; ++field)
        clear(input(infoBankSellWin, field));
}

void InfoPopupAngcy::OnSellWinFromAgentDone(const std::shared_ptr<ModelData<::SellWinFromAgent>>& data)
{
    if (!data)
        return;
    switch (Rules::afterSale(data->success, data->data.i_lock)) {
    case Rules::AfterSale::Code:
        showStep(SellSide, CodeStep);
        if (notifi_SellWin)
            notifi_SellWin->setText(data->message);
        trans_id = data->data.trans_id;
        return;
    case Rules::AfterSale::LockedNotice:
        ZODIR::ShowMessage({.TitleText = text(Rules::title), .ContentText = data->message});
        return;
    case Rules::AfterSale::Refused: {
        QPointer<InfoPopupAngcy> self(this);
        ZODIR::ShowMessage({.TitleText = text(Rules::title), .ContentText = data->message, .Button1Action = [self] {
                                if (self)
                                    self->CancelSellWin();
                            }});
        return;
    }
    }
}

void InfoPopupAngcy::SubmitOTPSellWin()
{
    const QString code = typed(inputOTP_Agent);
    if (code.isEmpty()) {
        warn(text(Rules::emptyCode));
        return;
    }
    WarpRequest::SendOTP_SellWinAgent(code, trans_id);
    // The code is spent once sent: it stays in no field.
    clear(inputOTP_Agent);
}

void InfoPopupAngcy::OnOTPSellWinFromAgentDone(const std::shared_ptr<ModelData<AmountData>>& data)
{
    if (!data)
        return;
    if (!data->success) {
        if (notifi_SellWin)
            notifi_SellWin->setText(data->message);
        return;
    }
    ZODIR::ShowMessage({.TitleText = text(Rules::title), .ContentText = data->message});
    CancelSellWin();
}

void InfoPopupAngcy::CancelSellWin()
{
    if (tabs.value(SellSide))
        clear(tabs[SellSide]->numberWin);
    trans_id.clear();
    showStep(SellSide, FormStep);
}

void InfoPopupAngcy::takeTabs(const QList<QObject*>& sides)
{
    tabs.clear();
    for (QObject* side : sides) {
        auto* tab = qobject_cast<infoTabAgent*>(side);
        if (!tab)
            qCWarning(lcAgency) << "a trade's side is no side:" << side;
        tabs.append(tab);
    }
    followAmounts();
}

void InfoPopupAngcy::followAmounts()
{
    for (int number = 0; number < tabs.size(); ++number)
        if (tabs[number] && tabs[number]->numberWin)
            whileAlive(tabs[number]->numberWin->valueChanged, [this, number](const QString&, bool) { FillDataInTab(number); });
}
