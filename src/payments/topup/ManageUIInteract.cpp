/*
 * Runs the card top-up page: it fetches the telcos with their prices, fills the amount list and
 * keeps the choice in cardType and valueCard. The list is fetched on activation and kept once it
 * has come, and switching telco refills the amounts from that copy. A pick in the drop-down comes
 * back through DropdownItemSelected().
 */
#include "ManageUIInteract.h"

#include "GameBase.h"
#include "HandleMomo.h"
#include "HttpRequestHelper.h"
#include "WarpClient.h"
#include "WebApi.h"
#include "ZODIR.h"

namespace {
const QString viettelName = QStringLiteral("Viettel");

// Returns a pointer into the list it is given, valid as long as that list lives unchanged, or null
// when no name matches exactly.
const CardType* entryNamed(const DataCard& list, const QString& name)
{
    for (const CardType& entry : list.card_types)
        if (entry.name == name)
            return &entry;
    return nullptr;
}
}  // namespace

void ManageUIInteract::created()
{
    if (WarpClient* client = WarpClient::wc) {
        whileAlive(client->OnUpdatedMoneyDone, [this](const auto& data) { Wc_OnUpdatedMoneyDone(data); });
        whileAlive(client->OnGeneralMessageNotificationDone,
                   [this](const auto& data) { Wc_OnGeneralMessageNotificationDone(data); });
    }
    if (dropdownValueCard)
        whileAlive(dropdownValueCard->changed, [this](int) { DropdownItemSelected(dropdownValueCard); });
    whileAlive(napButton->clicked, [this] { napButtonClicked(); });
    if (agencyButton)
        whileAlive(agencyButton->clicked, [] { ZODIR::ShowPurchasePopup(); });
}

void ManageUIInteract::started()
{
    setUpTabBar();
}

// The agency button needs a client, a true statusHideBtUIAgent and underRev off. It is worked out
// again at each activation.
void ManageUIInteract::activated()
{
    // A list that failed to come is asked for again at the next showing.
    askCardList();
    // Review mode's tab strip has no room for it, and shows no agency.
    if (agencyButton)
        agencyButton->setVisible(WarpClient::wc && WarpClient::wc->statusHideBtUIAgent && !GameBase::underRev);
}

void ManageUIInteract::askCardList()
{
    // Stops a second request while one is under way, and further ones once a list is held.
    if (listTelcoCard || m_askingList)
        return;
    m_askingList = true;
    start(fetchCardList());
}

Routine ManageUIInteract::fetchCardList()
{
    const HttpRequestHelper<MessageRequest<DataCard>> helper;
    bool failed = false;
    Routine request = WebApi::paymentCardList().send(helper, [&failed] { failed = true; }, {});
    co_await request;
    // Released before the reply is judged, so a failed or empty reply still lets the next
    // activation ask again.
    m_askingList = false;
    const auto reply = failed ? std::nullopt : helper.getValue();
    // An empty list is not stored. That is what allows first() to be called on listTelcoCard here
    // and in updateSelectedBranding().
    if (!reply || reply->data.card_types.isEmpty())
        co_return;
    listTelcoCard = reply->data;
    // Looked up in the stored member rather than in the local reply.
    const CardType* viettelEntry = entryNamed(*listTelcoCard, viettelName);
    if (viettelEntry)
        cardType = viettelEntry->type;
    fillAmounts(viettelEntry ? *viettelEntry : listTelcoCard->card_types.first());
    renderImage(*listTelcoCard);
}

void ManageUIInteract::fillAmounts(const CardType& entry)
{
    // A new list chooses nothing: the amount of the list before is no amount of this one.
    valueCard.clear();
    if (!dropdownValueCard)
        return;
    dropdownValueCard->clearOptions();
    // The placeholder takes index 0 and moves the prices up by one: with prices {"10000",
    // "20000"}, index 2 is "20000".
    dropdownValueCard->addOptions(QStringList{QString::fromUtf8(placeholder)} + entry.prices);
    // Set without raising `changed`, so filling the list is not taken for a pick by the player.
    dropdownValueCard->setValueWithoutNotify(0);
    dropdownValueCard->refreshShownValue();
}

