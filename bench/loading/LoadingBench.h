#pragma once
#include <QString>

/// Cold and warm starts to the main scene on a practice portal that serves
/// the game's bundles, beside a bare Qt Quick window's first frame, as ratios.
/// A cold start has an empty bundle cache; a warm one finds every bundle cached.
void runLoadingBench(const QString& programDir, const QString& bundleFolder, int runs);
