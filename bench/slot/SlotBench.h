#pragma once
#include <QString>

/// The slot machine's frames while its reels spin and its lines light, beside the idle machine.
void runSlotBench(const QString& programDir);
