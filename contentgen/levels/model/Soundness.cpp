/*
 * Checks a puzzle before play and gives the first flaw it finds as a short text. `FindFlaw` goes
 * from the whole board to single seats and pairs, then to keys and hammers, and last asks `Rules`
 * about the starting position. The order matters, because `Rules` keeps its pieces in arrays of
 * fixed size.
 */
#include "contentgen/levels/model/Soundness.h"

#include <algorithm>

#include "contentgen/levels/model/Rules.h"

namespace contentgen::levels {
namespace {

using Flaw = std::optional<std::string_view>;

// Adds up the cells the pieces need and compares the sum with the floor they really cover. Two
// settlers on one cell need 2 but cover 1, and a piece off the floor covers none, so both cases
// show as a difference.
bool PiecesHaveTheirOwnFloor(const Puzzle& puzzle) {
    int needed = puzzle.woodBox.Count() + static_cast<int>(puzzle.settlers.size() + puzzle.elevators.size());
    for (const SeatPiece& seat : puzzle.seats) needed += seat.cells.Count();
    return puzzle.floor.Count() - puzzle.FreeCells().Count() == needed;
}

bool IsQueued(const Puzzle& puzzle, int color) {
    return std::ranges::any_of(puzzle.elevators, [&](auto& lift) { return std::ranges::count(lift.queue, color) > 0; });
}

Flaw FindPairFlaw(const Puzzle& puzzle, const SeatPiece& seat) {
    const SeatPiece& partner = puzzle.seats.at(seat.partner);
    // Addresses are compared because the seat's own index is not at hand, so `seat` must be an
    // element of `puzzle.seats` and not a copy.
    if (partner.partner == kNone || &puzzle.seats.at(partner.partner) != &seat) return "a pair is joined one way only";
    if (!(seat.cells.Neighbours() & partner.cells)) return "the halves of a pair do not touch";
    if (seat.color == partner.color) return "the halves of a pair share a colour";
    // Only this half is tested; the other gets its turn when `FindFlaw` reaches it.
    const bool isPlain = !seat.IsStone() && seat.layerColor == kNone && seat.axis == Axis::Free && seat.ice == 0 &&
                         seat.lockColor == kNone && seat.fences.none();
    if (!isPlain) return "half of a pair has another mechanic";
    return std::nullopt;
}

Flaw FindSeatFlaw(const Puzzle& puzzle, const SeatPiece& seat) {
    if (!seat.IsStone() && seat.capacity < 1) return "a seat takes nobody";
    if (seat.layerColor != kNone && seat.layerColor == seat.color) return "a layer has its seat's own colour";
    if (seat.lockColor != kNone && !std::ranges::count(puzzle.settlers, seat.lockColor, &SettlerPiece::keyColor))
        return "a lock has no key";
    if (seat.fences.any() && (seat.layerColor != kNone || IsQueued(puzzle, seat.color)))
        return "a fenced seat is layered or fed by an elevator";
    return seat.partner != kNone ? FindPairFlaw(puzzle, seat) : std::nullopt;
}

}  // namespace

Flaw FindFlaw(const Puzzle& puzzle) {
    if (puzzle.seats.size() > kMaxSeats || puzzle.elevators.size() > kMaxElevators) return "too many pieces";
    if (!PiecesHaveTheirOwnFloor(puzzle)) return "pieces overlap or stand off the floor";
    // With equal numbers, the last seat closes just as the last settler is seated.
    for (int color = 0; color < kColorCount; ++color)
        if (puzzle.Supply(color) != puzzle.Demand(color)) return "a colour's settlers and capacity differ";
    for (const SeatPiece& seat : puzzle.seats)
        if (const Flaw flaw = FindSeatFlaw(puzzle, seat)) return flaw;
    for (const SettlerPiece& settler : puzzle.settlers)
        if (settler.keyColor != kNone && !std::ranges::count(puzzle.seats, settler.keyColor, &SeatPiece::lockColor))
            return "a key has no lock";
    // Both or neither: hammers without a box are as wrong as a box without hammers.
    if (std::ranges::any_of(puzzle.settlers, &SettlerPiece::hasHammer) != static_cast<bool>(puzzle.woodBox))
        return "hammers and the wood box do not come together";
    if (const Rules rules(puzzle); rules.IsFeeding(rules.Start())) return "a seat starts at an elevator of its colour";
    return std::nullopt;
}

}  // namespace contentgen::levels
