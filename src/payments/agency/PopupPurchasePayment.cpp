/*
 * Turns what is typed in the two trade forms into a shown result and into a trade request. A
 * change in a form's first input runs its Convert method, which writes the answer from
 * PurchaseRules to label 3; sending reads the same input again through amountOf. Both steps need
 * infoAgentBuy or infoAgentSell, and while that is unset nothing is converted or sent. A sale
 * locks its button until saleAnswered is called, while a buy only rests the tapped button for a
 * fixed time.
 */
#include "PopupPurchasePayment.h"

#include "AppUtils.h"
#include "PaymentParts.h"
#include "PurchaseRules.h"
#include "ShellState.h"
#include "WarpRequest.h"
#include "ZODIR.h"

#include <QUuid>

namespace {
using PaymentParts::tell;

// A new UUID for every call, so two trades of the same amount still carry different request ids.
QString freshRequest() { return QUuid::createUuid().toString(QUuid::WithoutBraces); }
}  // namespace

void PopupPurchasePayment::created()
{
    const auto follow = [this](InforViewAllObjec* form, void (PopupPurchasePayment::*convert)()) {
        if (form && !form->inputs.isEmpty() && form->inputs[0])
            whileAlive(form->inputs[0]->valueChanged, [this, convert](const QString&, bool) { (this->*convert)(); });
    };
    follow(inforViewAllBuyPayment, &PopupPurchasePayment::ConvertMoneyBuyPayment);
    follow(inforViewAllSellPayment, &PopupPurchasePayment::ConvertMoneySellPayment);
    if (sellButton)
        whileAlive(sellButton->clicked, [this] { SellXuToAgent(); });
}

QString PopupPurchasePayment::amountOf(InforViewAllObjec* form)
{
    return form && !form->inputs.isEmpty() && form->inputs[0] ? form->inputs[0]->text() : QString();
}

void PopupPurchasePayment::setLabel(InforViewAllObjec* form, int index, const QString& text)
{
    if (form && index < form->labels.size() && form->labels[index])
        form->labels[index]->setText(text);
}

void PopupPurchasePayment::OpenWindow()
{
    if (window && !window->isVisible())
        window->setVisible(true);
}

void PopupPurchasePayment::activated()
{
    if (animaContents)
        animaContents->Show();
    // The inputs are emptied without a notification, so the Convert methods are not relied on here
    // and the zero results are written by hand below.
    for (InforViewAllObjec* form : {inforViewAllBuyPayment.data(), inforViewAllSellPayment.data()})
        if (form && !form->inputs.isEmpty() && form->inputs[0])
            form->inputs[0]->setTextWithoutNotify({});
    setLabel(inforViewAllBuyPayment, 3, QStringLiteral("0 ") + PurchaseRules::moneyName());
    // The sell form's zero needs the agency's currency, so its label is left alone until an agency
    // has been filled in.
    if (infoAgentSell)
        setLabel(inforViewAllSellPayment, 3, QStringLiteral("0 ") + infoAgentSell->currency);
}

// An index that matches no form hides them all, since no position equals it.
void PopupPurchasePayment::OpenPopupPurchase(int index)
{
    for (qsizetype at = 0; at < windowPopupPurchase1.size(); ++at)
        if (windowPopupPurchase1[at])
            windowPopupPurchase1[at]->setVisible(at == index);
}

void PopupPurchasePayment::ConvertMoneyBuyPayment()
{
    if (!infoAgentBuy)
        return;
    // Text that is no number gives no result, and the label then keeps the last one shown.
    if (const std::optional<QString> result = PurchaseRules::buyResult(amountOf(inforViewAllBuyPayment), *infoAgentBuy))
        setLabel(inforViewAllBuyPayment, 3, *result);
}

void PopupPurchasePayment::ConvertMoneySellPayment()
{
    if (!infoAgentSell)
        return;
    if (const std::optional<QString> result = PurchaseRules::sellResult(amountOf(inforViewAllSellPayment), *infoAgentSell))
        setLabel(inforViewAllSellPayment, 3, *result);
}

void PopupPurchasePayment::BuyWinFromAgent(Button* bt)
{
    const QString typed = amountOf(inforViewAllBuyPayment);
    if (typed.isEmpty()) {
        tell(QString::fromUtf8(PurchaseRules::emptyBuy));
        return;
    }
    bool ok = false;
    const qint64 amount = AppUtils::FormartStringDeleteByComa(typed).toLongLong(&ok);
    if (!ok || !infoAgentBuy)
        return;
    // The money paid goes as the whole number typed: no unit is lost past a float's precision.
    WarpRequest::BuyWinFromAgent(infoAgentBuy->agent_id, amount, freshRequest());
    if (bt)
        start(AppUtils::DisableButtonFollowTime(bt, QColor::fromRgbF(0.5, 0.5, 0.5, 1), buyRest));
}

void PopupPurchasePayment::SellXuToAgent()
{
    if (!infoAgentSell)
        return;
    // With no player record the balance counts as 0, so 10.000 or more is refused as not covered.
    const PurchaseRules::SaleCheck check =
        PurchaseRules::sale(amountOf(inforViewAllSellPayment), ShellState::me ? ShellState::me->gold : 0);
    if (!check.fault.isEmpty())
        tell(check.fault);
    // Text that is no number has an empty fault but is marked silent, so this test, not the
    // message above, is what stops it.
    if (!check.sends())
        return;
    WarpRequest::SellXuToAgent(infoAgentSell->agent_id,
                               AppUtils::FormartStringDeleteByComa(amountOf(inforViewAllSellPayment)).toLongLong(),
                               freshRequest());
    if (sellButton)
        sellButton->setInteractable(false);
}

void PopupPurchasePayment::saleAnswered()
{
    if (sellButton)
        sellButton->setInteractable(true);
}

void PopupPurchasePayment::ActiveEventToggle(int index)
{
    if (index >= 0 && index < eventsToggle.size() && eventsToggle[index])
        eventsToggle[index]();
}
