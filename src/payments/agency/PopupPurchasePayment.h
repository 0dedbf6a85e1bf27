#pragma once
#include "Component.h"
#include "InforViewAllObjec.h"
#include "UIAnimation.h"
#include "records/PaymentRecords.h"
#include "widgets/Button.h"

#include <QPointer>
#include <QQmlListProperty>
#include <functional>
#include <optional>

/// The directory's trade window: a form to buy Xu from an agency (the player
/// types the agency's money he pays and sees the Xu it gives) and a form to
/// sell Xu to it (he types the Xu and sees the agency's money). Each form
/// keeps the agency it was last filled with. A sale is checked here against
/// its minimum and what it must leave; its button stays locked until the
/// server's answer, so one tap sells once.
class PopupPurchasePayment : public Component {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(UIAnimation* animaContents MEMBER animaContents)
    /// What OpenWindow shows: the panel the forms sit in.
    Q_PROPERTY(QQuickItem* window MEMBER window REQUIRED)
    /// The two forms: the sale first, then the buy.
    Q_PROPERTY(QQmlListProperty<QQuickItem> windowPopupPurchase1 READ windowList)
    Q_PROPERTY(InforViewAllObjec* inforViewAllBuyPayment MEMBER inforViewAllBuyPayment REQUIRED)
    Q_PROPERTY(InforViewAllObjec* inforViewAllSellPayment MEMBER inforViewAllSellPayment REQUIRED)
    Q_PROPERTY(Button* sellButton MEMBER sellButton)

public:
    using Component::Component;

    enum Form { SellForm = 0, BuyForm = 1 };
    /// The buy button rests this long after a tap.
    static constexpr Seconds buyRest{0.5};

    /// Shows the window when it is not shown; showing it empties both forms.
    void OpenWindow();
    /// Shows form `index` and hides the other.
    Q_INVOKABLE void OpenPopupPurchase(int index);
    Q_INVOKABLE void ConvertMoneyBuyPayment();
    Q_INVOKABLE void ConvertMoneySellPayment();
    Q_INVOKABLE void BuyWinFromAgent(Button* bt);
    Q_INVOKABLE void SellXuToAgent();
    /// Runs the action registered for `index`, when there is one.
    Q_INVOKABLE void ActiveEventToggle(int index);
    /// Leaves a typed amount as the player typed it: the forms show their results grouped.
    Q_INVOKABLE void FormatStringByComma(QQuickItem* text) { Q_UNUSED(text); }
    /// The sale's answer has come: its button takes taps again.
    void saleAnswered();

    QQmlListProperty<QQuickItem> windowList() { return {this, &windowPopupPurchase1}; }

    QPointer<UIAnimation> animaContents;
    QPointer<QQuickItem> window;
    QList<QQuickItem*> windowPopupPurchase1;
    QPointer<InforViewAllObjec> inforViewAllBuyPayment, inforViewAllSellPayment;
    QPointer<Button> sellButton;
    QList<std::function<void()>> eventsToggle;
    std::optional<InfoAgent> infoAgentBuy, infoAgentSell;

protected:
    void created() override;
    void activated() override;

private:
    static QString amountOf(InforViewAllObjec* form);
    static void setLabel(InforViewAllObjec* form, int index, const QString& text);
};
