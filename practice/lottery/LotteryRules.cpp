/*
 * Checks bets, draws prizes and figures pay through functions that keep no state of their own. A
 * bet passes `refusal` first, and its rules on distinct numbers and on the stake's size are what
 * the sums in `pay` rest on. `pay` runs `refusal` and `soundPrizes` again before it reckons, so a
 * bad bet or prize list gives none, while a plain loss gives 0. `pay` and `results` both read a
 * draw through `endings`, with the special first.
 */
#include "LotteryRules.h"

#include <QJsonArray>
#include <QSet>
#include <algorithm>

namespace {
/// The numbers a kind's grid offers: 00 to 99, or 0 to 9 for the special's digits.
qint32 highestNumber(qint32 kind) { return kind == LotteryRules::Dau || kind == LotteryRules::Duoi ? 9 : 99; }

/// For Xiên, how many numbers it takes; 0 where any count of one or more will do.
qint32 countOf(qint32 kind) { return kind >= LotteryRules::Xien2 && kind <= LotteryRules::Xien4 ? kind : 0; }

/// A checked amount shared out, rounded down; none stays none.
Chips shared(Chips amount, qint64 shares) { return amount.valid() && shares > 0 ? Chips(*amount / shares) : Chips::none(); }

// Puts back the leading zero an ending loses as a number: 7 reads 07.
QString twoDigits(qint32 number) { return QStringLiteral("%1").arg(number, 2, 10, QLatin1Char('0')); }
}  // namespace

std::optional<QString> LotteryRules::refusal(const Bet& bet)
{
    if (bet.kind < De || bet.kind > Duoi)
        return QStringLiteral("no such kind of bet");
    if (bet.value < minimumStake)
        return QStringLiteral("the stake is below the least");
    // Lô multiplies by 7 for each hit before it halves, so one number ending all 27 prizes needs 7
    // × 27 = 189 stakes to fit.
    if (!(Chips(bet.value) * highestRate).valid())
        return QStringLiteral("the stake's pay would not fit");
    if (bet.numbers.isEmpty())
        return QStringLiteral("no numbers");
    if (const qint32 count = countOf(bet.kind); count != 0 && bet.numbers.size() != count)
        return QStringLiteral("this kind takes %1 numbers").arg(count);
    // Distinct numbers keep Lô's hits within the 27 endings, and so within `highestRate`.
    QSet<qint32> seen;
    for (const qint32 number : bet.numbers) {
        if (number < 0 || number > highestNumber(bet.kind))
            return QStringLiteral("a number out of range");
        if (seen.contains(number))
            return QStringLiteral("a number twice");
        seen.insert(number);
    }
    return std::nullopt;
}

QStringList LotteryRules::draw(QRandomGenerator& dice)
{
    QStringList prizes;
    for (int i = 0; i < prizeCount; ++i)
        prizes << QStringLiteral("%1").arg(dice.bounded(100'000), 5, 10, QLatin1Char('0'));
    return prizes;
}

bool LotteryRules::soundPrizes(const QStringList& prizes)
{
    return prizes.size() == prizeCount && std::all_of(prizes.begin(), prizes.end(), [](const QString& prize) {
               return prize.size() == 5
                      && std::all_of(prize.begin(), prize.end(), [](QChar c) { return c >= u'0' && c <= u'9'; });
           });
}

QList<qint32> LotteryRules::endings(const QStringList& prizes)
{
    QList<qint32> list;
    for (const QString& prize : prizes)
        list << prize.right(2).toInt();
    return list;
}

Chips LotteryRules::pay(const Bet& bet, const QStringList& prizes)
{
    if (!soundPrizes(prizes) || refusal(bet))
        return Chips::none();
    const QList<qint32> ends = endings(prizes);
    const qint32 special = ends.first();
    const qint64 shares = bet.numbers.size();
    switch (bet.kind) {
    case De: {
        // 0 or 1, as no number stands twice: 10000 on four numbers, one of them right, pays 900000
        // / 4 = 225000.
        const qint64 hits = bet.numbers.count(special);
        return shared(Chips(bet.value) * (90 * hits), shares);
    }
    case Lo: {
        // 3.5 times a share for each time its number ends a prize: 7 halves.
        qint64 hits = 0;
        // 10000 on two numbers, one ending two prizes: 2 hits, 140000 / 4 = 35000. Halving and
        // sharing in one division rounds once.
        for (const qint32 number : bet.numbers)
            hits += ends.count(number);
        return shared(Chips(bet.value) * (7 * hits), 2 * shares);
    }
    case Xien2:
    case Xien3:
    case Xien4: {
        const bool all = std::all_of(bet.numbers.begin(), bet.numbers.end(), [&](qint32 n) { return ends.contains(n); });
        // Indexed by the kind itself, so the first two places are fillers.
        static constexpr qint64 rates[] = {0, 0, 9, 35, 90};
        return all ? Chips(bet.value) * rates[bet.kind] : Chips(0);
    }
    case Dau:
    case Duoi: {
        // The ending is a number here: 07 gives 0 for Đầu and 7 for Đuôi.
        const qint32 digit = bet.kind == Dau ? special / 10 : special % 10;
        return shared(Chips(bet.value) * (8 * qint64(bet.numbers.count(digit))), shares);
    }
    default: return Chips::none();
    }
}

QJsonObject LotteryRules::results(const QString& date, const QStringList& prizes)
{
    QJsonArray best, ends;
    for (int i = 1; i <= 3 && i < prizes.size(); ++i)
        best.append(prizes[i]);
    for (const qint32 ending : endings(prizes))
        ends.append(twoDigits(ending));
    return {{QStringLiteral("date"), date},
            {QStringLiteral("x90"), prizes.value(0)},
            {QStringLiteral("x9"), best},
            {QStringLiteral("x3_5"), ends}};
}
