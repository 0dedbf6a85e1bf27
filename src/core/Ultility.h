#pragma once
#include <QByteArray>
#include <QString>

/// Coin changes as they float over seats and pots, and the short coin label.
class Ultility {
public:
    /// "+0" for 0, otherwise the sign and the amount in full: -2500 gives "-2.500", 300 gives "+300".
    static QString CoinToString(qint64 coin);
    /// The same without the "+".
    static QString CoinToStringNoMark(qint64 coin);
    /// A change in the one money text of the tables: the signed amount, a blank and the money's name, "+2.375 Xu".
    static QString ChangeText(qint64 coin, const QString& moneyName);
    /// A ribbon's words in capitals; a text with an amount in it stays as the money text writes it ("+40.000 Xu").
    static QString RibbonText(const QString& text);
    /// Up to 9999 in full; from 10000 the thousands with "K".
    static QString FormatNumber(qint64 value);
    /// `bytes` without its trailing zero bytes.
    static QByteArray TrimEnd(QByteArray bytes);
};
