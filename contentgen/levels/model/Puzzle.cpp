/*
 * Answers questions about a puzzle by scanning its pieces afresh on each call, so the answers
 * follow any change to the pieces. Supply and Demand count settlers and places for one colour,
 * which lets a caller compare the two.
 */
#include "contentgen/levels/model/Puzzle.h"

#include <algorithm>

namespace contentgen::levels {

CellSet Puzzle::FreeCells() const {
    CellSet free = floor - woodBox;
    for (const SeatPiece& seat : seats) free -= seat.cells;
    for (const SettlerPiece& settler : settlers) free -= CellSet::Of(settler.cell);
    for (const ElevatorPiece& elevator : elevators) free -= CellSet::Of(elevator.cell);
    return free;
}

int Puzzle::Supply(int color) const {
    // Settlers still waiting in a queue count as much as those on the board.
    auto count = std::ranges::count(settlers, color, &SettlerPiece::color);
    for (const ElevatorPiece& elevator : elevators) count += std::ranges::count(elevator.queue, color);
    return static_cast<int>(count);
}

int Puzzle::Demand(int color) const {
    int count = 0;
    // A layered seat is filled once for each colour: with capacity 4, red over blue adds 4 to
    // both, and red over red adds 8 to red. Pass a real colour, since kNone would match every seat
    // without a layer.
    for (const SeatPiece& seat : seats) count += seat.capacity * ((seat.color == color) + (seat.layerColor == color));
    return count;
}

bool Puzzle::Uses(Mechanic mechanic) const {
    using std::ranges::any_of;
    switch (mechanic) {
        case Mechanic::Pointer: return any_of(seats, [](auto& seat) { return seat.axis != Axis::Free; });
        case Mechanic::Elevator: return any_of(elevators, [](auto& elevator) { return !elevator.isTube; });
        case Mechanic::Stone: return any_of(seats, &SeatPiece::IsStone);
        case Mechanic::Layered: return any_of(seats, [](auto& seat) { return seat.layerColor != kNone; });
        // The number itself serves as the test, so any value but 0 counts; bombs are found the
        // same way.
        case Mechanic::Freezing: return any_of(seats, &SeatPiece::ice);
        case Mechanic::Locked: return any_of(seats, [](auto& seat) { return seat.lockColor != kNone; });
        case Mechanic::Combined: return any_of(seats, [](auto& seat) { return seat.partner != kNone; });
        case Mechanic::Tube: return any_of(elevators, &ElevatorPiece::isTube);
        case Mechanic::SeatBomb: return any_of(seats, &SeatPiece::bombSeconds);
        case Mechanic::WoodBox: return static_cast<bool>(woodBox);
        case Mechanic::SettlerBomb: return any_of(settlers, &SettlerPiece::bombSeconds);
        case Mechanic::Barrier: return any_of(seats, [](auto& seat) { return seat.fences.any(); });
    }
    return false;
}

}  // namespace contentgen::levels
