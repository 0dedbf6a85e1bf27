#pragma once
#include "Enums.h"

#include <QString>
#include <optional>

/// The help text "Luật Chơi" of each card game, by lobby: how our portal
/// plays it. A game that has none yet shows nothing.
namespace GameRules {
std::optional<QString> of(LobbyId lobby);
}  // namespace GameRules
