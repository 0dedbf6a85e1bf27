#pragma once
#include "Component.h"
#include "InforViewAllObjec.h"
#include "ListViewItem.h"
#include "PopupPurchasePayment.h"
#include "UIAnimation.h"
#include "records/PaymentRecords.h"
#include "records/ReplyRecords.h"
#include "widgets/Toggle.h"
#include "widgets/ToggleGroup.h"

#include <QPointer>
#include <QQmlComponent>
#include <QQmlListProperty>
#include <memory>

/// The agency directory by country: the countries that have agencies as
/// toggles, the chosen country's agencies as rows with a sell and a buy
/// button, and the rates of every agency currency. A row's button fills and
/// opens the trade window on its form. It hears the directory's replies, the
/// sale's and the buy's while it is shown.
class PopupPaymentsNew : public Component {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(UIAnimation* animaContent MEMBER animaContent)
    /// A country toggle: an `InforViewAllObjec` with its name in label 0 and its toggle 0.
    Q_PROPERTY(QQmlComponent* itemAgentCountry MEMBER itemAgentCountry REQUIRED)
    Q_PROPERTY(QQuickItem* folderAgentCountry MEMBER folderAgentCountry REQUIRED)
    Q_PROPERTY(ToggleGroup* toggleGroup MEMBER toggleGroup REQUIRED)
    Q_PROPERTY(QQuickItem* loadingCountry MEMBER LoadingCountry)
    Q_PROPERTY(ListViewItem* listViewItemAgentCountry MEMBER listViewItemAgentCountry REQUIRED)
    /// The trade window's header toggles: 0 buy, 1 sell.
    Q_PROPERTY(QQmlListProperty<Toggle> groupTogglHeaderPurChase READ headerList)
    Q_PROPERTY(PopupPurchasePayment* popupPurchasePayment MEMBER popupPurchasePayment REQUIRED)

public:
    using Component::Component;
    using Countries = std::shared_ptr<ModelData<QList<InfoAgent>>>;

    void GetListCountryAgents();
    void GetListCountryAgentDetail(qint32 parent_id);
    void ShowDataListItem(const Countries& data, ListViewItem* listViewItem);
    void ConfigContentsPopupPurchase_BuyPayment(const InfoAgent* agency);
    void ConfigContentsPopupPurchase_SellPayment(const InfoAgent* agency);
    Q_INVOKABLE void MethodBuyXu(InforViewAllObjec* row);
    Q_INVOKABLE void MethodSellXu(InforViewAllObjec* row);

    void OnGetListAgentCountry(const Countries& data);
    void OnGetListAgentCountryDetail(const Countries& data);
    void OnGetListCurrency(const Countries& data);
    void OnSellXuToAgent(const std::shared_ptr<ModelData<qint32>>& data);
    void OnBuyWinFromAgentDone(const std::shared_ptr<ModelData<AmountData>>& data);

    QQmlListProperty<Toggle> headerList() { return {this, &groupTogglHeaderPurChase}; }

    QPointer<UIAnimation> animaContent;
    QPointer<QQmlComponent> itemAgentCountry;
    QPointer<QQuickItem> folderAgentCountry;
    QPointer<ToggleGroup> toggleGroup;
    QPointer<QQuickItem> LoadingCountry;
    QPointer<ListViewItem> listViewItemAgentCountry;
    QList<Toggle*> groupTogglHeaderPurChase;
    QPointer<PopupPurchasePayment> popupPurchasePayment;

    QList<QPointer<InforViewAllObjec>> listToggleCountry;
    Countries dataPurchase;

protected:
    void activated() override;

private:
    void clearCountries();
    /// What both forms show of the agency: its name, address, phone, the balance and the fee.
    static void fillForm(InforViewAllObjec* form, const InfoAgent& agency, float fee);
    void fillBuyForm(const InfoAgent& agency);
    void fillSellForm(const InfoAgent& agency);
    /// The agency a row was built from.
    const InfoAgent* agencyOf(InforViewAllObjec* row) const;

    /// The agencies of the last country reply, by row.
    QList<InfoAgent> m_rows;
};
