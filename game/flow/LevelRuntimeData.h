#pragma once

#include <memory>

#include "game/gameplay/level/LevelData.h"
#include "telemetry/tracker/QuarrowTracker.h"

namespace Corvane::Quarrow::Scripts {

/// One start of a level: what is played, and where its results are gathered. The level controller, the HUD and the
/// result panels share one object, so each sees what the others write.
struct LevelRuntimeData : LevelReport {
    LevelData levelData;
    /// The level's file in the catalogue, which is registered as played after a win.
    int levelFileIndex = 0;
    bool isCustomBoard = false;
    bool isBoardCleared = false;
    /// Seconds left on the countdown.
    int remainingTime = 0;
    int coinsEarned = 0;

    int LevelIndex() const { return currentLevel; }
};

}  // namespace Corvane::Quarrow::Scripts
