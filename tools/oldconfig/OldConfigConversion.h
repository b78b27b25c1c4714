#pragma once

#include "game/data/Database.h"
#include "tools/oldconfig/PlumefallLevelConfig.h"

// Both steps throw `std::out_of_range` for a config whose numbers are far beyond any board.
namespace Corvane::Quarrow::Scripts {

/// Old boards had no border. This adds a ring of obstacles, which moves every piece by one cell, and opens the cell in
/// front of each elevator.
void ApplyOuterObstacleRingToOldConfig(PlumefallLevelConfig& oldConfig);

/// Carries over the board, the seats with their arrows and layers, the settlers and the elevators, and nothing else.
LevelData ConvertPlumefallLevelConfigToLevelData(const PlumefallLevelConfig& oldConfig, const Database& database);

}  // namespace Corvane::Quarrow::Scripts
