/*
 * Scores a hand in one pass over its cards, after three of a rank has been ruled out.
 */
#include "BaCayPoint.h"

#include "CardLogic.h"

#include <algorithm>

namespace BaCayPoint {

QString label(const QList<CardData>& cards)
{
    if (CardLogic::isSamCo(cards))
        return QStringLiteral("SÁP");
    int sum = 0;
    for (const CardData& card : cards) {
        // A high ace (14) is the ace.
        const int rank = card.card == 14 ? 1 : card.card;
        sum += std::min(rank, 10);
    }
    // King, 7 and 3 sum to 20, digit 0, so "10"; ace, 5 and 9 give "5".
    const int digit = sum % 10;
    return QString::number(digit == 0 ? 10 : digit);
}
}  // namespace BaCayPoint
