/*
 * Hands Measure the path of the separate slot program and a failure message.
 */
#include "SlotBench.h"

#include "Measure.h"

void runSlotBench(const QString& programDir)
{
    Measure::printOf(programDir + QStringLiteral("/halvex-bench-slot"), "a reel's pool did not hold its 80 items");
}
