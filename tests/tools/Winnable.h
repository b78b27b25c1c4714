#pragma once

#include <gtest/gtest.h>

#include "contentgen/levels/model/Soundness.h"
#include "contentgen/levels/output/LevelFiles.h"

namespace testing {

/// Whether the level's pieces fit together and the solver wins it. An elevator may stand off the floor.
inline AssertionResult IsWinnable(const Corvane::Quarrow::Scripts::LevelData& level) {
    using namespace contentgen::levels;
    Puzzle puzzle = ToPuzzle(level);
    for (const ElevatorPiece& elevator : puzzle.elevators) puzzle.floor |= CellSet::Of(elevator.cell);
    if (const auto flaw = FindFlaw(puzzle)) return AssertionFailure() << *flaw;
    if (!Assess(puzzle, {.playouts = 8, .patience = 2000}).best.IsWon()) return AssertionFailure() << "no solution";
    return AssertionSuccess();
}

}  // namespace testing
