/*
 * Turns transfer amounts and rates into numbers and Vietnamese texts for the player. The functions
 * keep no state: a result depends on the arguments and, where a text names the money, on the cash
 * name read from GameBase at that call. A rate is the share that arrives, so 0.97 means a fee of 3
 * per cent. Typed amounts may carry dots as group marks, which are removed before the arithmetic.
 */
#include "TransferRules.h"

#include "GameBase.h"
#include "LongConverter.h"

#include <cmath>
#include <limits>

QString TransferRules::moneyName()
{
    return GameBase::MONEY_CASH.name;
}

QString TransferRules::grouped(const QString& digits)
{
    // Text that already has dots does not parse and comes back as it is, so grouping twice does no
    // harm.
    bool ok = false;
    const qint64 amount = digits.toLongLong(&ok);
    return ok ? grouped(amount) : digits;
}

QString TransferRules::grouped(qint64 amount)
{
    return LongConverter::ToFull(amount).trimmed();
}

QString TransferRules::feePercent(double rate)
{
    // Fifteen significant digits hide binary rounding noise; a rate of 0.975 gives 2.5.
    return QString::number(100 - 100 * rate, 'g', 15);
}

QString TransferRules::note(qint64 minimum, double rate)
{
    return QStringLiteral("Giá trị giao dịch tối thiếu %1 %2 với phí giao dịch %3% giá trị chuyển khoản")
        .arg(QString::number(minimum), moneyName(), feePercent(rate));
}

std::optional<qint64> TransferRules::left(const QString& typed, qint64 gold, std::optional<double> rate)
{
    if (!rate)
        return std::nullopt;
    bool ok = false;
    qint64 amount = QString(typed).remove(QLatin1Char('.')).toLongLong(&ok);
    // Empty or half-typed text counts as zero, so the estimate then shows the whole balance.
    if (!ok || amount < 0)
        amount = 0;
    // The fee comes on top of the amount and is rounded down: with 100000 gold, a rate of 0.97 and
    // 50000 typed, the fee is 1500 and 48500 is left.
    const double fee = std::floor((1 - *rate) * static_cast<double>(amount));
    return gold - amount - static_cast<qint64>(fee);
}

qint64 TransferRules::received(qint64 amount, double rate)
{
    return static_cast<qint64>(std::trunc(rate * static_cast<double>(amount)));
}

QString TransferRules::firstFault(const QString& id, const QString& amount, bool checked)
{
    if (id.isEmpty())
        return QString::fromUtf8(defaultEmpIdMes);
    if (amount.isEmpty())
        return QString::fromUtf8(defaultEmpValueMes);
    if (!checked)
        return QString::fromUtf8(defaultEmptyCheckRecipient);
    bool ok = false;
    const qint64 value = QString(amount).remove(QLatin1Char('.')).toLongLong(&ok);
    // The ceiling is 2147483647, the largest signed 32-bit value.
    if (ok && value > std::numeric_limits<qint32>::max())
        return QStringLiteral("Số %1 giao dịch lớn hơn quy định.").arg(moneyName());
    return {};
}

QString TransferRules::confirmText(const QString& amountDigits, const QString& name, const QString& id)
{
    // All three values go into one arg call, so a percent mark in a player's name is not taken for
    // a place to fill.
    return QStringLiteral("Tôi đồng ý chuyển số %1\ntới tài khoản\n%2 (%3)")
        .arg(grouped(amountDigits) + QLatin1Char(' ') + moneyName(), name, id);
}

QString TransferRules::refusal(const QString& desc, qint64 minRequire, qint64 minAmout)
{
    // The first minimum that is given; no tail when neither is.
    const qint64 minimum = minRequire != 0 ? minRequire : minAmout;
    return minimum != 0 ? desc + QStringLiteral(". Tối thiểu ") + QString::number(minimum) : desc;
}

QString TransferRules::successText(qint64 gold)
{
    return QStringLiteral("Đã chuyển khoản thành công!\nBạn hiện có ") + grouped(gold);
}

QString TransferRules::statusToast(int status)
{
    const QString xu = moneyName();
    switch (status) {
    case 19: return QStringLiteral("Không tìm thấy người chơi.");
    case 33: return QStringLiteral("Không thể giao dịch %1 trong bàn chơi.").arg(xu);
    case 34: return QStringLiteral("Số %1 giao dịch nhỏ hơn quy định. ").arg(xu);
    case 35: return QStringLiteral("Số %1 giao dịch lớn hơn quy định.").arg(xu);
    default: return QStringLiteral("Giao dịch %1 thất bại. Vui lòng thử lại.").arg(xu);
    }
}
