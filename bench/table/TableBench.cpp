/*
 * Passes the card table program's path and a complaint to `Measure::printOf`.
 */
#include "TableBench.h"

#include "Measure.h"

void runTableBench(const QString& programDir)
{
    Measure::printOf(programDir + QStringLiteral("/halvex-bench-table"), "the card table left objects behind");
}
