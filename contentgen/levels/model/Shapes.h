#pragma once

#include <optional>
#include <span>
#include <vector>

#include "contentgen/levels/model/CellSet.h"
#include "engine/core/Math.h"

namespace contentgen::levels {

/// One of the game's seat shapes, turned and placed.
struct SeatPose {
    int shapeId = 0;
    int yaw = 0;
    Cell pivot = 0;
};

/// The cells of each seat shape about its pivot, by shape id. The first call reads them from the game's database.
std::span<const std::vector<engine::Vec2i>> SeatShapes();

/// The width and depth in cells of each wood box, by its id.
std::span<const engine::Vec2i> WoodBoxSizes();

/// Turns clockwise by a multiple of 90 degrees.
engine::Vec2i Turned(engine::Vec2i offset, int yaw);

/// Empty when the seat would stick out of the largest board.
CellSet CellsOf(SeatPose pose);

/// The least turned pose of that shape, or of any, that covers exactly these cells; none when there is none.
std::optional<SeatPose> PoseOf(CellSet cells, int shapeId);
std::optional<SeatPose> PoseOf(CellSet cells);

}  // namespace contentgen::levels