void ManageUIInteract::setUpTabBar()
{
    // With displayHaHaHaHa set, or without a header, the tabs stay as they are. Otherwise the
    // header is hidden and the page is put on the IAP tab.
    if (!headerView || GameBase::displayHaHaHaHa)
        return;
    headerView->setVisible(false);
    if (IAPToggle)
        IAPToggle->setIsOn(true);
    if (TelcoToggle)
        TelcoToggle->setIsOn(false);
}

// The order is Viettel, Mobifone, Vinaphone, the same as the button array in
// updateSelectedBranding(); both must change together. "Mobifone" gives viettel, mobi_selected,
// vina. An unknown name gives nothing, and the buttons keep their pictures.
std::optional<std::array<QString, 3>> ManageUIInteract::telcoPictures(const QString& telco)
{
    const auto plain = [](const char* name) { return QStringLiteral("Payment/") + QLatin1String(name); };
    if (telco == QLatin1String("Viettel"))
        return std::array{plain("viettel_selected"), plain("mobi"), plain("vina")};
    if (telco == QLatin1String("Mobifone"))
        return std::array{plain("viettel"), plain("mobi_selected"), plain("vina")};
    if (telco == QLatin1String("Vinaphone"))
        return std::array{plain("viettel"), plain("mobi"), plain("vina_selected")};
    return std::nullopt;
}

QUrl ManageUIInteract::builtInPicture(const QString& name)
{
    // The payments' own pictures, composed by the build under the names the scenes use.
    return QUrl(QStringLiteral("qrc:/qt/qml/Halvex/Payments/%1.svg").arg(name));
}

void ManageUIInteract::updateSelectedBranding(const QString& telcoSelected)
{
    if (!selectedTelcoBrand)
        return;
    selectedTelcoBrand->setText(telcoSelected);
    if (const auto pictures = telcoPictures(telcoSelected)) {
        const std::array<QPointer<Picture>, 3> buttons{viettel, mobi, vina};
        for (size_t i = 0; i < buttons.size(); ++i)
            if (buttons[i])
                buttons[i]->setSource(builtInPicture((*pictures)[i]));
    }
    // Before the list has arrived, only the brand text and pictures can change.
    if (!listTelcoCard)
        return;
    const CardType* entry = entryNamed(*listTelcoCard, telcoSelected);
    if (entry)
        cardType = entry->type;
    fillAmounts(entry ? *entry : listTelcoCard->card_types.first());
}

void ManageUIInteract::DropdownItemSelected(DropdownList* list)
{
    if (!list)
        return;
    const int index = list->value();
    const QStringList entries = list->options();
    if (index < 0 || index >= entries.size())
        return;
    // The placeholder counts as no choice and is stored as an empty valueCard.
    valueCard = entries[index] == QString::fromUtf8(placeholder) ? QString() : entries[index];
}

void ManageUIInteract::showDropdownOptions()
{
    if (dropdownValueCard)
        dropdownValueCard->refreshShownValue();
}

void ManageUIInteract::renderImage(const DataCard& data)
{
    if (data.base64_image.isEmpty())
        return;
    if (handleMomo)
        handleMomo->renderHostImage(data.base64_image);
    // The voucher picture is made visible only when show() reports success.
    if (imgVoucherExchange && imgVoucherExchange->show(data.base64_image))
        imgVoucherExchange->setVisible(true);
}

void ManageUIInteract::showTelcoTab()
{
    if (TelcoToggle)
        TelcoToggle->setIsOn(true);
}

void ManageUIInteract::showExchangeVoucherTab()
{
    if (ExchangeChipGetVoucher)
        ExchangeChipGetVoucher->setIsOn(true);
}

// The countdown is stopped and timeOut zeroed even when there is no loading item to hide.
void ManageUIInteract::hideLoading()
{
    m_countdown.stop();
    timeOut = 0;
    if (loading)
        loading->setVisible(false);
}
