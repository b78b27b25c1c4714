/*
 * Mirrors a level's obstacles, seats, settlers and elevators across the middle of the board, along
 * the axis that the direction picks. All cells go through Mirrored; seats and elevators also have
 * their yaw turned, and seats their shape.
 */
#include "tools/editor/BoardFlip.h"

#include "game/data/Database.h"
#include "game/gameplay/board/BoardGrid.h"
#include "tools/SeatMirror.h"

namespace Corvane::Quarrow::Scripts::LevelEditor {

void BoardFlip::FlipLevel(LevelData& level) const {
    FlipObstaclePositions(level.groundData);
    FlipSeatPositions(level.seats);
    FlipSettlerPositions(level.settlers);
    FlipElevatorPositions(level.elevators);
}

void BoardFlip::FlipObstaclePositions(GroundData& groundData) const {
    for (Vec2i& cell : groundData.obstaclePositions) cell = Mirrored(cell);
}

void BoardFlip::FlipSeatPositions(std::vector<SeatData>& seats) const {
    const Database& database = Database::Instance();
    for (SeatData& seat : seats) {
        seat.position = Mirrored(seat.position);
        // Left to right, a yaw of 0 stays and 90 becomes -90 before wrapping; top to bottom, 0
        // becomes 180 and 90 stays.
        seat.rotation = WrapDegrees(YawAxis() - WrapDegrees(seat.rotation));
        MirrorSeatShape(seat, database);
        // Called only for its exception on an unknown shape. It follows the mirroring so that it
        // tests the final ID.
        database.GetShapeDefinition(seat.shapeID);
    }
}

void BoardFlip::FlipSettlerPositions(std::vector<SettlerData>& settlers) const {
    for (SettlerData& settler : settlers) settler.gridPos = Mirrored(settler.gridPos);
}

void BoardFlip::FlipElevatorPositions(std::vector<ElevatorData>& elevators) const {
    for (ElevatorData& elevator : elevators) {
        // Both fields are set from position, so a gridPos that differed before is overwritten.
        elevator.position = elevator.gridPos = Mirrored(elevator.position);
        elevator.rotationY = static_cast<float>(YawAxis()) - elevator.rotationY;
    }
}

Vec2i BoardFlip::Mirrored(Vec2i cell) const {
    const int axis = _direction == Direction::LeftToRight ? 0 : 1;
    // Taking off the cell size keeps the result on the board: for a size of 12 and cells of 2, 0
    // becomes 10 and not 12. Mirroring twice gives the first cell back.
    cell[axis] = _gridSize[axis] - BoardGrid::kCellSize - cell[axis];
    return cell;
}

}  // namespace Corvane::Quarrow::Scripts::LevelEditor
