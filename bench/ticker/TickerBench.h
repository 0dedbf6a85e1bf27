#pragma once
#include <QString>

/// Frames of the lobby's ticker and event banners moving beside the still lobby's, in a program of its own.
void runTickerBench(const QString& programDir);
