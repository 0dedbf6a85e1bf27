/*
 * Holds the arithmetic, checks and wording of the trade forms as functions that keep no state of
 * their own. Amounts reach them as typed text and are parsed by AgencyPopupRules::amountOf; an
 * empty text is answered before parsing, and one that does not parse gives no result. Fees are
 * fractions, so both conversions work with fee + 1.
 */
#include "PurchaseRules.h"

#include "AgencyPopupRules.h"
#include "AppUtils.h"
#include "GameBase.h"
#include "records/PaymentRecords.h"

#include <cfenv>
#include <cmath>

QString PurchaseRules::moneyName() { return GameBase::MONEY_CASH.name; }

QString PurchaseRules::percent(float fee)
{
    // Figured as the fraction stands, so 0.02 reads 2 and not 1.99999995.
    return QString::number(fee * 100.0f, 'g', 7);
}

QString PurchaseRules::feeLine(float fee) { return percent(fee) + QStringLiteral("% số tiền chuyển"); }

QString PurchaseRules::saleRules(float cashOutFee)
{
    return QStringLiteral("Số tiền chuyển ít nhất: 10.000Xu.\nSố tiền chuyển nhiều nhất: không giới hạn.\n"
                          "Phí giao dịch %1% người gửi chịu phí.\nSau khi chuyển số dư phải còn lại: 5.000Xu.\n"
                          "Vui lòng kiểm tra kỹ trước khi giao dịch.")
        .arg(percent(cashOutFee));
}

QString PurchaseRules::receivedLabel(const QString& currency)
{
    return QStringLiteral("Số %1 nhận được: ").arg(currency);
}

std::optional<QString> PurchaseRules::buyResult(const QString& typed, const InfoAgent& agency)
{
    if (typed.isEmpty())
        return QStringLiteral("0 ") + moneyName();
    const std::optional<qint64> amount = AgencyPopupRules::amountOf(typed);
    if (!amount)
        return std::nullopt;
    // The fee is taken out before the rate applies: 1000 paid at rate 2 and fee 0.25 is 2 × (1000
    // ÷ 1.25) = 1600.
    const double result = double(agency.user_cashin_rate) * (double(*amount) / (double(agency.user_cashin_fee) + 1));
    return AppUtils::FormatStringByComma(result) + QLatin1Char(' ') + moneyName();
}

std::optional<QString> PurchaseRules::sellResult(const QString& typed, const InfoAgent& agency)
{
    if (typed.isEmpty())
        return QStringLiteral("0 ") + agency.currency;
    const std::optional<qint64> amount = AgencyPopupRules::amountOf(typed);
    // The fee lowers the divisor and so raises the payout: rate 2 and fee 0.25 make 1.6, and 1000
    // sold gives 625. A zero rate is turned away below, before it can divide.
    const double rate = double(agency.user_cashout_rate) / (double(agency.user_cashout_fee) + 1);
    if (!amount || rate == 0)
        return std::nullopt;
    // nearbyint follows the current rounding mode, so it is set first; a tie such as 12.5
    // hundredths then becomes 12, shown as 0.12.
    std::fesetround(FE_TONEAREST);
    const double result = std::nearbyint(double(*amount) / rate * 100) / 100;
    return QString::number(result, 'g', 15) + QLatin1Char(' ') + agency.currency;
}

PurchaseRules::RateLines PurchaseRules::rateLines(const QList<InfoAgent>& currencies)
{
    RateLines lines;
    for (const InfoAgent& currency : currencies) {
        lines.buy += QStringLiteral("       1 %1 = %2")
                         .arg(currency.currency_name, QString::number(currency.user_cashin_rate, 'g', 7));
        lines.sell += QStringLiteral("      %1 %2 = 1 %3")
                          .arg(QString::number(currency.user_cashout_rate, 'g', 7), moneyName(), currency.currency_name);
    }
    return lines;
}

// The order decides which fault is told, and the last test relies on the amount being covered.
// With 20.000 held, selling 15.000 leaves exactly 5.000 and passes, while 15.001 is refused.
PurchaseRules::SaleCheck PurchaseRules::sale(const QString& typed, qint64 gold)
{
    const QString xu = moneyName();
    if (typed.isEmpty())
        return {QStringLiteral("Hãy nhập số %1 cần bán!").arg(xu)};
    const std::optional<qint64> amount = AgencyPopupRules::amountOf(typed);
    if (!amount)
        return {{}, true};
    if (*amount < smallestSale)
        return {QStringLiteral("Số %1 phải từ 10.000 %1!").arg(xu)};
    if (*amount > gold)
        return {QStringLiteral("Số %1 không đủ để thực hiện!").arg(xu)};
    if (gold - *amount < leftAfterSale)
        return {QStringLiteral("Số %1 sau khi bán phải từ 5.000 %1!").arg(xu)};
    return {};
}
