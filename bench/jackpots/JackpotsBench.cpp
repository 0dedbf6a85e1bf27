/*
 * Hands Measure::printOf the path of the jackpots program in programDir and a failure text.
 */
#include "JackpotsBench.h"

#include "Measure.h"

void runJackpotsBench(const QString& programDir)
{
    Measure::printOf(programDir + QStringLiteral("/halvex-bench-jackpots"),
                     "a count did not reach the server's figures, or the dice did not stop on its faces");
}
