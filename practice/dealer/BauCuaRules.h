#pragma once
#include "DealerRules.h"

/// Bầu Cua: three dice of the faces 1 to 6 (Hươu, Bầu, Gà, Cá, Cua, Tôm), each
/// face the pot of its number; a stake wins as many times as dice show its pot.
namespace BauCuaRules {
extern const DealerRules::Game game;
}  // namespace BauCuaRules
