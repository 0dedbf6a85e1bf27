/*
 * Hands Measure the ticker bench program's path and its failure message.
 */
#include "TickerBench.h"

#include "Measure.h"

void runTickerBench(const QString& programDir)
{
    Measure::printOf(programDir + QStringLiteral("/halvex-bench-ticker"), "the ticker or the banners did not move");
}
