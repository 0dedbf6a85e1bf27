/*
 * Reads integers leniently from variants and writes them with grouped digits. ToInt and ToLong
 * share toInteger, which reports failure by its result so that each caller can fall back to its
 * own default.
 */
#include "UtilsGameSystem.h"

#include <limits>

namespace {
/// Integral variants are taken as they are; anything else by its text.
bool toInteger(const QVariant& value, qint64& out)
{
    if (!value.isValid() || value.isNull())
        return false;
    switch (value.typeId()) {
    // A bool is refused here, as a value that is no number, so the caller's default applies.
    case QMetaType::Bool:
        return false;
    case QMetaType::Int:
    case QMetaType::LongLong:
    case QMetaType::Short:
    case QMetaType::Char:
    case QMetaType::SChar:
    case QMetaType::Long:
        out = value.toLongLong();
        return true;
    case QMetaType::UInt:
    case QMetaType::ULongLong:
    case QMetaType::UShort:
    case QMetaType::UChar:
    case QMetaType::ULong: {
        const qulonglong unsignedValue = value.toULongLong();
        // Refused rather than wrapped to a negative number by the cast below.
        if (unsignedValue > qulonglong(std::numeric_limits<qint64>::max()))
            return false;
        out = qint64(unsignedValue);
        return true;
    }
    default:
        break;
    }
    bool ok = false;
    // The whole text must be an integer: a double 3.0 reads as 3, while 2.5 fails.
    out = value.toString().toLongLong(&ok, 10);
    return ok;
}
}  // namespace

qint32 UtilsGameSystem::ToInt(const QVariant& value, qint32 defaultValue)
{
    qint64 number = 0;
    // Compared in 64 bits, before the cast could cut the number.
    if (!toInteger(value, number) || number < std::numeric_limits<qint32>::min()
        || number > std::numeric_limits<qint32>::max())
        return defaultValue;
    return static_cast<qint32>(number);
}

qint64 UtilsGameSystem::ToLong(const QVariant& value, qint64 defaultValue)
{
    qint64 number = 0;
    return toInteger(value, number) ? number : defaultValue;
}

QString UtilsGameSystem::GetMoneyFormat(qint64 value)
{
    // The magnitude is taken unsigned, so the most negative value has one too.
    const quint64 magnitude = value < 0 ? 0 - static_cast<quint64>(value) : static_cast<quint64>(value);
    const QString digits = QString::number(magnitude);
    QString text;
    // Room for the digits, the dots and a sign: 7 + 2 + 1 for "-1.234.567".
    text.reserve(digits.size() + digits.size() / 3 + 1);
    if (value < 0)
        text += QLatin1Char('-');
    for (qsizetype i = 0; i < digits.size(); ++i) {
        // A dot goes in where a multiple of three digits is left: in 1234567 before the 2 and the
        // 5. The test on i keeps 123 from starting with one.
        if (i > 0 && (digits.size() - i) % 3 == 0)
            text += QLatin1Char('.');
        text += digits[i];
    }
    return text;
}
