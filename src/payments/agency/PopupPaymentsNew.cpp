#include "PopupPaymentsNew.h"

#include "AppUtils.h"
#include "Engine.h"
#include "PaymentParts.h"
#include "PurchaseRules.h"
#include "ShellState.h"
#include "WarpClient.h"
#include "WarpRequest.h"
#include "ZODIR.h"

namespace {
using PaymentParts::tell;
using PaymentParts::setLabel;

QString balance() { return AppUtils::FormatStringByComma(ShellState::me ? ShellState::me->gold : 0); }
}  // namespace

void PopupPaymentsNew::activated()
{
    if (animaContent)
        animaContent->Show();
    clearCountries();
    GetListCountryAgents();
    WarpRequest::GetListCurrency();
    WarpClient* client = WarpClient::wc;
    if (!client)
        return;
    whileActive(client->OnGetListAgentCountry, [this](const Countries& data, const auto&) { OnGetListAgentCountry(data); });
    whileActive(client->OnGetListAgentCountryDetail,
                [this](const Countries& data, const auto&) { OnGetListAgentCountryDetail(data); });
    whileActive(client->OnGetListCurrency, [this](const Countries& data, const auto&) { OnGetListCurrency(data); });
    whileActive(client->OnSellXuToAgent, [this](const auto& data, const auto&) { OnSellXuToAgent(data); });
    whileActive(client->OnBuyWinFromAgentDone, [this](const auto& data, const auto&) { OnBuyWinFromAgentDone(data); });
}

void PopupPaymentsNew::GetListCountryAgents() { WarpRequest::GetListCountryAgents(); }

void PopupPaymentsNew::GetListCountryAgentDetail(qint32 parent_id) { WarpRequest::GetDetailListAgentCountry(parent_id); }

void PopupPaymentsNew::clearCountries()
{
    for (const QPointer<InforViewAllObjec>& toggle : std::as_const(listToggleCountry))
        if (toggle)
            toggle->Delete();
    listToggleCountry.clear();
}

void PopupPaymentsNew::OnGetListAgentCountry(const Countries& data)
{
    if (!data)
        return;
    clearCountries();
    if (LoadingCountry)
        LoadingCountry->setVisible(true);
    for (const InfoAgent& country : data->data) {
        QQuickItem* made = itemAgentCountry && folderAgentCountry ? engine().instantiate(*itemAgentCountry, folderAgentCountry)
                                                                  : nullptr;
        auto* holder = qobject_cast<InforViewAllObjec*>(made);
        if (!holder || holder->toggles.isEmpty() || !holder->toggles[0]) {
            if (made)
                engine().destroy(made);
            continue;
        }
        holder->setObjectName(QStringLiteral("country_%1").arg(country.agent_id));
        holder->index = {country.agent_id};
        setLabel(holder, 0, country.name);
        Toggle* toggle = holder->toggles[0];
        toggle->setGroup(toggleGroup);
        // On or off, a change asks for that country's agencies: the last reply is what the rows show.
        const qint32 parentId = country.agent_id;
        whileAlive(toggle->valueChanged, [this, parentId](bool, bool) { GetListCountryAgentDetail(parentId); });
        listToggleCountry << holder;
    }
    if (!listToggleCountry.isEmpty())
        listToggleCountry.front()->toggles[0]->setIsOn(true);
    if (LoadingCountry)
        LoadingCountry->setVisible(false);
}

void PopupPaymentsNew::OnGetListAgentCountryDetail(const Countries& data)
{
    if (data)
        ShowDataListItem(data, listViewItemAgentCountry);
}

void PopupPaymentsNew::ShowDataListItem(const Countries& data, ListViewItem* listViewItem)
{
    if (!listViewItem)
        return;
    listViewItem->DeleteListItem();
    m_rows = data->data;
    listViewItem->CreateItem(
        static_cast<int>(m_rows.size()),
        [this, listViewItem] {
            const int index = listViewItem->arrayIndex();
            InforViewAllObjec* row = listViewItem->GetInforViewAllObjectIndex();
            if (!row || index >= m_rows.size())
                return;
            const InfoAgent& agency = m_rows[index];
            // The row's own item carries the name: its holder draws nothing.
            if (QQuickItem* item = row->parentItem())
                item->setObjectName(QStringLiteral("agency_row_%1").arg(index));
            row->index = {index};
            setLabel(row, 0, QString::number(index));
            setLabel(row, 1, agency.nick_name);
            setLabel(row, 2, agency.phone);
            setLabel(row, 3, agency.location);
            setLabel(row, 4, agency.online ? QStringLiteral("Online") : QStringLiteral("Offline"));
            const QPointer<InforViewAllObjec> held = row;
            if (row->Buttons.size() > 1 && row->Buttons[0] && row->Buttons[1]) {
                // Through the header's toggles too, so that the window's header names the form shown.
                whileAlive(row->Buttons[0]->clicked, [this, held] { MethodSellXu(held); });
                whileAlive(row->Buttons[1]->clicked, [this, held] { MethodBuyXu(held); });
            }
        },
        {});
}

