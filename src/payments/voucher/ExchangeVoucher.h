#pragma once
#include "Component.h"
#include "PaymentRecords.h"
#include "widgets/Button.h"
#include "widgets/InputField.h"
#include "widgets/Label.h"

#include <QPointer>

/// The top-up window's voucher exchange: the price of a voucher in Xu and the
/// balance an exchange must leave, from the web API; the player types a count
/// and sees its price, and the exchange posts the count. The server decides
/// and says so in its message. The price field only shows: it is the count's.
class ExchangeVoucher : public Component {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(InputField* voucherInput MEMBER voucherInput REQUIRED)
    Q_PROPERTY(InputField* xuInput MEMBER xuInput REQUIRED)
    Q_PROPERTY(Button* exchangeVoucherBtn MEMBER exchangeVoucherBtn REQUIRED)
    Q_PROPERTY(Label* ruleExchange MEMBER ruleExchange REQUIRED)
    Q_PROPERTY(Label* ruleExchange1 MEMBER ruleExchange1 REQUIRED)
    Q_PROPERTY(qint64 price MEMBER price)

public:
    using Component::Component;

    static constexpr auto rateFailed = "Get Rate failed";
    static constexpr double toastSeconds = 1;

    /// Asks for the rate; the tab's reload.
    Q_INVOKABLE void getExchangeRate();
    Q_INVOKABLE void AddListenerUI() { getExchangeRate(); }
    /// A rate reply: the price and minimum, their texts, and the controls wired once.
    void applyRate(const GetExchangeRate& rate);
    void ValueVoucherChange();
    void onXuChange();
    /// Posts the count; the button rests until the reply.
    void performExchangeVoucher();
    /// The count typed, 0 when it is no whole number.
    static qint64 voucherCount(const QString& text);
    /// The price of `count` vouchers as plain digits, "0" when it does not fit.
    static QString priceText(qint64 price, qint64 count);

    QPointer<InputField> voucherInput, xuInput;
    QPointer<Button> exchangeVoucherBtn;
    QPointer<Label> ruleExchange, ruleExchange1;
    qint64 price = 150000;
    qint64 minRemainAmount = 0;

protected:
    void created() override;
    void started() override { getExchangeRate(); }

private:
    Routine fetchRate();
    Routine exchange(QString count);
    void wire();

    QString m_ruleBase;
    bool m_wired = false;
    bool m_exchanging = false;
};
