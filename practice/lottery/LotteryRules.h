#pragma once
#include "Chips.h"

#include <QJsonObject>
#include <QRandomGenerator>
#include <QList>
#include <QString>
#include <QStringList>
#include <optional>

/// The rules of the house's daily lottery. A draw is 27 five-digit prizes: the
/// special, the first, two seconds and 23 more; their last two digits are the
/// day's 27 endings. A bet names a kind, its numbers and its whole stake:
///   Đề (0): the special's ending, 90 times; Lô (1): 3.5 times for each
///   ending that matches, rounded down; Xiên 2, 3, 4: every number among the
///   endings, 9, 35 or 90 times; Đầu (5), Đuôi (6): the first or the last
///   digit of the special's ending, 8 times.
/// Đề, Lô, Đầu and Đuôi share the stake evenly over their numbers.
class LotteryRules {
public:
    enum Kind : qint32 { De = 0, Lo = 1, Xien2 = 2, Xien3 = 3, Xien4 = 4, Dau = 5, Duoi = 6 };
    static constexpr qint64 minimumStake = 8000;
    static constexpr int prizeCount = 27;
    /// The largest multiple of a stake a pay is figured from (Lô: 27 endings, 7 halves each): a stake
    /// that would not fit it is refused when placed.
    static constexpr qint64 highestRate = 189;

    struct Bet {
        qint32 kind = 0;
        QList<qint32> numbers;
        qint64 value = 0;
    };
    /// Why a bet is refused, or none when it may be placed.
    static std::optional<QString> refusal(const Bet& bet);

    /// A fresh draw of 27 five-digit prizes.
    static QStringList draw(QRandomGenerator& dice);
    /// Whether these are 27 prizes of five digits each.
    static bool soundPrizes(const QStringList& prizes);
    /// The two-digit endings of the prizes, in order.
    static QList<qint32> endings(const QStringList& prizes);
    /// What a bet wins on a draw's prizes; none when it would not fit.
    static Chips pay(const Bet& bet, const QStringList& prizes);
    /// A draw as the results list carries it: the special, the first and the seconds, the endings.
    static QJsonObject results(const QString& date, const QStringList& prizes);
};
