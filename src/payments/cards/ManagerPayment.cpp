/*
 * Runs the card page: it requests telcos, card values and history, builds rows from the replies
 * and sends a typed card. The telco reply fills up to two lists and then asks for the first
 * telco's values; switching a telco toggle asks again for its own. Values go to the rate list and
 * the amount dropdown. The telco chosen in the card list is kept in telco_id, which
 * SendCardToSever combines with the two inputs and the dropdown's amount.
 */
#include "ManagerPayment.h"

#include "AppUtils.h"
#include "CardLinkRules.h"
#include "PaymentParts.h"
#include "PaymentRecords.h"
#include "ReplyRecords.h"
#include "WarpClient.h"
#include "WarpRequest.h"
#include "ZODIR.h"
#include "widgets/Label.h"
#include "widgets/Toggle.h"

namespace {
using PaymentParts::tell;
using PaymentParts::setLabel;

Label* labelOf(InforViewAllObjec* row, int index)
{
    return row && index < row->labels.size() ? row->labels[index] : nullptr;
}
}  // namespace

void ManagerPayment::activated()
{
    // With no client at this moment no reply handler is attached, so the page shows nothing that
    // arrives.
    WarpClient* client = WarpClient::wc;
    if (!client)
        return;
    whileActive(client->OnCardPaymentDone, [this](const auto& reply, const auto&) { OnCardPaymentDone(reply); });
    whileActive(client->OnListCashinWinDone, [this](const auto& reply, const auto&) { OnListCashinWinDone(reply); });
    whileActive(client->OnSendCardToServerDone, [this](const auto& reply, const auto&) { OnSendCardToServerDone(reply); });
    whileActive(client->OnHistoryCashInCardPaymentDone,
                [this](const auto& reply, const auto&) { OnHistoryCashInCardPaymentDone(reply); });
}

// Rows left in the folders would make unbuilt() false, and the next telco reply would then skip
// building.
void ManagerPayment::deactivated()
{
    // The next telco list builds both lists anew.
    if (listViewItemMenuCard)
        listViewItemMenuCard->DeleteListItem();
    if (listViewItemMenuTyGia)
        listViewItemMenuTyGia->DeleteListItem();
}

void ManagerPayment::GetListCardPayment() { WarpRequest::ListCardPayment(); }

void ManagerPayment::ListCashInCardPayment(const QString& inputID) { WarpRequest::ListCashInCardPayment(inputID); }

void ManagerPayment::ListHistoryPayment() { WarpRequest::HistoryCashInPayment(); }

void ManagerPayment::Select_Telco_Id(const QString& id) { telco_id = id; }

bool ManagerPayment::unbuilt(const ListViewItem* list)
{
    // The folder keeps the builder's own staging item once it has built.
    return list && list->folderParent && list->folderParent->childItems().size() <= 1;
}

void ManagerPayment::OnCardPaymentDone(const TelcoReply& reply)
{
    if (!reply)
        return;
    if (!reply->success) {
        tell(reply->message);
        return;
    }
    // Only an active list that is still unbuilt gets rows, so a repeated telco reply does not add
    // the same telcos twice.
    if (listViewItemMenuCard && listViewItemMenuCard->isActive() && unbuilt(listViewItemMenuCard))
        CreateItemInListView(reply, listViewItemMenuCard, true);
    if (listViewItemMenuTyGia && listViewItemMenuTyGia->isActive() && unbuilt(listViewItemMenuTyGia))
        CreateItemInListView(reply, listViewItemMenuTyGia, false);
    // Asked for whether or not a list was built just now, so the values are refreshed on each
    // successful reply that holds a telco.
    if (!reply->data.isEmpty())
        WarpRequest::ListCashInCardPayment(reply->data.first().telco_id);
}

