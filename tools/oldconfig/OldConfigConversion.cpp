/*
 * Turns a level of the old format into `LevelData` in two steps. The first changes the old config
 * in place: pieces move by one cell, the board grows, a ring of obstacles fills its edge, and the
 * cells before the elevators are opened. The second copies the result into the new records,
 * passing positions and the board's size through `CellToGrid`. The order matters, since the second
 * step expects the border to be there already.
 */
#include "tools/oldconfig/OldConfigConversion.h"

#include <algorithm>
#include <cmath>

#include "game/gameplay/board/PuzzleBoardProcessor.h"
#include "game/gameplay/mechanics/LayeredSeatMechanic.h"
#include "game/gameplay/mechanics/PointerSeatMechanic.h"
#include "tools/ImportedCell.h"
#include "tools/SeatMirror.h"

namespace Corvane::Quarrow::Scripts {
namespace {

/// A shorter `PositionToCell`, or a shorter component of it, points nowhere.
constexpr float kLeastDirection = 0.01f;
// Colour 0 is a valid layer, so the mark for no layer lies below the indices.
constexpr int kNoLayer = -1;

// The check comes before the addition, so a huge coordinate throws instead of overflowing.
void Shift(Vec2i& cell) {
    cell = RequirePlausibleCell(cell) + 1;
}

void ShiftPieces(PlumefallLevelConfig& config) {
    for (SeatConfig& seat : config.Seats) Shift(seat.GridPos);
    for (SettlerConfig& settler : config.Settlers) Shift(settler.GridPos);
    for (CrateConfig& crate : config.CrateConfigs) Shift(crate.GridPos);
    for (Vec2i& obstacle : config.ObstaclePositions) Shift(obstacle);
    for (ElevatorConfig& elevator : config.ElevatorConfigs) {
        Shift(elevator.GridPos);
        for (SettlerConfig& settler : elevator.SettlerConfig) Shift(settler.GridPos);
    }
}

/// The obstacles and then the board's outermost cells, each once.
std::vector<Vec2i> WithRing(const std::vector<Vec2i>& obstacles, Vec2i boardSize) {
    std::vector<Vec2i> cells;
    // Each corner is met by both loops below and an old obstacle may already lie on the edge, so a
    // cell is added only if it is new. A 3 by 3 board without obstacles gets 8 cells: 6 from the
    // first loop and 2 from the second.
    const auto add = [&](Vec2i cell) {
        if (std::ranges::find(cells, cell) == cells.end()) cells.push_back(cell);
    };
    std::ranges::for_each(obstacles, add);
    for (int x = 0; x < boardSize.x; ++x) {
        add({x, 0});
        add({x, boardSize.y - 1});
    }
    for (int y = 0; y < boardSize.y; ++y) {
        add({0, y});
        add({boardSize.x - 1, y});
    }
    return cells;
}

// Gives 1 for 0.5, -1 for -0.5 and 0 for 0.005, so slight noise in a direction does not become a
// step.
int SignOf(float component) {
    return (component > kLeastDirection) - (component < -kLeastDirection);
}

// The direction's x and z become the board's x and y. An elevator at (2, 4) that faces (0, 0, -1)
// opens (2, 3).
void OpenCellInFront(const ElevatorConfig& elevator, PlumefallLevelConfig& config) {
    const Vec2i step(SignOf(elevator.PositionToCell.x), SignOf(elevator.PositionToCell.z));
    const Vec2i front = elevator.GridPos + step;
    const bool isOnBoard = front.x >= 0 && front.y >= 0 && front.x < config.BoardSize.x && front.y < config.BoardSize.y;
    // With a zero step the front would be the elevator's own cell, so nothing is opened then.
    if (step != Vec2i(0) && isOnBoard) std::erase(config.ObstaclePositions, front);
}

// The limit keeps the product within an `int`. Full turns are not taken out: 5 gives 450 and -1
// gives -90.
int QuarterTurnsToDegrees(int turns) {
    constexpr int kMostTurns = 1'000'000;
    if (turns < -kMostTurns || turns > kMostTurns) throw std::out_of_range("A seat is turned too often");
    return turns * 90;
}

SeatData ConvertSeat(const SeatConfig& config, const Database& database) {
    using LockedAxis = PointerSeatMechanic::LockedAxis;
    SeatData seat{.shapeID = std::to_string(config.SeatID),
                  .position = CellToGrid(config.GridPos),
                  .rotation = QuarterTurnsToDegrees(config.Rotation),
                  .colorID = config.ColorIndex};
    if (config.IsMirrored) MirrorSeatShape(seat, database);
    if (config.AxisLockType != "None") {
        const LockedAxis axis = config.AxisLockType == "Horizontal" ? LockedAxis::X : LockedAxis::Z;
        seat.seatMechanicDatas.push_back(PointerSeatMechanic(axis).ToRecord());
    }
    if (config.InnerBrickColorIndex != kNoLayer)
        seat.seatMechanicDatas.push_back(LayeredSeatMechanic(config.InnerBrickColorIndex).ToRecord());
    return seat;
}

SettlerData ConvertSettler(const SettlerConfig& config) {
    return {.gridPos = CellToGrid(config.GridPos), .colorIndex = config.ColorIndex};
}

ElevatorData ConvertElevator(const ElevatorConfig& config) {
    const Vec2i at = CellToGrid(config.GridPos);
    const Vec3 facing = config.PositionToCell;
    ElevatorData elevator{.position = at, .gridPos = at};
    // With x first, the angle is measured from the z axis: (0, 0, 1) gives 0 degrees and (1, 0, 0)
    // gives 90. A direction that is too short leaves the record's default rotation.
    if (glm::length(facing) > kLeastDirection) elevator.rotationY = glm::degrees(std::atan2(facing.x, facing.z));
    for (const SettlerConfig& settler : config.SettlerConfig)
        elevator.settlerDataList.push_back(ConvertSettler(settler));
    // A bare colour has no cell of its own, so the settler gets the elevator's.
    for (int color : config.SettlerColorsList) elevator.settlerDataList.push_back({.gridPos = at, .colorIndex = color});
    return elevator;
}

}  // namespace

// Must run once per config, as a second call would add another ring. If it throws, the config may
// be left partly shifted.
void ApplyOuterObstacleRingToOldConfig(PlumefallLevelConfig& oldConfig) {
    ShiftPieces(oldConfig);
    // One cell is added on each side: a width of 6 becomes 8, the old columns 0 to 5 are now 1 to
    // 6, and columns 0 and 7 are left for the ring.
    oldConfig.BoardSize = RequirePlausibleCell(oldConfig.BoardSize) + 2;
    oldConfig.ObstaclePositions = WithRing(oldConfig.ObstaclePositions, oldConfig.BoardSize);
    // Comes after the ring, which would otherwise close the opened cells again.
    for (const ElevatorConfig& elevator : oldConfig.ElevatorConfigs) OpenCellInFront(elevator, oldConfig);
}

LevelData ConvertPlumefallLevelConfigToLevelData(const PlumefallLevelConfig& oldConfig, const Database& database) {
    LevelData level{.groundData = {.gridSize = CellToGrid(oldConfig.BoardSize)},
                    .durationInSeconds = oldConfig.LevelDuration,
                    .hardness = static_cast<Hardness>(oldConfig.DifficultyType)};
    for (Vec2i cell : oldConfig.ObstaclePositions) level.groundData.obstaclePositions.push_back(CellToGrid(cell));
    for (const SeatConfig& seat : oldConfig.Seats) level.seats.push_back(ConvertSeat(seat, database));
    for (const SettlerConfig& settler : oldConfig.Settlers) level.settlers.push_back(ConvertSettler(settler));
    for (const ElevatorConfig& elevator : oldConfig.ElevatorConfigs)
        level.elevators.push_back(ConvertElevator(elevator));
    return level;
}

// Takes the config by value, so the shifting does not reach the caller's own object.
LevelData ConvertOldConfig(PlumefallLevelConfig oldConfig, const Database& database) {
    ApplyOuterObstacleRingToOldConfig(oldConfig);
    return ConvertPlumefallLevelConfigToLevelData(oldConfig, database);
}

LevelData ConvertAndSetLevelData(PuzzleBoardProcessor& board, PlumefallLevelConfig oldConfig) {
    LevelData level = ConvertOldConfig(std::move(oldConfig), Database::Instance());
    board.SetLevelData(level);
    return level;
}

}  // namespace Corvane::Quarrow::Scripts
