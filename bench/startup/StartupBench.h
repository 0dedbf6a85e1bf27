#pragma once
#include <QString>

/// A warm start to the interactive login screen, step by step, against a
/// bare Qt Quick window that loads one QML file, each a fresh process, as the
/// median of `runs` starts; offscreen and on Xvfb, on a practice portal that
/// serves the bundles of `bundleFolder`. Also the memory at the end.
void runStartupBench(const QString& programDir, const QString& bundleFolder, int runs);