void ManagerPayment::CreateItemInListView(const TelcoReply& data, ListViewItem* listViewItem, bool isCard)
{
    if (!data || !listViewItem)
        return;
    if (!data->success) {
        tell(data->message);
        return;
    }
    const QList<ItemCardPayment> telcos = data->data;
    // The row callback holds its own copy of the telcos and a guarded pointer to the list, so it
    // does not depend on the reply staying alive and gives up if the list has gone.
    const QPointer<ListViewItem> list(listViewItem);
    list->CreateItem(
        int(telcos.size()),
        [this, list, telcos, isCard] {
            InforViewAllObjec* row = list ? list->GetInforViewAllObjectIndex() : nullptr;
            const int index = list ? list->arrayIndex() : 0;
            if (!row || index >= telcos.size())
                return;
            const QString id = telcos[index].telco_id;
            setLabel(row, 0, telcos[index].telco_name);
            // Slot 0 of str carries the telco id; a row that already has the slot gets it
            // overwritten, so the id does not end up behind an older one.
            if (row->str.isEmpty())
                row->str.append(id);
            else
                row->str[0] = id;
            Toggle* toggle = row->toggles.value(0);
            if (!toggle)
                return;
            toggle->setObjectName((isCard ? QStringLiteral("link_telco_") : QStringLiteral("rate_telco_")) + id);
            // Each change asks for the values, whichever way it went.
            whileAlive(toggle->valueChanged, [this, id, isCard](bool, bool) {
                // Only the card list chooses the telco a card is sent for; a toggle in the rate
                // list just fetches values.
                if (isCard)
                    telco_id = id;
                WarpRequest::ListCashInCardPayment(id);
            });
            // The first row is switched on after its handler is attached, so a change signalled by
            // this call is heard and, in the card list, sets telco_id.
            if (index == 0)
                toggle->setIsOn(true);
        },
        {});
}

void ManagerPayment::OnListCashinWinDone(const CardsReply& reply)
{
    if (!reply)
        return;
    const QList<CashinCardPayment> values = reply->data;
    if (listViewListCashIn) {
        const QPointer<ListViewItem> list(listViewListCashIn);
        // Rows are matched to values by position, and a position past the end is skipped.
        list->CreateItem(
            int(values.size()),
            [list, values] {
                InforViewAllObjec* row = list ? list->GetInforViewAllObjectIndex() : nullptr;
                const int index = list ? list->arrayIndex() : 0;
                if (!row || index >= values.size())
                    return;
                setLabel(row, 0, AppUtils::FormatStringByComma(values[index].amount));
                setLabel(row, 1, AppUtils::FormatStringByComma(values[index].win));
            },
            {});
    }
    if (dropdownListCard && dropdownListCard->isActive()) {
        // Cleared first, or the amounts of the telco shown before would stay in the choice. The
        // new ones go in as plain digits, without grouping.
        dropdownListCard->strListCard.clear();
        for (const CashinCardPayment& value : values)
            dropdownListCard->strListCard.append(QString::number(value.amount));
        dropdownListCard->AddListCard();
    }
}

void ManagerPayment::SendCardToSever(Button* bt)
{
    const QString serial = inputSeri ? inputSeri->text().trimmed() : QString();
    const QString pin = inputSpin ? inputSpin->text().trimmed() : QString();
    const QString amount = dropdownListCard ? dropdownListCard->amountIndex : QString();
    // A missing input reads as empty text and empty text is a fault, so past this check both
    // inputs exist and can be cleared without another test. The amount is also known to parse as a
    // positive number, which is why it is converted below without an ok flag.
    if (const QString fault = CardLinkRules::cardFault(telco_id, serial, pin, amount); !fault.isEmpty()) {
        tell(fault);
        return;
    }
    // A card goes once: it leaves the form as it is sent.
    inputSeri->setText({});
    inputSpin->setText({});
    WarpRequest::SendCardToSever(telco_id, serial, pin, amount.toLongLong());
    // The tapped button is disabled for sendRest, independently of when the server answers.
    if (bt)
        start(AppUtils::DisableButtonFollowTime(bt, QColor::fromRgbF(0.5, 0.5, 0.5, 1), sendRest));
}

// The server's message is told for success and failure alike; nothing on the form changes here.
void ManagerPayment::OnSendCardToServerDone(const SentReply& reply)
{
    if (reply)
        tell(reply->message);
}

void ManagerPayment::OnHistoryCashInCardPaymentDone(const CardsReply& reply)
{
    if (!reply || !listViewHistory)
        return;
    const QList<CashinCardPayment> cards = reply->data;
    const QPointer<ListViewItem> list(listViewHistory);
    list->CreateItem(
        int(cards.size()),
        [list, cards] {
            InforViewAllObjec* row = list ? list->GetInforViewAllObjectIndex() : nullptr;
            const int index = list ? list->arrayIndex() : 0;
            if (!row || index >= cards.size())
                return;
            const CashinCardPayment& card = cards[index];
            setLabel(row, 0, card.description);
            // The PIN is masked here whatever form it arrives in, so at most its last three
            // characters reach the label.
            setLabel(row, 1, CardLinkRules::maskedPin(card.card_pin));
            // ColorString wraps the amount in markup, so this label takes setMarkup where the
            // others take plain text.
            if (Label* win = labelOf(row, 2))
                win->setMarkup(AppUtils::ColorString(AppUtils::FormatStringByComma(card.win), winColour));
            setLabel(row, 3, card.card_serial);
            setLabel(row, 4, card.payment_date + QStringLiteral("      ") + card.payment_time);
        },
        {});
}
