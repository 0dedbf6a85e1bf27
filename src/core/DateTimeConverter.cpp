/*
 * Turns a moment into a short Vietnamese text by comparing it with the caller's `now`.
 * ToRelativeTime works from the elapsed time and accepts a QVariant by way of parse, which tries a
 * list of text forms; ToNow compares calendar dates instead.
 */
#include "DateTimeConverter.h"

#include <QLocale>

namespace {
constexpr qint64 msPerMinute = 60'000;
constexpr qint64 msPerHour = 60 * msPerMinute;
constexpr qint64 msPerDay = 24 * msPerHour;

// Fixed to Vietnamese, so the weekday names do not follow the device's language.
const QLocale& vietnamese()
{
    static const QLocale locale(QLocale::Vietnamese, QLocale::Vietnam);
    return locale;
}
}  // namespace

QString DateTimeConverter::ToRelativeTime(const QDateTime& time, const QDateTime& now)
{
    // Whole days, then the hours and minutes left over; all negative for a future time.
    const qint64 span = time.msecsTo(now);
    // Division drops the remainder: 93,900,000 ms (26 h 5 min) gives 1 day, 2 hours and 5 minutes.
    const qint64 days = span / msPerDay;
    const qint64 hours = span / msPerHour % 24;
    const qint64 minutes = span / msPerMinute % 60;
    const QDateTime local = time.toLocalTime();
    if (days >= 7)
        return local.toString(QStringLiteral("dd.MM.yyyy"));
    // Days are spans of 24 hours, not calendar days: something from yesterday evening, 23 hours
    // ago, still shows its clock time.
    if (days >= 1)
        return vietnamese().dayName(local.date().dayOfWeek(), QLocale::LongFormat);
    if (days == 0 && (hours >= 1 || (hours == 0 && minutes >= 2)))
        return local.toString(QStringLiteral("HH:mm"));
    if (days == 0 && hours == 0 && minutes == 1)
        return QString::number(minutes) + QStringLiteral(" phút trước");
    return QStringLiteral("vài giây trước");
}

QString DateTimeConverter::ToRelativeTime(const QVariant& value, const QDateTime& now)
{
    const QDateTime time = value.typeId() == QMetaType::QDateTime ? value.toDateTime() : parse(value.toString());
    return time.isValid() ? ToRelativeTime(time, now) : value.toString();
}

QDateTime DateTimeConverter::parse(const QString& text)
{
    const QString trimmed = text.trimmed();
    if (trimmed.isEmpty())
        return {};
    if (QDateTime iso = QDateTime::fromString(trimmed, Qt::ISODateWithMs); iso.isValid())
        return iso;
    static const QStringList formats{
        QStringLiteral("yyyy-MM-dd HH:mm:ss.zzz"), QStringLiteral("yyyy-MM-dd HH:mm:ss"),
        QStringLiteral("yyyy-MM-dd HH:mm"),        QStringLiteral("yyyy/MM/dd HH:mm:ss"),
        QStringLiteral("dd/MM/yyyy HH:mm:ss"),     QStringLiteral("dd/MM/yyyy HH:mm"),
        QStringLiteral("yyyy-MM-dd"),              QStringLiteral("dd/MM/yyyy"),
    };
    // A format must match the whole text, so "05/03/2024" fails those with a time and reaches
    // "dd/MM/yyyy", which reads it as 5 March at midnight.
    for (const QString& format : formats)
        if (QDateTime parsed = QDateTime::fromString(trimmed, format); parsed.isValid())
            return parsed;
    return {};
}

QString DateTimeConverter::ToNow(const QString& timeString, const QString& stringFormat, const QDateTime& now)
{
    const QDateTime time = QDateTime::fromString(timeString, stringFormat);
    if (timeString.isEmpty() || !time.isValid())
        return QStringLiteral("--");
    const QString clock = time.toString(QStringLiteral("HH:mm"));
    // Calendar dates decide here: 23:50 seen at 00:10 reads "23:50 Hôm qua", though only 20
    // minutes have passed.
    const QDate day = time.date();
    if (day == now.date())
        return clock + QStringLiteral(" Hôm nay");
    if (day == now.date().addDays(-1))
        return clock + QStringLiteral(" Hôm qua");
    return clock + time.toString(QStringLiteral(" dd/MM/yyyy"));
}
