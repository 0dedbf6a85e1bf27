#pragma once
#include "Record.h"

/// A lottery bet's game, as the lottery's bet event would carry it.
struct GameLottery {
    qint32 gameId = 0;
    RECORD_FIELDS(gameId)
};
