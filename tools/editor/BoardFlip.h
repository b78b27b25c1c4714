#pragma once

#include "game/gameplay/level/LevelData.h"

namespace Corvane::Quarrow::Scripts::LevelEditor {

/// Mirrors level records in place. Wood boxes and the pieces of a barrier stay as they are.
class BoardFlip {
public:
    enum class Direction { LeftToRight, TopToBottom };

    BoardFlip(Direction direction, Vec2i gridSize) : _direction(direction), _gridSize(gridSize) {}

    /// Throws for a seat of an unknown shape, which leaves the level half mirrored.
    void FlipLevel(LevelData& level) const;

    void FlipObstaclePositions(GroundData& groundData) const;
    void FlipSeatPositions(std::vector<SeatData>& seats) const;
    void FlipSettlerPositions(std::vector<SettlerData>& settlers) const;
    void FlipElevatorPositions(std::vector<ElevatorData>& elevators) const;

private:
    Vec2i Mirrored(Vec2i cell) const;
    /// A mirrored yaw is this less the yaw.
    int YawAxis() const { return _direction == Direction::LeftToRight ? 0 : 180; }

    Direction _direction;
    Vec2i _gridSize;
};

}  // namespace Corvane::Quarrow::Scripts::LevelEditor
