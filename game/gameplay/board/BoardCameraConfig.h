#pragma once

#include "engine/json/FieldTable.h"
#include "game/Prelude.h"

namespace Corvane::Quarrow::Scripts {

/// How far back the camera stands for boards of about one size.
struct BoardCameraConfig {
    Vec2i boardSize;  ///< in grid units
    float cameraDistanceMultiplier = 1;

    void Fields(FieldTable& table) { ENGINE_FIELDS(table, boardSize, cameraDistanceMultiplier); }
};

}  // namespace Corvane::Quarrow::Scripts
