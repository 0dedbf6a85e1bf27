/*
 * Runs halvex-bench-dealer from programDir and relays what it prints.
 */
#include "DealerBench.h"

#include "Measure.h"

void runDealerBench(const QString& programDir)
{
    Measure::printOf(programDir + QStringLiteral("/halvex-bench-dealer"), "the chip pool did not hold its chips");
}
