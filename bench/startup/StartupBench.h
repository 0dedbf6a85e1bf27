#pragma once
#include <QString>

/// Cold start to the first frame: the app against a bare Qt Quick window,
/// each a fresh process, as the median of `runs` starts.
void runStartupBench(const QString& programDir, int runs);
