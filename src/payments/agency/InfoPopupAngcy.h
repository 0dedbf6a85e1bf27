#pragma once
#include "Component.h"
#include "ItemAgentList.h"
#include "infoTabAgent.h"
#include "AgencyPopupRules.h"
#include "InforViewAllObjec.h"
#include "Routine.h"
#include "UIAnimation.h"
#include "records/PaymentRecords.h"
#include "records/ReplyRecords.h"
#include "widgets/Button.h"
#include "widgets/InputField.h"
#include "widgets/Label.h"

#include <QPointer>
#include <QQmlComponent>
#include <QQmlListProperty>
#include <functional>
#include <optional>

/// The agency window's trade side: the agency chosen from the list, its card
/// (nickname, name, phone and three contacts), the buy and sell tabs with
/// their steps, the gift to another player and the buy and sale histories.
/// It hears the agency's replies while it is shown.
class InfoPopupAngcy : public Component {
    Q_OBJECT
    QML_ELEMENT
    /// The card's six lines, in the order `showAgency` fills them.
    Q_PROPERTY(QQmlListProperty<Label> inforAgentBuyWin READ cardList)
    /// The buy side first, then the sell side.
    Q_PROPERTY(QQmlListProperty<infoTabAgent> tabs READ tabList)
    Q_PROPERTY(int agentId READ agentId NOTIFY agencyChanged)
    /// Whether a rate reply has come: the trade's forms take amounts from then on.
    Q_PROPERTY(bool ratesKnown READ ratesKnown NOTIFY ratesChanged)
    /// The sale's bank step: inputs 0 account number, 1 holder, 2 bank, 3 branch.
    Q_PROPERTY(InforViewAllObjec* infoBankSellWin MEMBER infoBankSellWin)
    Q_PROPERTY(InputField* inputOTPAgent MEMBER inputOTP_Agent)
    Q_PROPERTY(Label* notifiSellWin MEMBER notifi_SellWin)
    /// The gift: inputs 0 recipient id, 1 amount, 2 message; labels 0 result, 1 fee, 2 what arrives;
    /// objs 0 the form, 1 the result.
    Q_PROPERTY(InforViewAllObjec* infoDonatWin MEMBER infoDonatWin)
    Q_PROPERTY(QQmlComponent* itemViewCashIn MEMBER itemViewCashIn)
    Q_PROPERTY(QQuickItem* folderListViewCashIn MEMBER folderListViewCashIn)
    Q_PROPERTY(QQmlComponent* itemViewCashOut MEMBER itemViewCashOut)
    Q_PROPERTY(QQuickItem* folderListViewCashOut MEMBER folderListViewCashOut)
    Q_PROPERTY(QQmlListProperty<QQuickItem> loading READ loadingList)
    Q_PROPERTY(int moneyMin MEMBER moneyMin)
    /// Hidden when a tab finds no rates: the agency window.
    Q_PROPERTY(UIAnimation* popup MEMBER popup)

public:
    using Component::Component;

    static constexpr auto none = "Chưa có";
    /// How long the window's toasts stay, in seconds.
    static constexpr double toastSeconds = 2;
    /// The card's lines.
    enum Line { Nickname, Name, Phone, Page, FirstMessenger, SecondMessenger, Lines };

    /// The side the player chose last, 2 (buy) or 3 (sell), for the whole run.
    static inline int SelectUser = 2;

    /// The six lines of an agency's card.
    static std::array<QString, Lines> cardLines(const InfoAgent& agency);
    /// Fills the card and both sides' names and fee from the chosen row.
    void showAgency(ItemAgentList* row, const QString& feeText);

    QQmlListProperty<Label> cardList() { return {this, &inforAgentBuyWin}; }
    QQmlListProperty<infoTabAgent> tabList() { return {this, &tabs}; }
    int agentId() const { return agent_id; }
    bool ratesKnown() const { return amountData.has_value(); }

    QList<Label*> inforAgentBuyWin;
    QList<infoTabAgent*> tabs;
    QPointer<ItemAgentList> dataAgentDetail;
    qint32 agent_id = 0;


    // The trade's steps (InfoPopupAngcyTrade.cpp) and the gift and histories (InfoPopupAngcyGiving.cpp)
    enum Side { BuySide = 0, SellSide = 1 };
    /// A side's steps: the form, then the buy's done step or the sale's code step, then the sale's bank step.
    enum Step { FormStep = 0, DoneStep = 1, CodeStep = 1, BankStep = 2 };
    enum GiftField { giftRecipient = 0, giftAmount = 1, giftMessage = 2 };
    enum GiftLabel { giftResultLabel = 0, giftFeeLabel = 1, giftArrivesLabel = 2 };

