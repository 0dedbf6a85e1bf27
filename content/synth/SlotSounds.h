#pragma once
#include "Signal.h"

#include <string>
#include <vector>

/// The slot machine's sounds: the reels set off and slowing, a climbing
/// chime for each cell as it lights, coins paid and a stage cleared.
namespace SlotSounds {

struct Named {
    std::string name;
    Signal signal;
};

/// Every sound of the machine at `rate`, each with the name the screen plays it by.
std::vector<Named> all(int rate);

/// How many climbing chimes there are: one for each of the machine's cells.
inline constexpr int comboCount = 15;

}  // namespace SlotSounds
