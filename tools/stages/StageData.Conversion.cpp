/*
 * Converts a parsed stage into a level for this game. The board analysis comes first, because its
 * lowest corner is the origin that is subtracted from every hole, cell and matched seat position.
 * Cells then yield settlers and elevators, and boxes yield seats through `FindMatchingSeat`. The
 * helpers return none for whatever has no counterpart, and the caller leaves that out and goes on.
 */
#include "tools/stages/StageData.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "game/gameplay/mechanics/FreezingSeatMechanic.h"
#include "game/gameplay/mechanics/LayeredSeatMechanic.h"
#include "game/gameplay/mechanics/LockedSeatMechanic.h"
#include "game/gameplay/mechanics/PointerSeatMechanic.h"
#include "game/gameplay/mechanics/StoneSeatMechanic.h"
#include "tools/ImportedCell.h"
#include "tools/SeatMirror.h"

namespace Corvane::Quarrow::Scripts::TarnwickData {
namespace {

// `None` comes out as -1.
int ColorIndex(ColorType color) {
    return static_cast<int>(color);
}

// The cell must already be relative to the board's origin. Only the first `Key` gimmick is used,
// and its colour is kept apart from the cat's own; other gimmicks are not carried over.
SettlerData ConvertStandingCat(const CatData& cat, Vec2i cell) {
    SettlerData settler{.gridPos = CellToGrid(cell), .colorIndex = ColorIndex(cat.Color)};
    const auto key = std::ranges::find(cat.Gimmicks, CatGimmickType::Key, &CatGimmickData::Type);
    if (key != cat.Gimmicks.end()) {
        settler.hasKey = true;
        settler.keyColorIndex = ColorIndex(key->Color);
    }
    return settler;
}

/// None for a gimmick that this game has no mechanic for.
std::optional<SeatMechanicData> ConvertGimmick(const BoxGimmickData& gimmick) {
    using LockedAxis = PointerSeatMechanic::LockedAxis;
    // Any orientation other than `Horizontal`, `None` included, gives Z. Only `AxisLock` uses the
    // result.
    const LockedAxis axis = gimmick.Orientation == Orientation::Horizontal ? LockedAxis::X : LockedAxis::Z;
    switch (gimmick.Type) {
        case BoxGimmickType::AxisLock: return PointerSeatMechanic(axis).ToRecord();
        case BoxGimmickType::Layer: return LayeredSeatMechanic(ColorIndex(gimmick.Color)).ToRecord();
        case BoxGimmickType::Lock: return LockedSeatMechanic(ColorIndex(gimmick.Color)).ToRecord();
        case BoxGimmickType::Ice: return FreezingSeatMechanic(gimmick.Count).ToRecord();
        case BoxGimmickType::Sand: return StoneSeatMechanic().ToRecord();
        default: return std::nullopt;
    }
}

// The index is the box's place in the stage and becomes the seat's `uniqueID`. Boxes that are left
// out therefore leave gaps: if box 1 of three has no match, the ids are 0 and 2.
std::optional<SeatData> ConvertBox(const BoxData& box, int index, Vec2i origin, const Database& database) {
    // Left out without the warning that an unmatched box gets.
    if (box.Cells.empty()) return std::nullopt;
    const std::optional<SeatMatchResult> match = StageData::FindMatchingSeat(box.Cells, &database);
    if (!match) {
        Log::Warning("No matching seat definition found for box {} with cells: {}", index, Describe(box.Cells));
        return std::nullopt;
    }
    // The shape is stored as its place in `seatDefinitions`, so reordering that list changes which
    // shape an id means. The origin is subtracted before the change to grid units: a match at (7,
    // 5) with the origin at (4, 2) passes (3, 3) on. The rotation is negated because a match turns
    // counter-clockwise and a seat's yaw clockwise, so 90 goes in as -90.
    SeatData seat{.shapeID = std::to_string(StageData::GetSeatDefinitionIndex(match->seatDefinition, database)),
                  .position = CellToGrid(match->position - origin),
                  .rotation = WrapDegrees(-match->rotation),
                  .colorID = ColorIndex(box.Color),
                  .uniqueID = index};
    // Gimmicks without a mechanic are skipped without a log line; the others keep their order.
    for (const BoxGimmickData& gimmick : box.Gimmicks)
        if (const auto mechanic = ConvertGimmick(gimmick)) seat.seatMechanicDatas.push_back(*mechanic);
    return seat;
}

std::optional<ElevatorData> ConvertBlock(const BlockData& block, Vec2i cell) {
    if (block.Type != BlockType::Lift && block.Type != BlockType::Tower) return std::nullopt;
    const bool isTower = block.Type == BlockType::Tower;
    // A tower stays on its own cell, while a lift moves one cell in its direction and may land off
    // the board: one that serves (0, 3) from the left stands at (-1, 3). Both positions below are
    // taken from the moved cell.
    if (!isTower) cell = StageData::ShiftElevatorPosition(cell, block.Direction);
    return ElevatorData{.position = cell,
                        .gridPos = CellToGrid(cell),
                        .rotationY = StageData::GetRotationFromDirection(block.Direction),
                        .settlerDataList = StageData::ConvertCatsToSettlers(block.Cats),
                        .elevatorType = isTower ? ElevatorType::Tube : ElevatorType::Normal};
}

}  // namespace

std::optional<LevelData> StageData::ConvertToLevelData(const Database* database) const {
    if (!database) {
        Log::Error("Database is null. Cannot convert StageData to LevelData.");
        return std::nullopt;
    }
    // The origin comes from `Cells` alone, and boxes are moved by the same amount so that seats
    // and floor stay aligned.
    const BoardAnalysisResult board = AnalyzeBoard();
    const Vec2i origin = board.minPosition;
    LevelData level{.groundData = {.gridSize = CellToGrid(board.boardSize)},
                    .durationInSeconds = TimeLimit,
                    .hardness = static_cast<Hardness>(Difficulty),
                    .cameraDistanceMultiplier = 1};
    for (Vec2i hole : board.obstacles) level.groundData.obstaclePositions.push_back(CellToGrid(hole - origin));
    for (const CellData& cell : Cells) {
        // One cell can yield both a settler and an elevator, so the cat is handled before the test
        // that skips cells without a block.
        if (cell.Cat) level.settlers.push_back(ConvertStandingCat(*cell.Cat, cell.Index - origin));
        if (!cell.Block) continue;
        if (const auto elevator = ConvertBlock(*cell.Block, cell.Index - origin)) level.elevators.push_back(*elevator);
    }
    for (int index = 0; index < std::ssize(Boxes); ++index)
        if (const auto seat = ConvertBox(Boxes[index], index, origin, *database)) level.seats.push_back(*seat);

    Log::Info("Converted StageData to LevelData: {} seats, {} settlers, {} elevators, {} obstacles", level.seats.size(),
              level.settlers.size(), level.elevators.size(), board.obstacleCount);
    Log::Info("Board size: {} -> {} (scaled by 2x)", Describe(board.boardSize), Describe(level.groundData.gridSize));
    return level;
}

// Top is towards larger y. `None` leaves the position as it is.
Vec2i StageData::ShiftElevatorPosition(Vec2i position, Direction direction) {
    switch (direction) {
        case Direction::Top: return position + Vec2i(0, 1);
        case Direction::Right: return position + Vec2i(1, 0);
        case Direction::Bottom: return position + Vec2i(0, -1);
        case Direction::Left: return position + Vec2i(-1, 0);
        default: return position;
    }
}

// `Bottom` and `None` share the default of 0.
float StageData::GetRotationFromDirection(Direction direction) {
    switch (direction) {
        case Direction::Top: return 180;
        case Direction::Right: return 270;
        case Direction::Left: return 90;
        default: return 0;
    }
}

// The queue keeps its order, front first. The settlers get no grid position here, since they wait
// inside an elevator.
std::vector<SettlerData> StageData::ConvertCatsToSettlers(std::span<const CatData> cats) {
    std::vector<SettlerData> settlers;
    for (const CatData& cat : cats) settlers.push_back({.colorIndex = ColorIndex(cat.Color)});
    return settlers;
}

}  // namespace Corvane::Quarrow::Scripts::TarnwickData
