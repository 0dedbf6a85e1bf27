/*
 * Passes the Tài Xỉu program's path and a complaint to `Measure::printOf`.
 */
#include "TaiXiuBench.h"

#include "Measure.h"

void runTaiXiuBench(const QString& programDir)
{
    Measure::printOf(programDir + QStringLiteral("/halvex-bench-taixiu"), "the window or its trend board was missing");
}
