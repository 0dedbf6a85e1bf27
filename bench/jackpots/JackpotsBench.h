#pragma once
#include <QString>

/// The super jackpot's dice rolling, the fund board and the lobby's ticker counting, beside the idle lobby.
void runJackpotsBench(const QString& programDir);
