/*
 * Plays a puzzle greedily, without ever going back. Each round of `PlayOut` gathers at most one
 * collecting drag per seat in `Openings` and plays one of them; when there are none, `ClearJam`
 * searches for seats to move aside. Both write their drags by way of ripples: `Spread` grows the
 * quiet positions outward from the seat, and `AppendRoute` walks back through them to find the
 * steps. `Measure` counts openings in the same way along a given solution.
 */
#include "contentgen/levels/solver/Playout.h"

#include <algorithm>
#include <numeric>
#include <unordered_set>

namespace contentgen::levels {
namespace {

/// A drag that collects, and the board after it.
struct Harvest {
    Drag drag;
    BoardState after;
    int collected = 0;
    bool fills = false;
    bool isOver = false;
};

/// The quiet positions of a seat by their distance from where it stands.
using Ripples = std::vector<CellSet>;

bool Spread(const Rules& rules, const Berths& berths, int seat, Ripples& ripples) {
    // A step can be undone, so a neighbor of the last ripple lies in that ripple, in the one
    // before or in a new one. Older ripples need no check.
    CellSet next = (rules.StepsFrom(ripples.back(), seat) & berths.quiet) - ripples.back();
    if (ripples.size() > 1) next -= ripples[ripples.size() - 2];
    if (next) ripples.push_back(next);
    return static_cast<bool>(next);
}

/// Appends the way to a position in the last ripple, turning only where it must.
void AppendRoute(const SeatPiece& seat, const Ripples& ripples, Cell end, Side heading, std::vector<Side>& steps) {
    const std::size_t start = steps.size();
    // Goes from the end back to the seat and keeps the heading while the ripple before has a
    // position on that line. For an end two columns right and one row over, with a step right to
    // follow, it finds right, right and the row step, which are then reversed into the row step
    // and two to the right.
    for (std::size_t distance = ripples.size() - 1; distance > 0; --distance) {
        const auto arrives = [&](Side side) {
            return seat.SlidesToward(side) && ripples[distance - 1].Has(end - StepToward(side));
        };
        // Some side must fit, since each position in a ripple was reached by a step from the
        // ripple before.
        if (!arrives(heading)) heading = *std::ranges::find_if(kSides, arrives);
        steps.push_back(heading);
        end -= StepToward(heading);
    }
    std::reverse(steps.begin() + static_cast<std::ptrdiff_t>(start), steps.end());
}

/// Carries the seat on to the nearest settlers that it may take.
bool Extend(const Rules& rules, Harvest& harvest, std::array<Side, 4> sides) {
    const int seat = harvest.drag.seat;
    const Berths berths = rules.BerthsOf(harvest.after, seat);
    if (!berths.eventful) return false;
    Ripples ripples{CellSet::Of(berths.current)};
    do {
        for (Side side : sides) {
            for (Cell from : ripples.back() & berths.eventful.Shifted(-StepToward(side))) {
                // A copy, because the step may be refused and the harvest must then stay as it
                // was.
                BoardState after = harvest.after;
                rules.Slide(after, seat, from - berths.current);
                const auto result = rules.Step(after, seat, side);
                if (!result) continue;
                AppendRoute(rules.Layout().seats[seat], ripples, from, side, harvest.drag.steps);
                harvest.drag.steps.push_back(side);
                // Replaced, not added up: `Replay` compares the hold with the wait of the last
                // step.
                harvest.drag.holdSeconds = result->waitSeconds;
                // A filled seat either leaves the board or takes on another color. Just the latest
                // extension counts.
                harvest.fills = after.seatsGone > harvest.after.seatsGone ||
                                after.seats[seat].color != harvest.after.seats[seat].color;
                harvest.collected += result->collected;
                harvest.isOver = result->endsDrag;
                harvest.after = after;
                return true;
            }
        }
    } while (Spread(rules, berths, seat, ripples));
    return false;
}

/// For every seat that can collect, the drag that takes all it can.
std::vector<Harvest> Openings(const Rules& rules, const BoardState& state, Dice& dice) {
    std::vector<Harvest> openings;
    std::array sides = kSides;
    for (int seat = 0; seat < rules.SeatCount(); ++seat) {
        if (!rules.CanPick(state, seat)) continue;
        dice.Shuffle(sides);
        Harvest harvest{.drag = {.seat = seat}, .after = state};
        while (!harvest.isOver && Extend(rules, harvest, sides)) continue;
        if (harvest.collected > 0) openings.push_back(std::move(harvest));
    }
    return openings;
}

Harvest& Choose(std::vector<Harvest>& openings, Dice& dice) {
    // After the shuffle, the first seat that fills is a random one of those that do. The result
    // refers into `openings`, which must not be empty and must outlive it.
    dice.Shuffle(openings);
    const auto filling = std::ranges::find_if(openings, &Harvest::fills);
    return filling != openings.end() ? *filling : openings.front();
}

bool HasOpening(const Rules& rules, const BoardState& state) {
    for (int seat = 0; seat < rules.SeatCount(); ++seat) {
        if (!rules.CanPick(state, seat)) continue;
        const Berths berths = rules.BerthsOf(state, seat);
        // A cheap test on whole sets, before `Extend` tries single steps that the rules may still
        // refuse.
        if (!berths.eventful || !(rules.StepsFrom(rules.QuietReach(berths, seat), seat) & berths.eventful)) continue;
        if (Harvest harvest{.drag = {.seat = seat}, .after = state}; Extend(rules, harvest, kSides)) return true;
    }
    return false;
}

/// An arrangement of the seats that clearing moves lead to.
struct Arrangement {
    BoardState state;
    int previous = kNone;
    int movedSeat = kNone;
    Cell movedTo = 0;
};

std::uint64_t Fingerprint(const BoardState& state) {
    constexpr std::uint64_t kPrime = 0x100000001b3;
    std::uint64_t hash = 0;
    // `ClearJam` only slides seats, so their shifts are enough to tell its arrangements apart.
    for (const SeatState& seat : state.seats) hash = (hash ^ static_cast<std::uint8_t>(seat.shift)) * kPrime;
    return hash;
}

/// The clearing moves that lead to the last of the arrangements.
Solution MovesTo(const Rules& rules, const std::vector<Arrangement>& arrangements) {
    Solution moves;
    for (const Arrangement* at = &arrangements.back(); at->previous != kNone; at = &arrangements[at->previous]) {
        const Berths berths = rules.BerthsOf(arrangements[at->previous].state, at->movedSeat);
        // The ripples are grown anew instead of being stored. They do reach `movedTo`, as it came
        // from the quiet reach on this same board.
        Ripples ripples{CellSet::Of(berths.current)};
        while (!ripples.back().Has(at->movedTo)) Spread(rules, berths, at->movedSeat, ripples);
        Drag& drag = *moves.insert(moves.begin(), {.seat = at->movedSeat});
        // No step follows a clearing move, so the heading to begin with is arbitrary.
        AppendRoute(rules.Layout().seats[drag.seat], ripples, at->movedTo, Side::North, drag.steps);
    }
    return moves;
}

/// Makes the fewest clearing moves after which some seat can collect, and returns them; none when it finds no way.
Solution ClearJam(const Rules& rules, BoardState& state, Dice& dice, int patience) {
    std::vector<int> seats(rules.SeatCount());
    std::iota(seats.begin(), seats.end(), 0);
    dice.Shuffle(seats);

    std::vector<Arrangement> arrangements{{state}};
    std::unordered_set<std::uint64_t> seen{Fingerprint(state)};
    // The list is also the queue, so arrangements one move away are tried before those two away,
    // and the first that opens something needs the fewest moves.
    for (int next = 0; next < std::ssize(arrangements) && std::ssize(arrangements) < patience; ++next) {
        // A copy, since `push_back` may move the list's contents.
        const Arrangement from = arrangements[next];
        for (int seat : seats) {
            // Moving the same seat twice in a row gives nothing that one move could not.
            if (seat == from.movedSeat || !rules.CanPick(from.state, seat)) continue;
            const Berths berths = rules.BerthsOf(from.state, seat);
            for (Cell target : rules.QuietReach(berths, seat)) {
                BoardState moved = from.state;
                rules.Slide(moved, seat, target - berths.current);
                if (!seen.insert(Fingerprint(moved)).second) continue;
                arrangements.push_back({moved, next, seat, target});
                if (!HasOpening(rules, moved)) continue;
                state = moved;
                return MovesTo(rules, arrangements);
            }
        }
    }
    return {};
}

}  // namespace

Playout PlayOut(const Rules& rules, Dice& dice, int patience) {
    Playout playout;
    BoardState state = rules.Start();
    while (!rules.IsWon(state)) {
        if (std::vector<Harvest> openings = Openings(rules, state, dice); !openings.empty()) {
            Harvest& chosen = Choose(openings, dice);
            // A forced drag adds 1, a choice among four seats 0.25.
            playout.narrowness += 1.0f / static_cast<float>(openings.size());
            playout.drags.push_back(std::move(chosen.drag));
            state = chosen.after;
            continue;
        }
        const Solution moves = ClearJam(rules, state, dice, patience);
        if (moves.empty()) break;
        playout.clearingMoves += static_cast<int>(moves.size());
        playout.drags.insert(playout.drags.end(), moves.begin(), moves.end());
    }
    // At least 1 for a board that is not won, even with no settler left to count, because 0 means
    // a win.
    playout.settlersLeft = rules.IsWon(state) ? 0 : std::max(1, rules.SettlersLeft(state));
    return playout;
}

Playout Measure(const Puzzle& puzzle, const Solution& solution) {
    const Rules rules(puzzle);
    Dice dice(0);
    Playout playout{.drags = solution};
    BoardState state = rules.Start();
    for (const Drag& drag : solution) {
        const std::size_t openings = Openings(rules, state, dice).size();
        const int settlersBefore = rules.SettlersLeft(state);
        // `value` throws when a step breaks a rule.
        for (Side side : drag.steps) rules.Step(state, drag.seat, side).value();
        playout.settlersLeft = rules.SettlersLeft(state);
        if (playout.settlersLeft < settlersBefore) {
            playout.narrowness += 1.0f / static_cast<float>(openings);
        } else {
            ++playout.clearingMoves;
        }
    }
    return playout;
}

int SeatsFillableAtOnce(const Rules& rules) {
    Dice dice(0);
    // `Openings` holds at most one drag per seat, so this counts seats.
    return static_cast<int>(std::ranges::count_if(Openings(rules, rules.Start(), dice), &Harvest::fills));
}

}  // namespace contentgen::levels