    /// Takes the buy and sell sides in order and follows their amounts, for a window whose sides
    /// stand in pages of their own: the list bound in place fails where its QML is compiled ahead of time.
    Q_INVOKABLE void takeTabs(const QList<QObject*>& sides);
    Q_INVOKABLE void BuyWinFromAgent();
    Q_INVOKABLE void ApplayBuyWin();
    Q_INVOKABLE void SellWinFromAgent();
    Q_INVOKABLE void SubmitSellToBank();
    Q_INVOKABLE void SubmitOTPSellWin();
    Q_INVOKABLE void CancelSellWin();
    Q_INVOKABLE void ShowGivingDonat();
    Q_INVOKABLE void FillDataDonat(const QString& amount);
    Q_INVOKABLE void SubmitGivingWinToUser(Button* button);
    Q_INVOKABLE void ApplyNoti_GivingToUser();
    Q_INVOKABLE void GetAgentDetail();
    Q_INVOKABLE void OpenPopup(QQuickItem* window);
    Q_INVOKABLE void Close(QQuickItem* window);
    Q_INVOKABLE void FillDataInTab(int number);

    void OnBuyWinFromAgentDone(const std::shared_ptr<ModelData<AmountData>>& data);
    void OnSellWinFromAgentDone(const std::shared_ptr<ModelData<::SellWinFromAgent>>& data);
    void OnConvertCashInWinDone(const std::shared_ptr<ModelData<AmountData>>& data);
    void OnConvertCashOutWinDone(const std::shared_ptr<ModelData<AmountData>>& data);
    void OnGetListCashInAgentDone(const std::shared_ptr<HistoryCashInAgent>& data);
    void OnGetListCashOutAgentDone(const std::shared_ptr<HistoryCashInAgent>& data);
    void OnOTPSellWinFromAgentDone(const std::shared_ptr<ModelData<AmountData>>& data);
    void OnGetAgentDetailDone(const std::shared_ptr<ModelData<InfoAgent>>& data);
    void OnGivingWinToUserDone(const std::shared_ptr<ModelData<AmountData>>& data);

    /// Builds history rows from `templ` under `parent`, one a frame, then runs `end`.
    Routine ICreateItemViewCashIn(QList<InfoHistoryCashInAgent> rows, QPointer<QQmlComponent> templ,
                                  QPointer<QQuickItem> parent, qsizetype count, std::function<void()> end);
    Routine ICreateItemViewCashOut(QList<InfoHistoryCashInAgent> rows, QPointer<QQmlComponent> templ,
                                   QPointer<QQuickItem> parent, qsizetype count, std::function<void()> end);

    QQmlListProperty<QQuickItem> loadingList() { return {this, &loading}; }

    QPointer<InforViewAllObjec> infoBankSellWin, infoDonatWin;
    QPointer<InputField> inputOTP_Agent;
    QPointer<Label> notifi_SellWin;
    QPointer<QQmlComponent> itemViewCashIn, itemViewCashOut;
    QPointer<QQuickItem> folderListViewCashIn, folderListViewCashOut;
    QList<QQuickItem*> loading;
    QPointer<UIAnimation> popup;
    int moneyMin = AgencyPopupRules::moneyMin;
    /// The last rate reply's; only whether one came counts.
    std::optional<AmountData> amountData;
    /// The sale waiting for its code.
    QString trans_id;
    QList<QPointer<QQuickItem>> listItemViewCashIn, listItemViewCashOut;

protected:
    void created() override;
    void activated() override;

private:
    void followAmounts();
    /// The fund's giving fee, none until its reply.
    static std::optional<double> fee();
    void showStep(int side, int step);
    QString amountTyped(int side) const;
    QStringList bankFields() const;
    void sendSale();
    Routine lookUpRecipient(QString id, qint64 amount, QString message, QPointer<Button> button);
    void showHistory(const std::shared_ptr<HistoryCashInAgent>& data, bool buys);
    bool makeRow(QQmlComponent& templ, QQuickItem* parent, const QStringList& texts, QList<QPointer<QQuickItem>>& rows);

    RoutineHandle m_giving;

signals:
    void agencyChanged();
    void ratesChanged();
};
