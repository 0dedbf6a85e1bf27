#pragma once
#include <QString>

/// Frames of the lucky wheel spinning beside its idle panel's, in a program of its own.
void runWheelBench(const QString& programDir);
