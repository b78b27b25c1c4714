/*
 * Checks a solution by playing it against the rules, and times it on the way. `Replay` hands each
 * drag to `Play`, which moves the seat on the shared board, and then has `NoteDepartures` stamp
 * whoever is gone with the clock. A broken rule, a hold that is too short or a board left unwon
 * yields nothing.
 */
#include "contentgen/levels/solver/Solution.h"

namespace contentgen::levels {
namespace {

constexpr float kCellsPerSecond = 6;
constexpr float kSecondsBetweenDrags = 1.5f;
constexpr float kSeatClosingSeconds = 1;
// A hold may fall short by this much: 2.995 passes for a wait of 3, 2.98 does not.
constexpr float kHoldRounding = 0.01f;

/// Carries one seat along its steps and returns the last one's result; none when a rule is broken.
std::optional<StepResult> Play(const Rules& rules, BoardState& state, const Drag& drag, CellSet& swept) {
    if (drag.seat < 0 || drag.seat >= rules.SeatCount() || !rules.CanPick(state, drag.seat)) return std::nullopt;
    StepResult last;
    for (Side side : drag.steps) {
        // No step may follow one that ended the drag.
        const auto step = last.endsDrag ? std::nullopt : rules.Step(state, drag.seat, side);
        if (!step) return std::nullopt;
        last = *step;
        swept |= rules.Layout().seats[drag.seat].cells.Shifted(state.seats[drag.seat].shift);
    }
    return last;
}

void NoteDepartures(const Puzzle& puzzle, const BoardState& state, float now, Timeline& timeline) {
    // A time of 0 means still there, so each departure is stamped once, by the drag that caused
    // it.
    for (std::size_t i = 0; i < puzzle.seats.size(); ++i)
        if (state.seats[i].isGone && timeline.seatGone[i] == 0) timeline.seatGone[i] = now + kSeatClosingSeconds;
    for (std::size_t i = 0; i < puzzle.settlers.size(); ++i)
        if (!state.standing.Has(puzzle.settlers[i].cell) && timeline.settlerGone[i] == 0) timeline.settlerGone[i] = now;
}

}  // namespace

std::optional<Timeline> Replay(const Puzzle& puzzle, const Solution& solution) {
    const Rules rules(puzzle);
    BoardState state = rules.Start();
    Timeline timeline{.seatGone = std::vector<float>(puzzle.seats.size()),
                      .settlerGone = std::vector<float>(puzzle.settlers.size())};
    float now = 0;
    for (const Drag& drag : solution) {
        const auto result = Play(rules, state, drag, timeline.swept);
        if (!result || drag.holdSeconds + kHoldRounding < result->waitSeconds) return std::nullopt;
        // Twelve steps and a hold of 0.5 take 2.5 seconds.
        now += static_cast<float>(drag.steps.size()) / kCellsPerSecond + drag.holdSeconds;
        NoteDepartures(puzzle, state, now, timeline);
        // Overwritten by every drag, so the last one decides.
        timeline.won = now + kSeatClosingSeconds;
        now += kSecondsBetweenDrags;
    }
    if (!rules.IsWon(state)) return std::nullopt;
    return timeline;
}

}  // namespace contentgen::levels
