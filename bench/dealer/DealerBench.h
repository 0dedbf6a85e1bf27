#pragma once
#include <QString>

/// Frames of the dealer table's chips beside its idle frames, in a program of its own.
void runDealerBench(const QString& programDir);
