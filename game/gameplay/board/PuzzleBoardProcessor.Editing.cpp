/*
 * Changes the board in place: adds and removes settlers, holes and elevators, resizes the grid,
 * and moves settlers into elevators that share their cell. Pieces are found by cell among the
 * board's lists, and a removed piece has to leave both its list and the scene. Changes to the
 * holes or the size are followed by CreateGround, which rebuilds from them.
 */
#include "game/gameplay/board/PuzzleBoardProcessor.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "engine/core/Strings.h"
#include "game/data/Database.h"
#include "game/gameplay/board/BoardGrid.h"
#include "game/gameplay/seats/Seat.h"
#include "game/gameplay/settlers/Elevator.h"
#include "game/gameplay/settlers/Settler.h"

namespace Corvane::Quarrow::Scripts {
namespace {

constexpr int kLongestEditedSide = 64;

// Takes text such as 12x8. A side that is no number becomes 0 and is refused, as its nearest valid
// size is 2. So is 7, whose nearest is 8, and 66, which is over the limit.
std::optional<Vec2i> ParseGridSize(std::string_view input) {
    const std::vector<std::string_view> sides = strings::Split(input, 'x');
    if (sides.size() < 2) return std::nullopt;
    const Vec2i size(strings::ParseInt(sides[0]).value_or(0), strings::ParseInt(sides[1]).value_or(0));
    if (BoardGrid::NearestValidSize(size) != size || std::max(size.x, size.y) > kLongestEditedSide) return std::nullopt;
    return size;
}

// The list comes in by value, so filtering it leaves the board's own list untouched. Empty
// references are dropped before CellOf could use them.
template <class Piece>
std::vector<Ref<Piece>> PiecesOn(Vec2i cell, const PuzzleBoardProcessor& board, std::vector<Ref<Piece>> pieces) {
    std::erase_if(pieces, [&](Ref<Piece> piece) { return !piece || board.CellOf(*piece) != cell; });
    return pieces;
}

template <class Piece>
void Discard(const std::vector<Ref<Piece>>& pieces, std::vector<Ref<Piece>>& list) {
    for (const Ref<Piece> piece : pieces) {
        // Callers pass a filtered copy as the pieces, so erasing from the board's list does not
        // disturb this loop.
        std::erase(list, piece);
        Destroy(piece->Object());
    }
}

}  // namespace

void PuzzleBoardProcessor::ModifySettler(bool isAdd, Vec2i settlerPosition, Color color) {
    if (!_currentLevelData) return;
    const std::vector<Ref<Settler>> there = PiecesOn(settlerPosition, *this, _settlers);
    // Removal ignores the colour: every settler on the cell goes. Adding is refused only for a
    // colour already there, so settlers of different colours can share a cell.
    if (!isAdd) return Discard(there, _settlers);
    if (std::ranges::any_of(there, [color](Ref<Settler> settler) { return settler->GetColor() == color; })) return;
    const SettlerData data{.gridPos = settlerPosition, .colorIndex = Database::Instance().IndexOfColor(color)};
    if (const Ref<Settler> settler = SpawnSettler(data)) settler->SetVisualActive();
}

void PuzzleBoardProcessor::ModifyObstacle(bool isAdd, Vec2i obstaclePosition) {
    if (!_currentLevelData) return;
    const auto listed = std::ranges::find(_currentObstaclePositions, obstaclePosition);
    const bool isListed = listed != _currentObstaclePositions.end();
    if (isAdd) {
        // Nothing changes for a hole that is already listed or lies off the cells, so the ground
        // is not rebuilt. A removal rebuilds it either way.
        if (isListed || !BoardGrid::IsCell(obstaclePosition, _gridSize)) return;
        _currentObstaclePositions.push_back(obstaclePosition);
    } else if (isListed) {
        _currentObstaclePositions.erase(listed);
    }
    CreateGround();
}

void PuzzleBoardProcessor::ModifyElevator(bool isAdd, Vec2i elevatorPosition, float rotationY) {
    if (!_currentLevelData) return;
    const std::vector<Ref<Elevator>> there = PiecesOn(elevatorPosition, *this, _elevators);
    if (!isAdd) return Discard(there, _elevators);
    if (there.empty())
        SpawnElevator({.position = elevatorPosition, .gridPos = elevatorPosition, .rotationY = rotationY});
}

void PuzzleBoardProcessor::ResetGrid(std::string_view input) {
    const std::optional<Vec2i> size = ParseGridSize(input);
    if (!size) return;
    // Read before the size changes, because the pieces move by the difference between the new
    // offset and the old.
    const Vec2i oldOffset(GridCenterOffsetX(), GridCenterOffsetY());
    _gridSize = *size;
    ShiftPieces(Vec2i(GridCenterOffsetX(), GridCenterOffsetY()) - oldOffset);
    // Must come before CreateGround, so that the new ground has none of the old holes.
    _currentObstaclePositions.clear();
    CreateGround();

    // A framing that was chosen for the old size would cut the new board off.
    if (_currentLevelData) _currentLevelData->cameraDistanceMultiplier = -1;
    // The level's multiplier is now below 0, so this takes the table row nearest the new size and
    // keeps the current side of view.
    SetBoardCameraPosition(currentCameraRotation);
}

void PuzzleBoardProcessor::ShiftPieces(Vec2i distance) {
    for (SceneObject& piece : seatsParent->Children())
        piece.SetPosition(piece.Position() + Vec3(distance.x, 0, distance.y));
    // The seats settle on the grid only after the shift, from their new places.
    for (const Ref<Seat> seat : _seats) seat->JumpToGrid();
}

void PuzzleBoardProcessor::PullSettlersIntoElevators() {
    if (_elevators.empty()) return Log::Info("No elevators to check");
    if (_settlers.empty()) return Log::Info("No settlers to check");
    int pulled = 0;
    // An empty reference in the list counts as no settlers pulled.
    for (const Ref<Elevator> elevator : _elevators) pulled += elevator ? PullSettlersInto(*elevator) : 0;
    Log::Info("PullSettlersIntoElevators completed. Total settlers pulled: {}", pulled);
}

int PuzzleBoardProcessor::PullSettlersInto(Elevator& elevator) {
    const Vec2i cell = CellOf(elevator);
    // This copy is taken before the loop, so a settler that the elevator spawns meanwhile is
    // neither pulled in again nor counted.
    const std::vector<Ref<Settler>> settlers = PiecesOn(cell, *this, _settlers);
    for (const Ref<Settler> settler : settlers) {
        // The colour is read and queued first, while the settler still exists. It then leaves the
        // board before the elevator is told to spawn the next one.
        const int colorIndex = Database::Instance().IndexOfColor(settler->GetColor());
        elevator.AddSettlerToQueue({.gridPos = cell, .colorIndex = colorIndex});
        RemoveSettler(settler);
        Destroy(settler->Object());
        Log::Info("Pulled settler (Color: {}) into elevator at position ({}, {})", colorIndex, cell.x, cell.y);
        elevator.ForceSpawnNextSettler();
    }
    return static_cast<int>(settlers.size());
}

void PuzzleBoardProcessor::ClearLineRenderers() {
    for (const Ref<Seat> seat : _seats) seat->ClearLineRenderer();
}

}  // namespace Corvane::Quarrow::Scripts
