#pragma once
#include "Component.h"
#include "DropdownListCard.h"
#include "lists/ListViewItem.h"
#include "widgets/Button.h"
#include "widgets/InputField.h"

#include <QColor>
#include <QPointer>
#include <memory>

template <typename T>
struct DataCardPayment;
struct CashinCardPayment;
struct ItemCardPayment;

/// The telco-card page that goes over the game connection: the telcos the
/// portal takes, each one's card values with the Xu they bring, a card sent
/// with its serial and PIN, and the player's cards so far. Serial and PIN
/// leave the form once sent and are never logged; the history shows a PIN
/// masked but for its last three characters.
class ManagerPayment : public Component {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(ListViewItem* listViewItemMenuCard MEMBER listViewItemMenuCard)
    Q_PROPERTY(ListViewItem* listViewItemMenuTyGia MEMBER listViewItemMenuTyGia)
    Q_PROPERTY(ListViewItem* listViewListCashIn MEMBER listViewListCashIn)
    Q_PROPERTY(ListViewItem* listViewHistory MEMBER listViewHistory)
    Q_PROPERTY(DropdownListCard* dropdownListCard MEMBER dropdownListCard)
    Q_PROPERTY(InputField* inputSeri MEMBER inputSeri)
    Q_PROPERTY(InputField* inputSpin MEMBER inputSpin)

public:
    using Component::Component;
    using TelcoReply = std::shared_ptr<DataCardPayment<QList<ItemCardPayment>>>;
    using CardsReply = std::shared_ptr<DataCardPayment<QList<CashinCardPayment>>>;
    using SentReply = std::shared_ptr<DataCardPayment<qint32>>;

    /// How long the send button rests after a card went.
    static constexpr Seconds sendRest{2};
    /// The Xu of a history row.
    static inline const QColor winColour = QColor(0xFF, 0xEB, 0x04, 0xFF);

    Q_INVOKABLE void GetListCardPayment();
    Q_INVOKABLE void ListCashInCardPayment(const QString& inputID);
    Q_INVOKABLE void ListHistoryPayment();
    Q_INVOKABLE void Select_Telco_Id(const QString& id);
    Q_INVOKABLE void SendCardToSever(Button* bt);

    void OnCardPaymentDone(const TelcoReply& reply);
    void OnListCashinWinDone(const CardsReply& reply);
    void OnSendCardToServerDone(const SentReply& reply);
    void OnHistoryCashInCardPaymentDone(const CardsReply& reply);
    /// Builds one telco list, its first row switched on.
    void CreateItemInListView(const TelcoReply& data, ListViewItem* listViewItem, bool isCard);

    QPointer<ListViewItem> listViewItemMenuCard, listViewItemMenuTyGia, listViewListCashIn, listViewHistory;
    QPointer<DropdownListCard> dropdownListCard;
    QPointer<InputField> inputSeri, inputSpin;
    /// The telco chosen in the card form.
    QString telco_id;

protected:
    void activated() override;
    void deactivated() override;

private:
    static bool unbuilt(const ListViewItem* list);
};
