/*
 * Draws the faces of a slot spin and works out what the chosen lines pay. Faces come from the
 * weighted draw or from a caller who has them checked; evaluation then reads each chosen line
 * through the payline table, looks for a symbol shown three times or more, and prices it from the
 * bonus table. Nothing is kept between calls. Evaluation checks neither faces nor lines itself, so
 * both must pass the sound checks first.
 */
#include "SlotRules.h"

#include <algorithm>

const std::array<std::array<qint32, SlotRules::reels>, SlotRules::lines>& SlotRules::paylines()
{
    static constexpr std::array<std::array<qint32, reels>, lines> table{{
        {1, 1, 1, 1, 1}, {0, 0, 0, 0, 0}, {2, 2, 2, 2, 2}, {1, 1, 0, 1, 1}, {1, 1, 2, 1, 1},
        {0, 0, 1, 0, 0}, {2, 2, 1, 2, 2}, {0, 2, 0, 2, 0}, {2, 0, 2, 0, 2}, {1, 0, 2, 0, 1},
        {2, 1, 0, 1, 2}, {0, 1, 2, 1, 0}, {1, 2, 1, 0, 1}, {1, 0, 1, 2, 1}, {2, 1, 1, 1, 2},
        {0, 1, 1, 1, 0}, {1, 2, 2, 2, 1}, {1, 0, 0, 0, 1}, {2, 2, 1, 0, 0}, {0, 0, 1, 2, 2},
    }};
    return table;
}

qint32 SlotRules::bonus(qint32 count, qint32 symbol)
{
    // A row for each symbol from 1, a column for counts 3, 4 and 5: four 1s give 30 line bets,
    // five 3s give -15, that is 15 free spins.
    static constexpr qint32 table[symbols][3] = {
        {5, 30, jackpot}, {4, 25, 8000}, {-1, -3, -15}, {4, 20, 500}, {3, 15, 200}, {2, 10, 75}, {0, 6, 30},
    };
    if (count < 3 || count > 5 || symbol < 1 || symbol > symbols)
        return 0;
    return table[symbol - 1][count - 3];
}

SlotRules::Outcome SlotRules::evaluate(const Faces& faces, const QList<qint32>& chosen, qint64 lineBet)
{
    Outcome outcome;
    for (qint32 line = 1; line <= lines; ++line) {
        if (!chosen.contains(line))
            continue;
        const std::array<qint32, reels>& rowOf = paylines()[line - 1];
        std::array<qint32, reels> shown{};
        for (int reel = 0; reel < reels; ++reel)
            shown[reel] = faces[rowOf[reel]][reel];
        // Three of five alike make the middle of the five in order.
        std::array<qint32, reels> sorted = shown;
        std::ranges::sort(sorted);
        const qint32 face = sorted[2];
        PayLine pay{line, face, {}};
        for (int reel = 0; reel < reels; ++reel)
            if (shown[reel] == face)
                pay.matched.append(rowOf[reel] * reels + reel);
        if (pay.matched.size() < 3)
            continue;
        const qint32 value = bonus(qint32(pay.matched.size()), face);
        // The jackpot mark is negative too, so it must be tested first; otherwise five 1s would
        // give 1000 free spins.
        if (value == jackpot)
            outcome.wonJackpot = true;
        else if (value < 0)
            outcome.freeSpins -= value;
        else
            outcome.win += Chips(value) * lineBet;
        outcome.payLines.append(pay);
    }
    return outcome;
}

bool SlotRules::soundLines(const QList<qint32>& chosen)
{
    if (chosen.isEmpty() || chosen.size() > lines)
        return false;
    // indexOf finds the first equal entry, so {4, 9, 4} fails at index 2.
    for (qsizetype i = 0; i < chosen.size(); ++i)
        if (chosen[i] < 1 || chosen[i] > lines || chosen.indexOf(chosen[i]) != i)
            return false;
    return true;
}

SlotRules::Faces SlotRules::draw(std::mt19937& reel)
{
    // The weights sum to 22, so a cell shows symbol 1 once in 22 draws and symbol 7 six times. The
    // distribution counts from 0, hence the + 1 below.
    std::discrete_distribution<qint32> weights({1, 1, 2, 3, 4, 5, 6});
    Faces faces{};
    for (auto& row : faces)
        for (qint32& face : row)
            face = weights(reel) + 1;
    return faces;
}

bool SlotRules::soundFaces(const Faces& faces)
{
    return std::ranges::all_of(faces, [](const auto& row) {
        return std::ranges::all_of(row, [](qint32 face) { return face >= 1 && face <= symbols; });
    });
}
