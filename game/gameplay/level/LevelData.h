#pragma once

#include <vector>

#include "engine/json/FieldTable.h"
#include "game/Prelude.h"
#include "game/gameplay/level/ElevatorData.h"
#include "game/gameplay/level/Hardness.h"
#include "game/gameplay/level/SeatData.h"
#include "game/gameplay/level/SettlerData.h"

namespace Corvane::Quarrow::Scripts {

/// The board's size and holes in grid units. A cell is two units wide, so cells sit at even positions.
struct GroundData {
    Vec2i gridSize{12, 12};
    /// The cells without ground, each listed once.
    std::vector<Vec2i> obstaclePositions;

    void Fields(FieldTable& table) { ENGINE_FIELDS(table, gridSize, obstaclePositions); }
    bool operator==(const GroundData&) const = default;
};

/// A wood box, placed freely under the board's pieces parent.
struct WoodBoxData {
    /// Clamped into the list of wood-box templates when the box is built.
    int woodBoxId = 0;
    Vec3 position{};
    Vec3 eulerAngle{};

    void Fields(FieldTable& table) { ENGINE_FIELDS(table, woodBoxId, position, eulerAngle); }
    bool operator==(const WoodBoxData&) const = default;
};

/// The root of a level file: read with `json::FromText<LevelData>`, written with `json::ToText` in the pretty style.
struct LevelData {
    GroundData groundData;
    std::vector<SeatData> seats;
    std::vector<SettlerData> settlers;
    std::vector<ElevatorData> elevators;
    /// Only the first is built.
    std::vector<WoodBoxData> woodBoxDatas;
    int durationInSeconds = 0;
    Hardness hardness = Hardness::Normal;
    /// At 0 or less, the board's size decides the camera's distance.
    float cameraDistanceMultiplier = -1;
    /// When false, a seat's id is its index in `seats`, whatever its record holds.
    bool hasConfiguredUniqueIDs = false;

    void Fields(FieldTable& table) {
        ENGINE_FIELDS(table, groundData, seats, settlers, elevators, woodBoxDatas, durationInSeconds, hardness,
                      cameraDistanceMultiplier, hasConfiguredUniqueIDs);
    }
    bool operator==(const LevelData&) const = default;
};

}  // namespace Corvane::Quarrow::Scripts
