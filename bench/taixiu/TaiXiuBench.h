#pragma once
#include <QString>

/// Mini Tài Xỉu's frames through a match's end, its squeeze and its trend board, beside the idle window.
void runTaiXiuBench(const QString& programDir);
