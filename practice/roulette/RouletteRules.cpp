/*
 * Checks the bets of a spin and works out what each returns for the number that came up. A request
 * passes through read first, which refuses the whole of it at the first bad bet; returns then
 * relies on the kinds, counts and stakes read has checked. Kinds below red carry their own
 * numbers, while the others are decided by covers.
 */
#include "RouletteRules.h"

#include <QJsonObject>
#include <algorithm>

namespace RouletteRules {
namespace {
constexpr std::array<qint32, 18> reds{1, 3, 5, 7, 9, 12, 14, 16, 18, 19, 21, 23, 25, 27, 30, 32, 34, 36};
constexpr qint32 highest = 36;

/// How many numbers each listed kind covers: one, two, three, four, six, twelve (three kinds).
qsizetype countOf(qint32 kind)
{
    constexpr std::array<qsizetype, 8> counts{1, 2, 3, 4, 6, 12, 12, 12};
    return kind >= 0 && kind < qint32(counts.size()) ? counts[std::size_t(kind)] : -1;
}
}  // namespace

bool isRed(qint32 number) { return std::find(reds.begin(), reds.end(), number) != reds.end(); }

bool covers(qint32 kind, qint32 number)
{
    // This must come before the switch: zero would otherwise count as black, even and low.
    if (number < 1 || number > highest)
        return false;
    switch (kind) {
    case red: return isRed(number);
    case black: return !isRed(number);
    case even: return number % 2 == 0;
    case odd: return number % 2 == 1;
    case low: return number <= 18;
    case high: return number >= 19;
    default: return false;
    }
}

std::optional<QList<Bet>> read(const QJsonArray& bets, QString* why)
{
    const auto refuse = [why](const QString& reason) {
        if (why)
            *why = reason;
        return std::nullopt;
    };
    if (bets.isEmpty())
        return refuse(QStringLiteral("no bets"));
    QList<Bet> read;
    for (const QJsonValue value : bets) {
        const QJsonObject object = value.toObject();
        Bet bet;
        // A missing or non-numeric type becomes -1 and is refused below, and a missing stake
        // becomes 0 and is refused too.
        bet.kind = object.value(QLatin1String("type")).toInt(-1);
        bet.stake = object.value(QLatin1String("bet")).toInteger(0);
        for (const QJsonValue number : object.value(QLatin1String("pot")).toArray()) {
            const qint32 n = number.toInt(-1);
            // Duplicates are refused because the count check alone would accept 5 and 5 as a bet
            // on two numbers. A fraction such as 2.5 becomes -1 through toInt and is refused as
            // well.
            if (!number.isDouble() || n < 0 || n > highest || bet.numbers.contains(n))
                return refuse(QStringLiteral("a bet covers a number twice or one off the wheel"));
            bet.numbers.append(n);
        }
        if (bet.kind < 0 || bet.kind > high)
            return refuse(QStringLiteral("no bet of kind %1").arg(bet.kind));
        // An outside bet must list no numbers, since its kind already says what it covers.
        const qsizetype wanted = bet.kind < red ? countOf(bet.kind) : 0;
        if (bet.numbers.size() != wanted)
            return refuse(QStringLiteral("a bet of kind %1 must cover %2 numbers").arg(bet.kind).arg(wanted));
        if (bet.stake <= 0)
            return refuse(QStringLiteral("a bet's stake is not above zero"));
        read.append(bet);
    }
    return read;
}

Chips returns(const Bet& bet, qint32 number)
{
    if (bet.kind >= red)
        return covers(bet.kind, number) ? Chips(bet.stake) * 2 : Chips(0);
    // The test for an empty list also guards the division below against zero.
    if (bet.numbers.isEmpty() || !bet.numbers.contains(number))
        return 0;
    // Multiplying first keeps the result exact, as each allowed count divides 36: a stake of 100
    // on four numbers gives 3600 / 4 = 900. A product that does not fit is handed back invalid for
    // the caller to check.
    const Chips whole = Chips(bet.stake) * 36;
    return whole.valid() ? Chips(*whole / bet.numbers.size()) : whole;
}
}  // namespace RouletteRules
