/*
 * Helpers for formatting and parsing text, timing repeated actions, measuring the keyboard and
 * locking the screen. Number output follows Vietnamese style, with dots between thousands and a
 * comma before decimals, and the parsing helpers can strip those dots again. The helpers keep no
 * state of their own beyond the wired services, which setServices replaces as a whole and
 * LockScreenMain reads.
 */
#include "AppUtils.h"

#include "Markup.h"
#include "ScreenLock.h"
#include "UtilsGameSystem.h"

#include <QGuiApplication>
#include <QInputMethod>
#include <QLocale>
#include <QLoggingCategory>
#include <QRegularExpression>
#include <QScreen>
#include <array>
#include <cmath>

Q_LOGGING_CATEGORY(lcAppUtils, "halvex.apputils")

namespace {
// The index is the power of 1024: 0 for bytes, 1 for KB, 2 for MB.
const std::array<const char*, 9> SizeSuffixes{"bytes", "KB", "MB", "GB", "TB", "PB", "EB", "ZB", "YB"};

QString channelHex(float channel)
{
    // Rounds to the nearest step and clamps, so the result is always two digits: 0.5 becomes
    // 127.5, then 128, then "80".
    const int value = qBound(0, qRound(channel * 255.0F), 255);
    return QStringLiteral("%1").arg(value, 2, 16, QLatin1Char('0')).toUpper();
}

/// "1.234.567" for any whole number written in plain digits, sign first.
QString groupDigits(const QString& plain)
{
    const bool negative = plain.startsWith(QLatin1Char('-'));
    const QString digits = negative ? plain.mid(1) : plain;
    QString text = negative ? QStringLiteral("-") : QString();
    for (qsizetype i = 0; i < digits.size(); ++i) {
        // A dot goes in when the digits left are a multiple of three. In "1234567" that is before
        // the 2, with six left, and before the 5, with three left. The test on i keeps "123456"
        // from starting with a dot.
        if (i > 0 && (digits.size() - i) % 3 == 0)
            text += QLatin1Char('.');
        text += digits[i];
    }
    return text;
}

QString sizeText(quint64 value, int decimalPlaces)
{
    static const QLocale vietnamese(QLocale::Vietnamese, QLocale::Vietnam);
    if (value == 0)
        return vietnamese.toString(0.0, 'f', decimalPlaces) + QStringLiteral(" bytes");
    // A 64-bit count reaches exabytes (2^60) at most.
    constexpr std::size_t largestUnit = 6;
    std::size_t unit = 0;
    // Finds the largest unit that fits: 1536 >> 10 is 1 but 1536 >> 20 is 0, so the unit is KB and
    // the value 1.5. The limit keeps the shift at 60 or less; a shift of 64 or more would be
    // undefined.
    while (unit < largestUnit && value >> (10 * (unit + 1)) != 0)
        ++unit;
    double adjusted = static_cast<double>(value) / std::ldexp(1.0, static_cast<int>(10 * unit));
    const double scale = std::pow(10.0, decimalPlaces);
    // Moves up a unit when the rounded number would need four digits: 1000 bytes becomes 0.977 KB,
    // shown as "1,0 KB" with one decimal. In exabytes the number stays at 16 or below, so the unit
    // cannot go past EB here.
    if (std::round(adjusted * scale) / scale >= 1000) {
        ++unit;
        adjusted /= 1024;
    }
    return vietnamese.toString(adjusted, 'f', decimalPlaces) + QLatin1Char(' ') + QLatin1String(SizeSuffixes[unit]);
}
}  // namespace

AppUtils::Services& AppUtils::services()
{
    // Created on first use, so it is ready even for calls made during static initialisation.
    static Services wired;
    return wired;
}

void AppUtils::setServices(const Services& services)
{
    AppUtils::services() = services;
}

QString AppUtils::ColorString(const QString& text, const QColor& color)
{
    // Alpha comes last, giving RRGGBBAA; opaque red is FF0000FF.
    const QString hex = channelHex(color.redF()) + channelHex(color.greenF()) + channelHex(color.blueF())
                        + channelHex(color.alphaF());
    // The text is escaped so that markup characters inside it do not mix with the colour tag.
    return QStringLiteral("<color=#") + hex + QLatin1Char('>') + Markup::escape(text) + QStringLiteral("</color>");
}

