#pragma once
#include <QDateTime>
#include <QString>
#include <QVariant>

/// How long ago something happened, in Vietnamese, as the history lists and
/// the chat show it. `now` is the local date and time the caller reads from
/// the app's clock, so that the same moment gives the same text everywhere.
class DateTimeConverter {
public:
    /// "vài giây trước" below a minute and for a time in the future; "1 phút trước"
    /// at one minute; the time of day ("HH:mm") from two minutes within the day;
    /// the weekday for 1 to 6 days; the date ("dd.MM.yyyy") from 7 days on.
    static QString ToRelativeTime(const QDateTime& time, const QDateTime& now);
    /// The same for a value whose text is a date and time; any other value as its own text.
    static QString ToRelativeTime(const QVariant& value, const QDateTime& now);

    /// "HH:mm Hôm nay", "HH:mm Hôm qua" or "HH:mm dd/MM/yyyy" for a time written
    /// in `stringFormat` (Qt's date format); "--" when it is empty or does not parse.
    static QString ToNow(const QString& timeString, const QString& stringFormat, const QDateTime& now);

private:
    /// A date and time in one of the forms the servers write, or an invalid one.
    static QDateTime parse(const QString& text);
};
