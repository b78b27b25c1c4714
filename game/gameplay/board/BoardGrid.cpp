/*
 * Converts between grid positions, whose cells lie at even numbers from 0, and world coordinates
 * centred on the origin.
 */
#include "game/gameplay/board/BoardGrid.h"

#include <algorithm>

namespace Corvane::Quarrow::Scripts::BoardGrid {
namespace {

constexpr int kLongestSide = 128;
/// Keeps the arithmetic in range for a piece that a damaged level puts far off the board.
constexpr float kFarthestCell = 1e6f;

}  // namespace

// On a side of 6 the cells 0, 2, 4 land on -2, 0, 2. On a side of 8 they land on -3, -1, 1, 3,
// which is why CenterOffset is 0 for the one and 1 for the other.
Vec2i GetWorldPosition(Vec2i gridPosition, Vec2i gridSize) {
    return gridPosition - gridSize / 2 + 1;
}

Vec2i GetGridPosition(Vec2i worldPosition, Vec2i gridSize) {
    return worldPosition + gridSize / 2 - 1;
}

int CenterOffset(int side) {
    return (side / 2 + 1) % 2;
}

int SnapToCell(float coordinate, int side) {
    const int offset = CenterOffset(side);
    const float cells = (coordinate - static_cast<float>(offset)) / kCellSize;
    return offset + kCellSize * RoundToInt(std::clamp(cells, -kFarthestCell, kFarthestCell));
}

bool IsCell(Vec2i gridPosition, Vec2i gridSize) {
    const auto isOnSide = [](int position, int side) {
        return position >= 0 && position < side && position % kCellSize == 0;
    };
    return isOnSide(gridPosition.x, gridSize.x) && isOnSide(gridPosition.y, gridSize.y);
}

Vec2i NearestValidSize(Vec2i gridSize) {
    // Odd sides round up, 5 to 6, and 0 becomes 2.
    return (glm::clamp(gridSize, kCellSize, kLongestSide) + 1) / kCellSize * kCellSize;
}

}  // namespace Corvane::Quarrow::Scripts::BoardGrid
