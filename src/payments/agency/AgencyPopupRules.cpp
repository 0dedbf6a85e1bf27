/*
 * Amounts typed in the agency popup are parsed, checked and turned into figures here, without
 * touching any widget. Amounts go through amountOf, so every form reads the same text the same
 * way. The checks return a verdict and leave showing the toast or sending to the caller. The one
 * lasting side effect is the rounding mode that figures sets.
 */
#include "AgencyPopupRules.h"

#include "AppUtils.h"
#include "records/PaymentRecords.h"

#include <cfenv>
#include <cmath>

namespace {
// nearbyint follows the current rounding mode, so figures sets that mode before calling this. With
// halves to even, 0.125 becomes 12.5, then 12, then 0.12.
double roundTo2(double value) { return std::nearbyint(value * 100) / 100; }

/// The fee in ten-thousandths, as the server books it.
qint64 feeParts(double fee) { return std::llround(fee * 10'000); }
}  // namespace

std::optional<qint64> AgencyPopupRules::amountOf(const QString& typed)
{
    bool ok = false;
    // A minus sign parses too, so callers must test the range themselves. Empty text fails and
    // gives no value.
    const qint64 amount = AppUtils::FormartStringDeleteByComa(typed.trimmed()).toLongLong(&ok);
    return ok ? std::optional<qint64>(amount) : std::nullopt;
}

QString AgencyPopupRules::belowMinimum(qint32 minimum)
{
    // Whole division: 10000 shows as 10, and 12500 would show as 12.
    return QStringLiteral("Số tiền mua Kwat nhỏ nhất %1k!").arg(minimum / 1000);
}

QString AgencyPopupRules::feeText(std::optional<double> fee)
{
    // Figured as the fraction stands, so 0.05 reads 5 and not 5.0000000745.
    return fee ? QString::number(static_cast<float>(*fee) * 100.0f, 'g', 7) + QLatin1Char('%') : QString();
}

std::optional<AgencyPopupRules::Figures> AgencyPopupRules::figures(bool buyTab, const QString& typed, double cashInRate,
                                                                   double cashOutRate, std::optional<double> fee)
{
    if (typed.isEmpty())
        return Figures{QStringLiteral("0"), QStringLiteral("0")};
    const std::optional<qint64> amount = amountOf(typed);
    // Only the buy side divides by its rate, so only there does a rate of 0 rule out a figure.
    if (!amount || (buyTab && cashInRate == 0))
        return std::nullopt;
    // Halves go to the even neighbour, as the round-to-nearest mode does.
    std::fesetround(FE_TONEAREST);
    // Buying with 10000 typed at a rate of 1.2 gives 8333.33, rounded to 8333; a fee of 0.05 then
    // makes the total 8749.65. Selling 10000 at 0.85 gives 8500 and keeps up to two decimals.
    const double value = roundTo2(buyTab ? std::nearbyint(double(*amount) / cashInRate) : cashOutRate * double(*amount));
    if (!std::isfinite(value))
        return std::nullopt;
    Figures shown{AppUtils::FormatStringByComma(value), {}};
    if (fee)
        shown.total = AppUtils::FormatStringByComma(roundTo2(value + *fee * value));
    return shown;
}

AgencyPopupRules::Check AgencyPopupRules::buy(const QString& typed, qint32 minimum)
{
    if (typed.isEmpty())
        return {QString::fromUtf8(emptyBuy)};
    const std::optional<qint64> amount = amountOf(typed);
    if (!amount)
        return {{}, true};
    // The minimum itself passes: with 10000 as the minimum, 9999 gets the toast and 10000 goes on.
    return {*amount < minimum ? belowMinimum(minimum) : QString()};
}

AgencyPopupRules::Check AgencyPopupRules::sell(const QString& typed, qint32 minimum)
{
    if (typed.isEmpty())
        return {QString::fromUtf8(emptySell)};
    const std::optional<qint64> amount = amountOf(typed);
    if (!amount)
        return {{}, true};
    return {*amount < minimum ? belowMinimum(minimum) : QString()};
}

AgencyPopupRules::Bank AgencyPopupRules::bank(const QStringList& fields)
{
    qsizetype empty = 0;
    for (const QString& field : fields)
        empty += field.trimmed().isEmpty() ? 1 : 0;
    // Tested before the incomplete case, since all fields empty also means some are. Two empty out
    // of four gives Incomplete; an empty list counts as all empty.
    if (empty == fields.size())
        return Bank::AskToSkip;
    return empty > 0 ? Bank::Incomplete : Bank::Send;
}

AgencyPopupRules::AfterSale AgencyPopupRules::afterSale(bool success, bool locked)
{
    if (!success)
        return AfterSale::Refused;
    return locked ? AfterSale::LockedNotice : AfterSale::Code;
}

std::optional<qint64> AgencyPopupRules::giftArrives(const QString& typed, std::optional<double> fee)
{
    const std::optional<qint64> amount = amountOf(typed);
    qint64 kept = 0;
    // The order matters: the fee and amount are read only once both are known to exist, and a
    // product beyond 64 bits gives none instead of wrapping.
    if (!fee || !amount || *amount < 0 || __builtin_mul_overflow(*amount, feeParts(*fee), &kept))
        return std::nullopt;
    // Dividing whole numbers drops the fee's fraction in the recipient's favour: 10001 at 0.05 is
    // 10001 × 500 = 5000500, so 500 is kept and 9501 arrives.
    return *amount - kept / 10'000;
}

AgencyPopupRules::Check AgencyPopupRules::gift(const QString& id, const QString& typed, qint64 gold)
{
    if (id.trimmed().isEmpty())
        return {QString::fromUtf8(emptyRecipient)};
    if (typed.trimmed().isEmpty())
        return {QString::fromUtf8(emptyGift)};
    bool idOk = false;
    // Only whether the id fits 32 bits counts here; the sender converts it again later and relies
    // on this test.
    id.trimmed().toInt(&idOk);
    const std::optional<qint64> amount = amountOf(typed);
    if (!idOk || !amount)
        return {{}, true};
    if (*amount > gold)
        return {QString::fromUtf8(giftBeyondBalance)};
    if (*amount <= 0)
        return {QString::fromUtf8(giftNotPositive)};
    return {};
}

QStringList AgencyPopupRules::cashInRow(int index, const InfoHistoryCashInAgent& row)
{
    return {QString::number(index), row.agent.nick_name, QString::number(row.amount), row.date, row.trans_id,
            row.description};
}

QStringList AgencyPopupRules::cashOutRow(int index, const InfoHistoryCashInAgent& row)
{
    // The fee sits between amount and date, so the later columns stand one place further on than
    // in cashInRow. Labels are filled by position, so this order must match the row's template.
    return {QString::number(index), row.agent.nick_name, QString::number(row.amount), QString::number(row.sevice_fee),
            row.date,  row.trans_id, row.description};
}
