#pragma once
#include <QString>

/// Loads and unloads of the card table's scene against an empty scene; its program lies in `programDir`.
void runTableBench(const QString& programDir);
