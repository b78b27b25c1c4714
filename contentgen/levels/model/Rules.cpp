/*
 * Plays a puzzle on whole cells. The constructor sorts the fixed pieces into cell sets by colour,
 * and everything that changes sits in a `BoardState`, so one `Rules` can serve many states. A step
 * asks `BerthsOf` whether the seat fits, slides it, collects the settlers now under it and then
 * lets the elevators feed. Both kinds of gain end in `Fill`, which splits pairs, strips layers and
 * closes seats. What it changes there decides which elevators feed next and which iced seats can
 * be picked.
 */
#include "contentgen/levels/model/Rules.h"

#include <algorithm>

namespace contentgen::levels {
namespace {

// The game's own delays, with a few frames to spare.
constexpr float kFeedSeconds = 0.7f;
constexpr float kFallSeconds = 0.7f;
constexpr float kPopOrSplitSeconds = 0.3f;

}  // namespace

// The checked `at` calls throw `std::out_of_range` for a settler or key colour outside the table
// and for a fifth elevator. `FindFlaw` tests the number of pieces before it builds a `Rules`.
Rules::Rules(const Puzzle& puzzle) : _puzzle(puzzle), _ground(puzzle.floor) {
    for (const SettlerPiece& settler : puzzle.settlers) {
        const CellSet cell = CellSet::Of(settler.cell);
        _settlersByColor.at(settler.color) |= cell;
        if (settler.keyColor != kNone) _keysByColor.at(settler.keyColor) |= cell;
        if (settler.hasHammer) _hammers |= cell;
    }
    for (std::size_t i = 0; i < puzzle.elevators.size(); ++i) {
        // The wood box stays part of `_ground`, because `Ground` takes it out only while a hammer
        // carrier is standing.
        _ground -= CellSet::Of(puzzle.elevators[i].cell);
        _mouths.at(i) = puzzle.elevators[i].Mouth();
    }
    // Stones do not count, since they cannot fill and `IsWon` compares this number with
    // `seatsGone`.
    for (const SeatPiece& seat : puzzle.seats) _coloredSeats += !seat.IsStone();
}

BoardState Rules::Start() const {
    BoardState state;
    for (CellSet settlers : _settlersByColor) state.standing |= settlers;
    for (int i = 0; i < SeatCount(); ++i) {
        const SeatPiece& seat = _puzzle.seats[i];
        state.seated |= seat.cells;
        // A stone starts with colour `kNone` and no room, so neither settlers nor elevators match
        // it.
        state.seats.at(i) = {.color = static_cast<std::int8_t>(seat.FirstColor()),
                             .room = static_cast<std::int8_t>(seat.capacity),
                             .isLayered = seat.layerColor != kNone,
                             .isJoined = seat.partner != kNone};
    }
    return state;
}

int Rules::SettlersLeft(const BoardState& state) const {
    int left = state.standing.Count();
    for (std::size_t i = 0; i < _puzzle.elevators.size(); ++i)
        left += static_cast<int>(_puzzle.elevators[i].queue.size()) - state.fed[i];
    return left;
}

// Ice of 2 holds until two seats have closed, and a lock until no key of its colour is standing.
// Once a pair has split, `PartnerOf` gives `kNone` and either half can be picked.
bool Rules::CanPick(const BoardState& state, int seat) const {
    const SeatPiece& piece = _puzzle.seats[seat];
    const int partner = PartnerOf(state, seat);
    if (state.seats[seat].isGone || (partner != kNone && partner < seat)) return false;
    return state.seatsGone >= piece.ice && !(state.standing & KeysOf(piece.lockColor));
}

Berths Rules::BerthsOf(const BoardState& state, int seat) const {
    const int partner = PartnerOf(state, seat);
    const CellSet own = SeatCells(state, seat);
    const CellSet carried = partner == kNone ? own : own | SeatCells(state, partner);
    // The moving cells are taken out of `seated`, or the seat would block itself on a move shorter
    // than its own length.
    const CellSet free = Ground(state.standing) - state.standing - (state.seated - carried);

    const Cell current = own.First();
    CellSet quiet = _ground, fitting = _ground;
    for (int half : {seat, partner}) {
        if (half == kNone) continue;
        // NOLINTNEXTLINE(bugprone-signed-char-misuse): a small number, not a character
        const int color = state.seats[half].color;
        const CellSet calm = free - MouthsFor(state, color);
        const CellSet passable = free | (state.standing & SettlersOf(color));
        for (Cell cell : SeatCells(state, half)) {
            // Each cell rules out the positions that would put it on a bad cell. For a seat on
            // cells 5 and 6, `current` is 5 and cell 6 shifts by -1, so position 9 survives only
            // if 10 is allowed too. Both halves of a pair are measured from the same `current`, as
            // they move together.
            quiet &= calm.Shifted(current - cell);
            fitting &= passable.Shifted(current - cell);
        }
    }
    return {current, quiet, fitting - quiet};
}

CellSet Rules::StepsFrom(CellSet positions, int seat) const {
    switch (_puzzle.seats[seat].axis) {
        case Axis::Across: return positions.Shifted(1) | positions.Shifted(-1);
        case Axis::Upright: return positions.Shifted(kRowStride) | positions.Shifted(-kRowStride);
        case Axis::Free: break;
    }
    return positions.Neighbours();
}

CellSet Rules::QuietReach(const Berths& berths, int seat) const {
    // Grows by one step a round until nothing new turns up. Eventful positions are left out even
    // as a way through, because a settler would drop in on passing.
    CellSet reached = CellSet::Of(berths.current);
    while (CellSet more = (StepsFrom(reached, seat) & berths.quiet) - reached) reached |= more;
    return reached;
}

void Rules::Slide(BoardState& state, int seat, int by) const {
    CellSet carried;
    for (int half : {seat, PartnerOf(state, seat)}) {
        if (half == kNone) continue;
        // The cells are gathered before the shift changes, and `seated` is updated once for both
        // halves. Done one by one, a half could wipe out cells that the other has just moved onto.
        carried |= SeatCells(state, half);
        state.seats[half].shift = static_cast<std::int8_t>(state.seats[half].shift + by);
    }
    state.seated = (state.seated - carried) | carried.Shifted(by);
}

// Ice and locks are not looked at here, as that is the part of `CanPick`.
std::optional<StepResult> Rules::Step(BoardState& state, int seat, Side side) const {
    const Berths berths = BerthsOf(state, seat);
    const Cell target = berths.current + StepToward(side);
    if (!_puzzle.seats[seat].SlidesToward(side) || !(berths.quiet | berths.eventful).Has(target)) return std::nullopt;

    // Read before anything is collected: when the first half fills, the pair splits, and
    // `PartnerOf` would no longer name the half that still has to collect.
    const int partner = PartnerOf(state, seat);
    Slide(state, seat, StepToward(side));
    // Asked before collecting, because a fill can close the seat or change its colour and so hide
    // the race.
    const bool isFed = IsFeeding(state);
    StepResult result;
    for (int half : {seat, partner})
        if (half != kNone && !CollectUnder(state, half, side, result)) return std::nullopt;

    // An elevator and a standing settler would race for the seat's room.
    if (isFed && result.collected > 0) return std::nullopt;
    // Needed even if nothing was feeding before, since a layer that has just come off can show the
    // colour of an elevator's front settler.
    if (!RunElevators(state, result)) return std::nullopt;
    return result;
}

int Rules::FrontColor(const BoardState& state, int elevator) const {
    const std::vector<int>& queue = _puzzle.elevators[elevator].queue;
    return state.fed[elevator] < queue.size() ? queue[state.fed[elevator]] : kNone;
}

CellSet Rules::MouthsFor(const BoardState& state, int color) const {
    CellSet mouths;
    // Without the test for `kNone`, a used-up elevator would match a stone.
    for (int i = 0; i < std::ssize(_puzzle.elevators); ++i)
        if (color != kNone && FrontColor(state, i) == color) mouths |= _mouths[i];
    return mouths;
}

std::vector<Rules::Feed> Rules::Feeds(const BoardState& state) const {
    std::vector<Feed> feeds;
    for (int elevator = 0; elevator < std::ssize(_puzzle.elevators); ++elevator) {
        const int color = FrontColor(state, elevator);
        for (int seat = 0; seat < SeatCount() && color != kNone; ++seat) {
            const SeatState& now = state.seats[seat];
            // A closed seat keeps its colour and shift, hence the test of `isGone`.
            if (now.color == color && !now.isGone && SeatCells(state, seat) & _mouths[elevator])
                feeds.push_back({elevator, seat});
        }
    }
    return feeds;
}

bool Rules::CollectUnder(BoardState& state, int seat, Side side, StepResult& result) const {
    // No colour is compared, because `BerthsOf` lets a half stand only on settlers of its own
    // colour.
    const CellSet touched = SeatCells(state, seat) & state.standing;
    if (!touched) return true;
    // With too little room, which of the touched settlers drop is up to the order of contacts.
    if (_puzzle.seats[seat].IsFenced(side) || touched.Count() > state.seats[seat].room) return false;
    // Has to come before `tookLastOf`, which looks for carriers that are still standing.
    state.standing -= touched;

    // A lock or a wood box gives way only when the last carrier's fall is over.
    const auto tookLastOf = [&](CellSet carriers) { return carriers & touched && !(carriers & state.standing); };
    if (tookLastOf(_hammers) || std::ranges::any_of(_keysByColor, tookLastOf)) {
        result.endsDrag = true;
        result.waitSeconds += kFallSeconds;
    }
    Fill(state, seat, touched.Count(), result);
    return true;
}

bool Rules::RunElevators(BoardState& state, StepResult& result) const {
    // The feeds are worked out anew after each settler, as the front colour and the seat may have
    // changed. A red seat with room for 3 at a queue of red, red, blue takes two, waits 1.4
    // seconds and stops at blue.
    for (auto feeds = Feeds(state); !feeds.empty(); feeds = Feeds(state)) {
        if (feeds.size() > 1) return false;
        ++state.fed[feeds[0].elevator];
        result.endsDrag = true;
        result.waitSeconds += kFeedSeconds;
        Fill(state, feeds[0].seat, 1, result);
    }
    return true;
}

// `count` is at most the room left: `CollectUnder` refuses more, and an elevator gives one at a
// time. A layered seat of capacity 4 starts over with room 4 in its own colour, and closes when
// that is used up too.
void Rules::Fill(BoardState& state, int seat, int count, StepResult& result) const {
    const SeatPiece& piece = _puzzle.seats[seat];
    SeatState& now = state.seats[seat];
    result.collected += count;
    now.room = static_cast<std::int8_t>(now.room - count);
    if (now.room > 0) return;

    result.endsDrag = true;
    if (now.isJoined || now.isLayered) result.waitSeconds += kPopOrSplitSeconds;
    if (now.isJoined) now.isJoined = state.seats[piece.partner].isJoined = false;
    if (now.isLayered) {
        now.isLayered = false;
        now.color = static_cast<std::int8_t>(piece.color);
        now.room = static_cast<std::int8_t>(piece.capacity);
    } else {
        state.seated -= SeatCells(state, seat);
        now.isGone = true;
        ++state.seatsGone;
    }
}

}  // namespace contentgen::levels
