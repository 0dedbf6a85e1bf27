#pragma once
#include <QString>

/// Mini poker's five reels and floating texts, and Trên Dưới's reel and countdown, beside the idle window.
void runMiniPokerBench(const QString& programDir);
