/*
 * Judges and formats typed card data without keeping any state, so each result depends on the
 * arguments alone.
 */
#include "CardLinkRules.h"

#include <QRegularExpression>

namespace CardLinkRules {
QString cardFault(const QString& telcoId, const QString& serial, const QString& pin, const QString& amount)
{
    if (telcoId.isEmpty())
        return QStringLiteral("Data lỗi vui lòng tắt cửa sổ và thực hiện lại thao tác!");
    if (serial.isEmpty())
        return QStringLiteral("Vui lòng nhập số seri!");
    if (pin.isEmpty())
        return QStringLiteral("Vui lòng nhập mã spin!");
    bool ok = false;
    // Text that does not parse yields 0, so it gets the same message as zero or a negative amount.
    if (amount.isEmpty() || amount.toLongLong(&ok) <= 0 || !ok)
        return QStringLiteral("Số tiền thẻ cào không hợp lê!");
    return {};
}

QString maskedPin(const QString& pin)
{
    // The floor of 0 keeps the count from going negative on a short PIN; "12345678" becomes
    // "*****678".
    const qsizetype hidden = std::max<qsizetype>(0, pin.size() - 3);
    return QString(hidden, QLatin1Char('*')) + pin.mid(hidden);
}

std::optional<qint32> shownNumber(const QString& shown)
{
    static const QRegularExpression digits(QStringLiteral("^[0-9]{1,10}$"));
    const QString plain = QString(shown).remove(QLatin1Char('.'));
    if (!digits.match(plain).hasMatch())
        return std::nullopt;
    bool ok = false;
    const qint32 value = plain.toInt(&ok);
    return ok ? std::optional<qint32>(value) : std::nullopt;
}

bool codeSendable(const QString& code) { return code.size() >= 3; }
}  // namespace CardLinkRules
