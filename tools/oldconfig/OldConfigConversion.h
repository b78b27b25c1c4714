#pragma once

#include "game/data/Database.h"
#include "tools/oldconfig/PlumefallLevelConfig.h"

// All of these throw `std::out_of_range` for a config whose numbers are far beyond any board.
namespace Corvane::Quarrow::Scripts {

class PuzzleBoardProcessor;

/// Old boards had no border. This adds a ring of obstacles, which moves every piece by one cell, and opens the cell in
/// front of each elevator.
void ApplyOuterObstacleRingToOldConfig(PlumefallLevelConfig& oldConfig);

/// Carries over the board, the seats with their arrows and layers, the settlers and the elevators, and nothing else.
LevelData ConvertPlumefallLevelConfigToLevelData(const PlumefallLevelConfig& oldConfig, const Database& database);

/// Both steps.
LevelData ConvertOldConfig(PlumefallLevelConfig oldConfig, const Database& database);

/// Both steps; the result also becomes the record that the board builds next.
LevelData ConvertAndSetLevelData(PuzzleBoardProcessor& board, PlumefallLevelConfig oldConfig);

}  // namespace Corvane::Quarrow::Scripts
