#pragma once

#include "engine/core/Math.h"
#include "game/Prelude.h"

namespace Corvane::Quarrow::Scripts {

/// The arithmetic between grid positions and the world. A board is centred on the origin, with grid y along world z.
namespace BoardGrid {

/// Grid units, and world units, along a cell's side.
inline constexpr int kCellSize = 2;

/// The world x and z of a grid position.
Vec2i GetWorldPosition(Vec2i gridPosition, Vec2i gridSize);
Vec2i GetGridPosition(Vec2i worldPosition, Vec2i gridSize);

/// 1 when the cell centres along a side of that length have odd world coordinates, else 0.
int CenterOffset(int side);

/// The world coordinate of the cell centre nearest to `coordinate`. A tie goes to the even cell.
int SnapToCell(float coordinate, int side);

bool IsCell(Vec2i gridPosition, Vec2i gridSize);

/// The nearest size that a board can have: whole cells, at least one and not absurdly many.
Vec2i NearestValidSize(Vec2i gridSize);

}  // namespace BoardGrid

}  // namespace Corvane::Quarrow::Scripts
