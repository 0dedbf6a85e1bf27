/*
 * Holds the board's arithmetic and settles each area with it. RoulletArea::wins compares single
 * numbers and splits directly, and asks the helpers about columns, dozens, halves, colours and
 * parity. The helpers answer for zero too, so wins rules zero out before it asks them.
 */
#include "RoulletPotType.h"

#include <algorithm>

namespace RoulletBoard {
namespace {
constexpr std::array<qint32, 18> lstNumbetRed{1, 3, 5, 7, 9, 12, 14, 16, 18, 19, 21, 23, 25, 27, 30, 32, 34, 36};
}

bool IsRedNumber(qint32 number) { return std::find(lstNumbetRed.begin(), lstNumbetRed.end(), number) != lstNumbetRed.end(); }
bool IsEvenNumber(qint32 number) { return number % 2 == 0; }
bool IsHalfDownTable(qint32 number) { return number < 19; }

QList<qint32> numbersOf(Roullet_Col col)
{
    const qint32 first = static_cast<qint32>(col) + 1;
    QList<qint32> numbers;
    if (first < 1 || first > 3)
        return numbers;
    for (qint32 n = first; n <= 36; n += 3)
        numbers << n;
    return numbers;
}

QList<qint32> numbersOf(Roullet_Group group)
{
    const qint32 index = static_cast<qint32>(group);
    QList<qint32> numbers;
    if (index < 0 || index > 2)
        return numbers;
    for (qint32 n = index * 12 + 1; n <= index * 12 + 12; ++n)
        numbers << n;
    return numbers;
}

Roullet_Col CheckColWin(qint32 number)
{
    for (const Roullet_Col col : {Roullet_Col::Col1, Roullet_Col::Col2, Roullet_Col::Col3})
        if (numbersOf(col).contains(number))
            return col;
    return Roullet_Col::Col1;
}

Roullet_Group CheckGroupWin(qint32 number)
{
    for (const Roullet_Group group : {Roullet_Group::Group1, Roullet_Group::Group2, Roullet_Group::Group3})
        if (numbersOf(group).contains(number))
            return group;
    return Roullet_Group::Group1;
}
}  // namespace RoulletBoard

std::optional<bool> RoulletArea::wins(qint32 number) const
{
    using namespace RoulletBoard;
    if (numbetPot >= 0)
        return numbetPot == number;
    // Tested before the next check, because split (-6) lies below parity (-5) and would otherwise
    // count as an area that takes nothing.
    if (numbetPot == split)
        return numbers.contains(number);
    if (numbetPot < parity)
        return std::nullopt;
    // Without this, zero would win the first column and dozen, which the helpers fall back to, and
    // also the lower half, even and black, since 0 is below 19, even and not red.
    if (number == 0)
        return false;
    switch (numbetPot) {
    case dozen: return groupPot == CheckGroupWin(number);
    case column: return colPot == CheckColWin(number);
    case half: return IsHalfDownTable(number) == isHalfDown;
    case colour: return IsRedNumber(number) == isRedColor;
    default: return IsEvenNumber(number) == isEvenPot;
    }
}
