#pragma once
#include <QString>

/// The release app played through the lobby and four tables on a practice portal of its own, beside a bare window's fade.
void runPlayBench(const QString& programDir, int runs);
