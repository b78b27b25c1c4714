/*
 * Lays and removes the tiles and the border, and converts between grid positions and world points.
 * Every conversion depends on the current grid size, so size and holes must be set before the
 * ground is built. A build clears the old ground, lays a tile on each cell that is not a hole, and
 * then places border pieces along the traced outline.
 */
#include "game/gameplay/board/PuzzleBoardProcessor.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "game/data/Configurations.h"
#include "game/data/Database.h"
#include "game/gameplay/board/BoardGrid.h"
#include "game/gameplay/board/BoardOutline.h"
#include "game/gameplay/board/Tile.h"
#include "game/gameplay/input/PuzzlePlayer.h"

namespace Corvane::Quarrow::Scripts {
namespace {

// The grid and the configuration each state a cell size; the build stops if they come to differ.
static_assert(BoardGrid::kCellSize == Configurations::MOVE_CELL_SIZE);

constexpr Vec3 kBorderScale{1, 1.45f, 1};
constexpr float kHighlightRadius = 1;

}  // namespace

int PuzzleBoardProcessor::GridCenterOffsetX() const {
    return BoardGrid::CenterOffset(_gridSize.x);
}

int PuzzleBoardProcessor::GridCenterOffsetY() const {
    return BoardGrid::CenterOffset(_gridSize.y);
}

Vec3 PuzzleBoardProcessor::WorldPoint(Vec2 gridPosition) const {
    // Only the offset comes from the integer helper, so a fractional grid position keeps its
    // fraction. Grid y becomes world z.
    const Vec2 point = gridPosition + Vec2(BoardGrid::GetWorldPosition({}, _gridSize));
    return {point.x, 0, point.y};
}

Vec2 PuzzleBoardProcessor::GridPoint(Vec3 worldPosition) const {
    return Vec2(worldPosition.x, worldPosition.z) + Vec2(BoardGrid::GetGridPosition({}, _gridSize));
}

Vec2i PuzzleBoardProcessor::GetRoundedPositionFromRandomWorldPosition(Vec3 worldPosition) const {
    return {BoardGrid::SnapToCell(worldPosition.x, _gridSize.x), BoardGrid::SnapToCell(worldPosition.z, _gridSize.y)};
}

Vec2i PuzzleBoardProcessor::GetGridPositionFromRandomWorldPosition(Vec3 worldPosition) const {
    // Snapping comes first, so that the conversion starts from a cell centre and not from a point
    // between cells.
    return BoardGrid::GetGridPosition(GetRoundedPositionFromRandomWorldPosition(worldPosition), _gridSize);
}

std::vector<Vec2i> PuzzleBoardProcessor::GetObstaclePositionsForAlgorithm() const {
    std::vector<Vec2i> cells = _currentObstaclePositions;
    // Grid positions advance by the cell size from one cell to the next. With a cell size of 2,
    // (4, 6) would become (2, 3).
    for (Vec2i& cell : cells) cell /= BoardGrid::kCellSize;
    return cells;
}

void PuzzleBoardProcessor::CreateGround() {
    ClearGround();
    const int skinID = Configurations::BACKGROUND_SKIN_ID();
    puzzlePlayer->gameManager->Hud().SetBackgroundColor(skinID);
    CreateGrid(skinID);
    // Undoes the stretch left by an earlier build, so that the new pieces are placed under an
    // unscaled parent. The height scale of 1.45 then applies to all of them at once.
    obstaclesParent->SetLocalScale(1);
    CreateBorder(*obstaclesParent, skinID);
    obstaclesParent->SetLocalScale(kBorderScale);
}

void PuzzleBoardProcessor::ClearGround() {
    // The list is emptied before the tiles are destroyed, so the member holds no reference to a
    // dead tile.
    for (const Ref<Tile> tile : std::exchange(_groundCells, {})) {
        if (tile) DestroyImmediately(tile->Object());
    }
    for (const Ref<SceneObject> piece : std::exchange(_moduleObstacles, {})) DestroyImmediately(piece);
}

void PuzzleBoardProcessor::CreateGrid(int skinID) {
    const Template& tileTemplate = Database::Instance().groundCellPrefab;
    if (!tileTemplate) return Log::Error("groundCellPrefab is not assigned in Database.");

    for (int y = 0; y < _gridSize.y; y += BoardGrid::kCellSize) {
        for (int x = 0; x < _gridSize.x; x += BoardGrid::kCellSize) {
            // A hole must match the cell's grid position exactly to leave a gap.
            if (std::ranges::count(_currentObstaclePositions, Vec2i(x, y)) > 0) continue;
            const SceneObject& object = Instantiate(tileTemplate, WorldPoint({x, y}), kNoRotation, _groundParent);
            _groundCells.emplace_back(object.GetComponent<Tile>())->Init(skinID);
        }
    }
}

void PuzzleBoardProcessor::CreateBorder(SceneObject& parent, int skinID) {
    for (const BoardOutline::Piece& piece : BoardOutline::Trace(_gridSize, _currentObstaclePositions)) {
        // The piece type's number is the index here, so the prefab list must keep the order of the
        // enum. A missing entry throws.
        const Template& source = moduleObstaclePrefabs.at(static_cast<std::size_t>(piece.type));
        SceneObject& object = ObjectInstanceGrid(source, parent, piece.position, piece.length, piece.yaw);
        object.GetComponent<BackgroundSkin>()->Init(skinID);
        _moduleObstacles.emplace_back(object);
    }
}

SceneObject& PuzzleBoardProcessor::ObjectInstanceGrid(const Template& piece, SceneObject& parent, Vec2i gridPosition,
                                                      int scaleX, int yaw) const {
    SceneObject& object = Instantiate(piece, WorldPoint(gridPosition), FromYaw(static_cast<float>(yaw)), parent);
    object.SetLocalScale({scaleX, 1, 1});
    return object;
}

void PuzzleBoardProcessor::SetTilesInteracting(std::span<const Vec3> markers) {
    for (const Ref<Tile> tile : _groundCells) {
        if (!tile) continue;
        const Vec3 position = tile->Object().Position();
        // The distance includes height: a marker 0.9 to the side and 0.9 above a tile is about
        // 1.27 away and does not light it. With no markers, all tiles go dark.
        tile->SetInteracting(std::ranges::any_of(
            markers, [position](Vec3 marker) { return glm::distance(marker, position) <= kHighlightRadius; }));
    }
}

}  // namespace Corvane::Quarrow::Scripts