QString AppUtils::FormatStringByComma(qint64 input)
{
    return UtilsGameSystem::GetMoneyFormat(input);
}

QString AppUtils::FormatStringByComma(double input)
{
    // Infinity and NaN have no digits to group and are returned as Qt writes them. Other values
    // round half away from zero, so 1234.5 gives "1.235".
    if (!std::isfinite(input))
        return QString::number(input);
    // Adding zero turns a rounded -0 into 0.
    return groupDigits(QString::number(std::round(input) + 0.0, 'f', 0));
}

QString AppUtils::FormartStringDeleteByComa(const QString& input)
{
    // Every dot goes, not just those between thousands: "1.234.567" becomes "1234567", but "1.5"
    // becomes "15".
    return QString(input).remove(QLatin1Char('.'));
}

QString AppUtils::FormartStringDeleteByComa(qint64 input)
{
    return FormartStringDeleteByComa(UtilsGameSystem::GetMoneyFormat(input));
}

qint64 AppUtils::ConvertStringToInt(const QString& input, bool isDeleteComma)
{
    const QString text = isDeleteComma ? FormartStringDeleteByComa(input) : input;
    // Empty input gives 0, as does text made only of dots when they are stripped.
    if (text.isEmpty())
        return 0;
    return UtilsGameSystem::ToLong(text, 0);
}

QList<qint64> AppUtils::DetachedIntFromString(const QString& input)
{
    // Anything but 0 to 9 separates numbers, signs and dots included: "a-12b3" gives 12 and 3, and
    // "1.234" gives 1 and 234.
    static const QRegularExpression nonDigits(QStringLiteral("[^0-9]+"));
    QList<qint64> numbers;
    for (const QString& piece : input.split(nonDigits, Qt::SkipEmptyParts))
        numbers << UtilsGameSystem::ToLong(piece, 0);
    return numbers;
}

QString AppUtils::ReplaceStringNullValue(const QString& current, const QString& replace)
{
    return current.isEmpty() ? replace : current;
}

void AppUtils::CheckStringIsNull(const QString& value, const Action& actionTrue, const Action& actionFalse)
{
    // Null and empty strings both count as empty. Only the chosen action runs, and it may be
    // unset.
    const Action& action = value.isEmpty() ? actionTrue : actionFalse;
    if (action)
        action();
}

QString AppUtils::SizeSuffix(qint64 value, int decimalPlaces)
{
    if (decimalPlaces < 0) {
        qCWarning(lcAppUtils) << "SizeSuffix: decimalPlaces must not be negative";
        return {};
    }
    // Negating in unsigned arithmetic also handles the lowest qint64, whose size of 2^63 does not
    // fit the signed type.
    if (value < 0)
        return QLatin1Char('-') + sizeText(0 - static_cast<quint64>(value), 1);
    return sizeText(static_cast<quint64>(value), decimalPlaces);
}

bool AppUtils::CheckWaitingTime(const Clock& clock, double& lastTime, Seconds timeOut)
{
    const double now = clock.realTime();
    // The wait must be longer than timeOut; an equal one is refused.
    const bool waitedEnough = now - lastTime > timeOut.count();
    // The time is stored on refused calls too, so each call restarts the wait. With a timeOut of 2
    // and lastTime at 10, calls at 11 and 12.5 return false and one at 15 returns true.
    lastTime = now;
    return waitedEnough;
}

float AppUtils::GetKeyboardHeightRatio()
{
    const QScreen* screen = QGuiApplication::primaryScreen();
    const QInputMethod* input = QGuiApplication::inputMethod();
    // The height check also prevents a division by zero below.
    if (!screen || !input || screen->size().height() <= 0)
        return 0;
    // A keyboard 300 high on a screen 800 high gives 0.375.
    return static_cast<float>(input->keyboardRectangle().height() / screen->size().height());
}

void AppUtils::SystemLog(const QString& mess, typeLog type, const Action& action)
{
    // Screens call this with diagnostics that the player's build never shows.
    Q_UNUSED(mess)
    Q_UNUSED(type)
    Q_UNUSED(action)
}

void AppUtils::LockScreenMain(bool isLock)
{
    // Without a wired lock the request is dropped with a warning and is not applied later.
    if (ScreenLock* lock = services().screenLock)
        lock->setLocked(isLock);
    else
        qCWarning(lcAppUtils) << "no screen lock is wired";
}
