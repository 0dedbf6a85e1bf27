/*
 * Leaves the measuring to a separate program, which exits with 1 when its checks fail.
 */
#include "MiniPokerBench.h"

#include "Measure.h"

void runMiniPokerBench(const QString& programDir)
{
    Measure::printOf(programDir + QStringLiteral("/halvex-bench-minipoker"),
                     "a window was missing, or a spin or a draw did not end as the server said");
}
