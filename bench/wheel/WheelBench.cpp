/*
 * Hands Measure the wheel bench program's path and its failure message.
 */
#include "WheelBench.h"

#include "Measure.h"

void runWheelBench(const QString& programDir)
{
    Measure::printOf(programDir + QStringLiteral("/halvex-bench-wheel"), "the wheels did not come to rest");
}
