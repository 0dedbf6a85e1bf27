// The offline pay calculator of the slot machines, over the paylines of
// SlotLine: the server pays every spin, and this tells what it should pay.
#include "CheckedCoins.h"
#include "MiniGameRecords.h"
#include "SlotLine.h"

#include <algorithm>
#include <limits>

namespace {
/// By symbol 1 to 7, what 3, 4 and 5 of it on a line pay.
constexpr std::array<std::array<qint32, 3>, 7> bonusTable{{
    {5, 30, Result::jackpot},
    {4, 25, 8000},
    {-1, -3, -15},
    {4, 20, 500},
    {3, 15, 200},
    {2, 10, 75},
    {0, 6, 30},
}};
}  // namespace

qint32 Result::GetBonus(int count, int symbol)
{
    if (count < 3 || count > 5 || symbol < 1 || symbol > 7)
        return 0;
    return bonusTable[std::size_t(symbol - 1)][std::size_t(count - 3)];
}

bool Result::CalculateResult(const QList<qint32>& selectedLines)
{
    const QList<QList<qint32>>& faces = reelSlots.faces;
    if (faces.size() != SlotLine::rows
        || std::ranges::any_of(faces, [](const QList<qint32>& row) { return row.size() != SlotLine::reels; }))
        return false;
    payLines.clear();
    winCash = 0;
    freeSpins = 0;
    isWinJackpot = false;
    jackpotNum = 0;
    for (int line = 1; line <= SlotLine::lineCount; ++line) {
        const SlotLine::Line& points = SlotLine::GetLine(line);
        std::array<qint32, SlotLine::reels> shown{};
        for (int reel = 0; reel < SlotLine::reels; ++reel)
            shown[reel] = faces[points[reel].x][points[reel].y];
        std::array<qint32, SlotLine::reels> sorted = shown;
        std::ranges::sort(sorted);
        // The median face is the only one that can show three times or more.
        const qint32 symbol = sorted[2];
        PayLine pay{.line = line, .face = symbol};
        for (int reel = 0; reel < SlotLine::reels; ++reel)
            if (shown[reel] == symbol)
                pay.matched.append(SlotLine::cellOf(points[reel]));
        if (pay.matched.size() <= 2 || !selectedLines.contains(line))
            continue;
        payLines.append(pay);
        const qint32 bonus = GetBonus(int(pay.matched.size()), symbol);
        if (bonus == jackpot) {
            // The fund is the server's: the calculator only marks it won.
            isWinJackpot = true;
            jackpotNum = line;
        } else if (bonus < 0) {
            freeSpins -= bonus;
        } else if (bonus > 0) {
            const std::optional<qint64> paid = CheckedCoins::multiply(betChips, bonus);
            const std::optional<qint64> sum = paid ? CheckedCoins::add(winCash, *paid) : std::nullopt;
            if (!sum)
                return false;
            winCash = *sum;
        }
    }
    return true;
}