const InfoAgent* PopupPaymentsNew::agencyOf(InforViewAllObjec* row) const
{
    if (!row || row->index.isEmpty() || row->index[0] < 0 || row->index[0] >= m_rows.size())
        return nullptr;
    return &m_rows[row->index[0]];
}

void PopupPaymentsNew::OnGetListCurrency(const Countries& data)
{
    if (!data || !popupPurchasePayment)
        return;
    dataPurchase = data;
    const PurchaseRules::RateLines lines = PurchaseRules::rateLines(data->data);
    setLabel(popupPurchasePayment->inforViewAllBuyPayment, 6, lines.buy);
    setLabel(popupPurchasePayment->inforViewAllSellPayment, 6, lines.sell);
}

void PopupPaymentsNew::fillForm(InforViewAllObjec* form, const InfoAgent& agency, float fee)
{
    setLabel(form, 0, agency.nick_name);
    setLabel(form, 1, agency.location);
    setLabel(form, 2, agency.phone);
    setLabel(form, 4, balance());
    setLabel(form, 5, PurchaseRules::feeLine(fee));
}

void PopupPaymentsNew::fillBuyForm(const InfoAgent& agency)
{
    fillForm(popupPurchasePayment->inforViewAllBuyPayment, agency, agency.user_cashin_fee);
    setLabel(popupPurchasePayment->inforViewAllBuyPayment, 7, agency.currency);
    popupPurchasePayment->infoAgentBuy = agency;
}

void PopupPaymentsNew::fillSellForm(const InfoAgent& agency)
{
    InforViewAllObjec* form = popupPurchasePayment->inforViewAllSellPayment;
    fillForm(form, agency, agency.user_cashout_fee);
    setLabel(form, 7, PurchaseRules::moneyName());
    setLabel(form, 8, PurchaseRules::saleRules(agency.user_cashout_fee));
    setLabel(form, 9, PurchaseRules::receivedLabel(agency.currency));
    popupPurchasePayment->infoAgentSell = agency;
}

void PopupPaymentsNew::ConfigContentsPopupPurchase_BuyPayment(const InfoAgent* agency)
{
    if (!agency || !popupPurchasePayment)
        return;
    const InfoAgent chosen = *agency;
    popupPurchasePayment->OpenWindow();
    popupPurchasePayment->OpenPopupPurchase(PopupPurchasePayment::BuyForm);
    fillBuyForm(chosen);
}

void PopupPaymentsNew::ConfigContentsPopupPurchase_SellPayment(const InfoAgent* agency)
{
    if (!agency || !popupPurchasePayment)
        return;
    const InfoAgent chosen = *agency;
    popupPurchasePayment->OpenWindow();
    popupPurchasePayment->OpenPopupPurchase(PopupPurchasePayment::SellForm);
    fillSellForm(chosen);
    // The window resets as it opens: its sale result names this agency's currency.
    popupPurchasePayment->ConvertMoneySellPayment();
}

void PopupPaymentsNew::MethodBuyXu(InforViewAllObjec* row)
{
    ConfigContentsPopupPurchase_BuyPayment(agencyOf(row));
    if (!groupTogglHeaderPurChase.isEmpty() && groupTogglHeaderPurChase[0])
        groupTogglHeaderPurChase[0]->setIsOn(true);
}

void PopupPaymentsNew::MethodSellXu(InforViewAllObjec* row)
{
    ConfigContentsPopupPurchase_SellPayment(agencyOf(row));
    if (groupTogglHeaderPurChase.size() > 1 && groupTogglHeaderPurChase[1])
        groupTogglHeaderPurChase[1]->setIsOn(true);
}

void PopupPaymentsNew::OnSellXuToAgent(const std::shared_ptr<ModelData<qint32>>& data)
{
    if (!data)
        return;
    if (popupPurchasePayment)
        popupPurchasePayment->saleAnswered();
    tell(data->message, QStringLiteral("Đồng ý"));
}

void PopupPaymentsNew::OnBuyWinFromAgentDone(const std::shared_ptr<ModelData<AmountData>>& data)
{
    if (data)
        tell(data->message);
}
