#include "ManagerListView.h"

#include "AppUtils.h"
#include "ManagerJackpotSuperBig.h"
#include "UIManager.h"
#include "WarpClient.h"
#include "WarpRequest.h"
#include "ZODIR.h"

#include <QLoggingCategory>

namespace {
Q_LOGGING_CATEGORY(lcAgencyList, "halvex.agency")

QString none() { return QString::fromUtf8(InfoPopupAngcy::none); }
}  // namespace

void ManagerListView::activated()
{
    if (WarpClient* client = WarpClient::wc)
        whileActive(client->OnGetListAgentDone,
                    [this](const auto& list, const auto& action) { OnGetListAgentDone(list, action); });
}

void ManagerListView::OnGetListAgentDone(const std::shared_ptr<ListAgent>& list, const std::function<void()>&)
{
    if (!list)
        return;
    if (!list->success) {
        ZODIR::ShowMessage({.TitleText = QStringLiteral("Thông Báo"), .ContentText = list->message});
        return;
    }
    if (loading)
        loading->setVisible(false);
    clearRows();
    m_building = start(ICreateListView(list->data));
}

void ManagerListView::clearRows()
{
    m_building.stop();
    if (itemView)
        itemView->ClearList();
    listItem.clear();
    emit rowsChanged();
}

Routine ManagerListView::ICreateListView(QList<InfoAgent> data, std::function<void()> end)
{
    numberArray = 0;
    while (numberArray < data.size()) {
        CreateItem(data);
        numberArray = std::min<int>(numberArray + 1, int(data.size()));
        if (numberArray >= maxItem)
            break;
        co_await nextFrame();
    }
    if (end)
        end();
}

std::pair<QString, QString> ManagerListView::messengers(const InfoAgent& agency)
{
    const auto at = [&](qsizetype i) {
        const QString link = i < agency.contact_links.size() ? agency.contact_links[i].contact_link : QString();
        return link.trimmed().isEmpty() ? none() : link;
    };
    return {at(1), at(2)};
}

void ManagerListView::CreateItem(const QList<InfoAgent>& data)
{
    if (numberArray < 0 || numberArray >= data.size() || !itemView)
        return;
    auto* row = UIListView::GetUIView<ItemAgentList>(itemView->GetDetailView());
    if (!row) {
        qCWarning(lcAgencyList) << "the agency row template makes no row";
        return;
    }
    const InfoAgent& agency = data[numberArray];
    row->agent = agency;
    row->name->setText(agency.name);
    row->nickName->setText(agency.nick_name);
    row->NumberPhone->setText(agency.phone);
    row->addRess->setText(agency.location);
    row->status->setText(QString::fromUtf8(agency.online ? online : offline));
    std::tie(row->zalo, row->skype) = messengers(agency);
    row->user_cashin_rate = agency.user_cashin_rate;
    row->user_cashout_rate = agency.user_cashout_rate;
    row->agent_id = agency.agent_id;
    setUpButton(row->btBuyWin, agency.can_buy, buyTab, row);
    setUpButton(row->btSellWin, agency.can_sell, sellTab, row);
    if (!agency.contact_links.isEmpty()) {
        row->linkFB = agency.contact_links.first().contact_link;
        const QString page = row->linkFB;
        row->facebook->clicked.subscribe(row->life(), [page] { UIManager::OpenURL(page); });
    }
    row->markFilled();
    listItem.append(row);
    emit rowsChanged();
}

void ManagerListView::setUpButton(Button* button, bool enabled, int index, ItemAgentList* row)
{
    button->setInteractable(enabled);
    if (button->picture())
        button->picture()->setColor(enabled ? QColor(Qt::white) : colorDisable);
    QPointer<ItemAgentList> target(row);
    button->clicked.subscribe(row->life(), [self = QPointer(this), index, target] {
        if (self)
            self->AddMethodButton(index, target);
    });
}

QString ManagerListView::feeText(float givingFee)
{
    if (givingFee <= 0)
        return {};
    return QString::number(double(givingFee) * 100, 'g', 4) + QLatin1Char('%');
}

void ManagerListView::AddMethodButton(int index, ItemAgentList* infoAgent)
{
    if (!infoAgent || !popupAgency)
        return;
    if (tabBar) {
        tabBar->index = index;
        tabBar->TabSelect();
    }
    if (animaMoveListPoint)
        animaMoveListPoint->Run(index);
    popupAgency->showAgency(infoAgent, feeText(ManagerJackpotSuperBig::givingGoldFee));
    InfoPopupAngcy::SelectUser = index;
    m_asking = start(ICallAgent(rateDelay, index));
}

Routine ManagerListView::ICallAgent(double time, int index)
{
    co_await wait(Seconds(time));
    if (index == buyTab)
        WarpRequest::ConvertCashInWin();
    else
        WarpRequest::ConvertCashOutWin();
}
