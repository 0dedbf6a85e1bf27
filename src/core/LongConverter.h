#pragma once
#include <QString>

/// Amounts as the screens show them: in full ("1.234.567"), or short with "K"
/// and "M" where space is tight. Groups of three are separated by "."; short
/// forms drop the remainder. Texts are read as decimal integers first, and a
/// text that is not one reads as 0.
class LongConverter {
public:
    static QString ToFull(qint64 value);
    static QString ToFull(const QString& value) { return ToFull(parse(value)); }

    /// Below 10000 in full; then thousands with "K" up to 9999999; then millions with "M".
    static QString ToK(qint64 value);
    static QString ToK(const QString& value) { return ToK(parse(value)); }

    /// Up to 999999 in full; then millions cut to two decimals, e.g. "1.23M".
    static QString ToM(qint64 value);
    static QString ToM(const QString& value) { return ToM(parse(value)); }

    /// A hundredth of the value with two decimals and a decimal comma: 1234 gives "12,34%".
    static QString ToPercent(double value);
    static QString ToPercent(const QString& value);

private:
    static qint64 parse(const QString& value);
};
