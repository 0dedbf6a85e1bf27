#pragma once
#include "Component.h"
#include "DropdownListCard.h"
#include "widgets/Button.h"
#include "widgets/InputField.h"
#include "widgets/Label.h"

#include <QPointer>
#include <QStringList>
#include <memory>

template <typename T>
struct DataCardPayment;
struct CashinCardPayment;
struct DataAccuracyPhone;
struct ItemCardPayment;
struct Message;

/// The cash-out page: Xu exchanged for a telco card. The server says whether
/// the player may (he needs a phone on his account), which telcos and card
/// values are on offer and what each costs; the player asks for a code sent
/// to his phone, types it and confirms. The card then waits in his mail, and
/// the page shows it on the prize card. The code leaves its field once sent
/// and is never logged.
class ManagerWithDrawPayment : public Component {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(Label* txt_usr MEMBER txt_usr)
    Q_PROPERTY(Label* txt_Amount MEMBER txt_Amount)
    Q_PROPERTY(Label* txt_AmountResult MEMBER txt_AmountResult)
    Q_PROPERTY(InputField* inputOTP MEMBER inputOTP)
    Q_PROPERTY(DropdownListCard* dropdownListNetwork MEMBER dropdownListNetwork)
    Q_PROPERTY(DropdownListCard* dropdownListValueAmount MEMBER dropdownListValueAmount)
    Q_PROPERTY(QQuickItem* canvasGroupCashOut MEMBER canvasGroupCashOut)

public:
    using Component::Component;
    using CodeReply = std::shared_ptr<DataCardPayment<qint32>>;
    using TelcoReply = std::shared_ptr<DataCardPayment<QList<ItemCardPayment>>>;
    using ValuesReply = std::shared_ptr<DataCardPayment<QList<CashinCardPayment>>>;
    using OtpReply = std::shared_ptr<DataCardPayment<DataAccuracyPhone>>;

    /// How long the code and confirm buttons rest after a tap.
    static constexpr Seconds buttonRest{3};
    /// The form's alpha while the player may not cash out.
    static constexpr double dimmed = 0.25;

    Q_INVOKABLE void ListCardCashOutPayment();
    Q_INVOKABLE void VerifyUser();
    Q_INVOKABLE void LoadInforUserData();
    Q_INVOKABLE void GetOTPCashOut(Button* button);
    Q_INVOKABLE void Submit(Button* btSubmit);
    Q_INVOKABLE void FillData(int index);

    void OnVerifyCashOutWinDone(const CodeReply& reply);
    void OnListCardPaymentCashOutDone(const TelcoReply& reply);
    void OnListCashOutWinDone(const ValuesReply& reply);
    void OnGetOTPCashOutWinDone(const OtpReply& reply);
    void OnSubmitCashOutDone(const CodeReply& reply);

    QPointer<Label> txt_usr, txt_Amount, txt_AmountResult;
    QPointer<InputField> inputOTP;
    QPointer<DropdownListCard> dropdownListNetwork, dropdownListValueAmount;
    QPointer<QQuickItem> canvasGroupCashOut;
    QStringList lsTelco_id;
    QStringList lsAmountResult;
    /// The last code request's transaction.
    QString trans_id;

protected:
    void activated() override;
    void deactivated() override;

private:
    void showBalance();
    void showPrizeCard(const QList<Message>& mail);
    int selected(const DropdownListCard* list) const;

    /// A confirmation is out: another tap sends nothing until its answer.
    bool m_confirming = false;
    /// A card was cashed out and its mail is awaited.
    bool m_awaitingCard = false;
};
