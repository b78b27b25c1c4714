#pragma once

#include "contentgen/levels/solver/Playout.h"

namespace contentgen::levels {

/// How hard the solver tries.
struct Effort {
    int playouts;
    int patience;
};

inline constexpr Effort kThorough{.playouts = 64, .patience = 6000};

/// What many playouts say about a puzzle.
struct Assessment {
    Playout best;        ///< The easiest win, or else the loss that got furthest.
    float winShare = 0;  ///< Low where natural moves lead into dead ends.
};

/// The same puzzle and effort always give the same answer.
Assessment Assess(const Puzzle& puzzle, Effort effort);

}  // namespace contentgen::levels
