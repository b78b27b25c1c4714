#pragma once

#include <optional>
#include <vector>

#include "contentgen/levels/model/Rules.h"

namespace contentgen::levels {

/// One seat carried from pick-up to release.
struct Drag {
    int seat = 0;
    std::vector<Side> steps;
    float holdSeconds = 0;
};

using Solution = std::vector<Drag>;

/// When things happen in a solution played at a person's pace, in seconds from the first pick-up.
struct Timeline {
    float won = 0;
    std::vector<float> seatGone;     ///< By seat; 0 for a stone.
    std::vector<float> settlerGone;  ///< By standing settler.
    CellSet swept;                   ///< Every cell that a seat has stood on.
};

/// Plays a solution by the rules. None when it breaks one, holds too briefly or does not win.
std::optional<Timeline> Replay(const Puzzle& puzzle, const Solution& solution);

}  // namespace contentgen::levels
