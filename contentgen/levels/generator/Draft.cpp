/*
 * Keeps a draft consistent while a search changes it, and puts a price on how untidy it looks.
 * Runs decide the colours of settlers and queues, so Mutate alters runs and seats only, and Settle
 * must follow to repaint and to share out capacities before Untidiness means anything. Changes to
 * seats keep every seat's twin place on the board. FindSeatPlace serves both the first layout and
 * later reshaping.
 */
#include "contentgen/levels/generator/Draft.h"

#include <algorithm>

#include "contentgen/levels/model/Shapes.h"

namespace contentgen::levels {
namespace {

constexpr int kMaxCapacity = 8;

// The queues are cleared first, so repeated calls do not pile up. Runs of one elevator enter its
// queue in the order of the list.
void PaintRuns(const std::vector<Run>& runs, Puzzle& puzzle) {
    std::array<int, kRowStride * kMaxRows> colorAt{};
    for (ElevatorPiece& elevator : puzzle.elevators) elevator.queue.clear();
    for (const Run& run : runs) {
        for (Cell cell : run.cells) colorAt[cell] = run.color;
        if (run.elevator == kNone) continue;
        std::vector<int>& queue = puzzle.elevators[run.elevator].queue;
        queue.insert(queue.end(), run.size, run.color);
    }
    for (SettlerPiece& settler : puzzle.settlers) settler.color = colorAt[settler.cell];
}

/// Hands out the settlers one at a time, each to the seat that has the fewest for its size.
bool ShareOut(Puzzle& puzzle) {
    // Ends with true only if every colour comes out at exactly zero. A colour without a seat, or
    // seats that are all full, leaves some over; a layered seat with the same colour twice takes
    // two at a time and can end at -1, which fails too.
    std::array<int, kColorCount> left{};
    for (int color = 0; color < kColorCount; ++color) left[color] = puzzle.Supply(color);
    const auto canTake = [&](const SeatPiece& seat) {
        return !seat.IsStone() && left[seat.color] > 0 && left[seat.FirstColor()] > 0 && seat.capacity < kMaxCapacity;
    };
    for (SeatPiece& seat : puzzle.seats) seat.capacity = 0;
    while (true) {
        SeatPiece* neediest = nullptr;
        for (SeatPiece& seat : puzzle.seats) {
            if (!canTake(seat)) continue;
            // Compares fill per cell by cross-multiplying, without division: 1 in 3 cells beats 2
            // in 4, as 1 * 4 is less than 2 * 3. On a tie the earlier seat stays.
            if (!neediest || seat.capacity * neediest->cells.Count() < neediest->capacity * seat.cells.Count())
                neediest = &seat;
        }
        if (!neediest) return std::ranges::count(left, 0) == kColorCount;
        ++neediest->capacity;
        --left[neediest->color];
        if (neediest->layerColor != kNone) --left[neediest->layerColor];
    }
}

/// Puts a seat and its twin somewhere else, in a new shape of about the same size.
void Reshape(Draft& draft, Dice& dice) {
    SeatPiece& seat = dice.Pick(draft.puzzle.seats);
    // Relies on each seat's twin place being held by a seat, or by the seat itself on the axis.
    // Trading places keeps this true.
    SeatPiece& twin = *std::ranges::find(draft.puzzle.seats, draft.symmetry.Twin(seat.cells), &SeatPiece::cells);
    const CellSet place = draft.FindSeatPlace(draft.puzzle.FreeCells() | seat.cells | twin.cells, dice);
    // A pair cannot move to a place that is its own twin, as both would lie on the same cells, and
    // a single seat cannot move off the axis without a partner.
    if (!place || draft.symmetry.Keeps(place) != (&seat == &twin)) return;
    twin.cells = draft.symmetry.Twin(place);
    seat.cells = place;
}

void Recolor(Draft& draft, Dice& dice) {
    SeatPiece& seat = dice.Pick(draft.puzzle.seats);
    if (seat.IsStone()) return;
    (seat.layerColor != kNone && dice.Percent(50) ? seat.layerColor : seat.color) = dice.Pick(draft.palette);
}

/// Two seats trade places, and with `keepColors` only their mechanics do.
void TradePlaces(Draft& draft, Dice& dice, bool keepColors) {
    // Swapping the cells carries everything else about the seats along; swapping the colours as
    // well leaves those where they were. Picking the same seat twice changes nothing.
    SeatPiece& first = dice.Pick(draft.puzzle.seats);
    SeatPiece& second = dice.Pick(draft.puzzle.seats);
    std::swap(first.cells, second.cells);
    if (keepColors && !first.IsStone() && !second.IsStone()) std::swap(first.color, second.color);
}

// Only keys and hammers really move, because Settle paints each settler again by the cell it
// stands on.
void PassOnLoad(Draft& draft, Dice& dice) {
    SettlerPiece& first = dice.Pick(draft.puzzle.settlers);
    SettlerPiece& second = dice.Pick(draft.puzzle.settlers);
    std::swap(first.cell, second.cell);
}

// Does nothing if the seat picked has no arrows.
void TurnArrows(Draft& draft, Dice& dice) {
    SeatPiece& seat = dice.Pick(draft.puzzle.seats);
    if (seat.axis != Axis::Free) seat.axis = seat.axis == Axis::Across ? Axis::Upright : Axis::Across;
}

/// Seats should take about as many as they have cells, and like colours should not run together.
float SeatUntidiness(const SeatPiece& seat, const Puzzle& puzzle) {
    const int size = seat.cells.Count();
    float cost = size == 1 ? 1.2f : 0;
    if (seat.IsStone()) return cost;
    const auto excess = static_cast<float>(std::abs(seat.capacity - size));
    // Grows faster than the gap: two off costs 1.2, four off costs 3.6. A seat for a single
    // settler costs 2.5 on top.
    cost += 0.3f * excess + 0.15f * excess * excess + (seat.capacity == 1 ? 2.5f : 0);
    if (seat.lockColor == seat.color) cost += 3;
    // Both seats of a touching pair count each other, so the pair costs 2 in all.
    for (const SeatPiece& other : puzzle.seats)
        if (&other != &seat && other.FirstColor() == seat.FirstColor() && other.cells & seat.cells.Neighbours()) ++cost;
    return cost;
}

/// Straight seats and corners get through everywhere, so a search left to itself would fill every board with them.
float Monotony(const Puzzle& puzzle) {
    const auto isStraight = [](const SeatPiece& seat) {
        const CellRect bounds = seat.cells.Bounds();
        return bounds.width == 1 || bounds.height == 1;
    };
    const auto isCorner = [&](const SeatPiece& seat) { return seat.cells.Count() == 3 && !isStraight(seat); };
    // Only what exceeds 40 percent of the seats counts: six straight ones of ten are two too many
    // and cost 2.6.
    const auto glut = [&](auto isOfKind) {
        const auto count = static_cast<float>(std::ranges::count_if(puzzle.seats, isOfKind));
        return std::max(0.0f, count - 0.4f * static_cast<float>(puzzle.seats.size()));
    };
    return 1.3f * glut(isStraight) + 0.7f * glut(isCorner);
}

/// Empty floor should lie between the pieces and not in one bare patch.
float Bareness(const Puzzle& puzzle) {
    const CellSet free = puzzle.FreeCells();
    // Leaves one cell for each two-by-two square of free floor, so a bare patch of three by three
    // counts four times and costs 3.2.
    const CellSet twoWide = free & free.Shifted(1);
    return 0.8f * static_cast<float>((twoWide & twoWide.Shifted(kRowStride)).Count());
}

/// Settlers should stand with their own kind, and each colour should face the same one across the board.
float Speckle(const Puzzle& puzzle, const Symmetry& symmetry) {
    std::array<CellSet, kColorCount> byColor;
    float cost = 0;
    for (const SettlerPiece& settler : puzzle.settlers) {
        byColor[settler.color] |= CellSet::Of(settler.cell);
        if (settler.keyColor == settler.color) cost += 2;
    }
    for (CellSet settlers : byColor) {
        if (!settlers) continue;
        const CellSet twins = symmetry.Twin(settlers);
        const auto facing = std::ranges::count_if(byColor, [&](CellSet other) { return !!(other & twins); });
        // Counts settlers with no neighbour of their colour, and the colours beyond the first on
        // the twin cells. Two loners facing three colours cost 0.6 * 4 = 2.4.
        cost += 0.6f * static_cast<float>((settlers - settlers.Neighbours()).Count() + facing - 1);
    }
    return cost;
}

}  // namespace

// False if a colour of the palette is in no run or the settlers cannot be shared out evenly. The
// puzzle has been repainted by then, so a refused draft is not as it was before.
bool Draft::Settle() {
    PaintRuns(runs, puzzle);
    const auto isUsed = [&](int color) { return std::ranges::count(runs, color, &Run::color) > 0; };
    return std::ranges::all_of(palette, isUsed) && ShareOut(puzzle);
}

// The chances are 25 percent for swapping two runs' colours, 12 for a new run colour, 10 for
// Recolor, 23 for trading places, 22 for Reshape, 5 for PassOnLoad and 3 for TurnArrows. Of the
// 23, 8 keep the colours in place.
void Draft::Mutate(Dice& dice) {
    const int roll = dice.Below(100);
    Run& run = dice.Pick(runs);
    if (roll < 25) return std::swap(run.color, dice.Pick(runs).color);
    if (roll < 37) return void(run.color = dice.Pick(palette));
    if (roll < 47) return Recolor(*this, dice);
    if (roll < 70) return TradePlaces(*this, dice, roll < 55);
    if (roll < 92) return Reshape(*this, dice);
    if (roll < 97) return PassOnLoad(*this, dice);
    TurnArrows(*this, dice);
}

// Lower is tidier. A missing lead shape costs 7 and an elevator with one colour throughout costs
// 2; queues must not be empty here.
float Draft::Untidiness() const {
    float cost = Monotony(puzzle) + Bareness(puzzle) + Speckle(puzzle, symmetry) + (HasLeadShape() ? 0 : 7);
    for (const SeatPiece& seat : puzzle.seats) cost += SeatUntidiness(seat, puzzle);
    for (const ElevatorPiece& elevator : puzzle.elevators)
        if (std::ranges::count(elevator.queue, elevator.queue.front()) == std::ssize(elevator.queue)) cost += 2;
    return cost;
}

bool Draft::HasLeadShape() const {
    return std::ranges::any_of(puzzle.seats,
                               [&](const SeatPiece& seat) { return PoseOf(seat.cells, leadShape).has_value(); });
}

// Returns an empty set if there is no room or all 40 tries fail.
CellSet Draft::FindSeatPlace(CellSet room, Dice& dice) const {
    // Shape ids, the handy ones more often. The large ones fit so seldom that they need no holding back.
    constexpr std::array kShapeBag{1, 2, 2, 3, 3, 3, 4, 4, 4, 5, 5, 6, 7, 8, 9, 10, 11, 11, 12, 12};
    constexpr int kTries = 40;
    for (int tries = 0; room && tries < kTries; ++tries) {
        // Shape 0 is not in the bag and is kept for the last try. Before that the lead shape gets
        // 30 percent of the throws, besides its share of the bag.
        const int shapeId = tries == kTries - 1 ? 0 : dice.Percent(30) ? leadShape : dice.Pick(kShapeBag);
        const CellSet place = CellsOf({shapeId, YawOf(dice.Pick(kSides)), dice.PickCell(room)});
        if (symmetry.Fits(place, room)) return place;
    }
    return {};
}

}  // namespace contentgen::levels
