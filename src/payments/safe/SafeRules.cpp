#include "SafeRules.h"

std::optional<qint64> SafeRules::whole(const QString& typed)
{
    bool ok = false;
    const qint64 amount = QString(typed).remove(QLatin1Char('.')).trimmed().toLongLong(&ok);
    return ok && amount >= 0 ? std::optional<qint64>(amount) : std::nullopt;
}

SafeRules::Verdict SafeRules::deposit(const QString& typed, qint64 moneyLimit)
{
    if (typed.isEmpty())
        return {.toast = QStringLiteral("Chưa nhập số tiền cần gửi..!"), .kind = UIToast::ToastType::Error};
    const std::optional<qint64> amount = whole(typed);
    if (!amount)
        return {};
    if (*amount < moneyLimit)
        return {.toast = QStringLiteral("Giới hạng nhỏ nhất mỗi lần gửi %1k!").arg(kFigure(moneyLimit)),
                .kind = UIToast::ToastType::Error};
    return {.amount = amount};
}

SafeRules::Verdict SafeRules::codeRequest(const QString& typed, qint64 moneyLimit, qint64 wallet)
{
    if (typed.isEmpty())
        return {.toast = QStringLiteral("Chưa nhập số tiền rút!")};
    const std::optional<qint64> amount = whole(typed);
    if (!amount)
        return {};
    if (*amount < moneyLimit)
        return {.toast = QStringLiteral("Giới hạng nhỏ nhất mỗi lần rút là %1k!").arg(kFigure(moneyLimit))};
    if (*amount > wallet)
        return {.toast = QStringLiteral("Số tiền trong két sắt không đủ rút!")};
    return {.amount = amount};
}

QString SafeRules::withdrawal(const QString& amount, const QString& code)
{
    if (amount.isEmpty())
        return QStringLiteral("Chưa nhập tiền cần rút!");
    if (code.isEmpty())
        return QStringLiteral("Chưa nhập OTP!");
    return {};
}
