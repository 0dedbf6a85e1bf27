#pragma once
#include <QString>
#include <QVariant>

/// Lenient parsing and the digit grouping that every money text uses.
class UtilsGameSystem {
public:
    /// Sprites of a selected and an unselected bet button of the lottery panel.
    static inline const QString BUTTON_1 = QStringLiteral("btn_lottery_hl");
    static inline const QString BUTTON_2 = QStringLiteral("btn_lottery");

    /// The value's text as a 32-bit decimal integer, or `defaultValue` when it is
    /// none, empty, not a number or out of range. Never fails.
    static qint32 ToInt(const QVariant& value, qint32 defaultValue = 0);
    /// The same for a 64-bit integer.
    static qint64 ToLong(const QVariant& value, qint64 defaultValue = 0);

    /// Digits grouped by three with "." between the groups and "-" in front of
    /// a negative value: -1234567 gives "-1.234.567". Every 64-bit value has its text.
    static QString GetMoneyFormat(qint64 value);
    static QString GetMoneyFormat(qint32 value) { return GetMoneyFormat(static_cast<qint64>(value)); }
};
