#pragma once
#include <QString>

/// Frame times of building a 500-row list, one row a frame, beside empty
/// frames; measured in a program of its own, which needs a GUI application.
void runListBench(const QString& programDir);
