/*
 * Loads a voucher's price, shows what the typed count costs and posts the exchange. A good rate
 * reply fills the fields and then connects them, so typing and clicks are heard only after the
 * first one; from then on an edit runs from count to price to grouped text. Both requests are
 * coroutines that learn their outcome from a helper's value and a failure flag.
 */
#include "ExchangeVoucher.h"

#include "HttpRequestHelper.h"
#include "LongConverter.h"
#include "ReplyRecords.h"
#include "UIToast.h"
#include "WebApi.h"

#include <QLoggingCategory>
#include <QUuid>

namespace {
Q_LOGGING_CATEGORY(lcVoucher, "halvex.payments")
}

void ExchangeVoucher::created()
{
    // The scene's words start the rule: the minimum follows them.
    if (ruleExchange1)
        m_ruleBase = ruleExchange1->text();
}

void ExchangeVoucher::getExchangeRate() { start(fetchRate()); }

Routine ExchangeVoucher::fetchRate()
{
    const HttpRequestHelper<MessageRequest<GetExchangeRate>> helper;
    bool failed = false;
    co_await WebApi::luckySpinExchangeRate().send(helper, [&failed] { failed = true; }, {});
    const auto reply = helper.getValue();
    // A refusal carries no rate: the one shown stays.
    if (failed || !reply || reply->status != 0) {
        qCWarning(lcVoucher) << rateFailed;
        co_return;
    }
    applyRate(reply->data);
}

void ExchangeVoucher::applyRate(const GetExchangeRate& rate)
{
    // The price is stored before the count field changes, because on a reload the listener is
    // already connected and computes from this member.
    price = rate.price;
    minRemainAmount = rate.min_remain_amount;
    voucherInput->setText(QStringLiteral("1"));
    xuInput->setText(QString::number(price));
    onXuChange();
    ruleExchange->setText(QStringLiteral("1 Voucher = ") + LongConverter::ToFull(price) + QStringLiteral(" xu"));
    // Built from the saved words each time, so a reload replaces the minimum instead of adding a
    // second one.
    ruleExchange1->setText(m_ruleBase + QLatin1Char(' ') + QString::number(minRemainAmount) + QStringLiteral(" xu"));
    wire();
}

void ExchangeVoucher::wire()
{
    // Each rate reply comes through here; connecting again would run the handlers twice for one
    // edit or click.
    if (std::exchange(m_wired, true))
        return;
    whileAlive(voucherInput->valueChanged, [this](const QString&, bool) { ValueVoucherChange(); });
    whileAlive(exchangeVoucherBtn->clicked, [this] { performExchangeVoucher(); });
}

qint64 ExchangeVoucher::voucherCount(const QString& text)
{
    bool ok = false;
    // Parsed as 32 bits, so a count above 2147483647 also becomes 0.
    const qint32 count = text.trimmed().toInt(&ok);
    return ok ? count : 0;
}

QString ExchangeVoucher::priceText(qint64 price, qint64 count)
{
    qint64 total = 0;
    return __builtin_mul_overflow(price, count, &total) ? QStringLiteral("0") : QString::number(total);
}

void ExchangeVoucher::ValueVoucherChange()
{
    xuInput->setText(priceText(price, voucherCount(voucherInput->text())));
    onXuChange();
}

void ExchangeVoucher::onXuChange()
{
    bool ok = false;
    const qint64 amount = QString(xuInput->text()).remove(QLatin1Char('.')).toLongLong(&ok);
    const QString shown = ok ? LongConverter::ToFull(amount).trimmed() : xuInput->text();
    // Writing only a changed text lets the formatting settle: 450000 becomes 450.000, and a second
    // pass changes nothing.
    if (shown != xuInput->text())
        xuInput->setText(shown);
}

void ExchangeVoucher::performExchangeVoucher()
{
    if (m_exchanging)
        return;
    // Set before the coroutine starts, since exchange clears it again once the request has ended.
    m_exchanging = true;
    exchangeVoucherBtn->setInteractable(false);
    start(exchange(voucherInput->text()));
}

Routine ExchangeVoucher::exchange(QString count)
{
    const HttpRequestHelper<MessageRequest<QString>> helper;
    bool failed = false;
    const QString requestId = QUuid::createUuid().toString(QUuid::WithoutBraces);
    co_await WebApi::luckySpinExchange(count, requestId).send(helper, [&failed] { failed = true; }, {});
    // Restored ahead of the failure check, so a failed request also frees the button.
    m_exchanging = false;
    exchangeVoucherBtn->setInteractable(true);
    const auto reply = helper.getValue();
    if (failed || !reply)
        co_return;
    UIToast::Show(reply->message, UIToast::ToastType::Loading, toastSeconds);
}
