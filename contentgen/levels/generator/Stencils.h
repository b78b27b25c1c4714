#pragma once

#include <span>

#include "contentgen/levels/model/CellSet.h"

namespace contentgen::levels {

/// A cell as a stencil sees it, with the distances that make symmetric figures easy to state.
struct Spot {
    int x, y;
    int width, height;
    int fromSide;  ///< To the nearer of the left and right edges.
    int fromEnd;   ///< To the nearer of the bottom and top edges.
    int fromTop;
    int fromSpine;  ///< To the middle column or two.
    int fromWaist;  ///< To the middle row or two.
    int variant;    ///< 0 to 2, for a stencil that comes in several sizes.
};

/// A figure that fits boards of any size.
using Stencil = bool (*)(const Spot&);

/// Where a board has no floor.
std::span<const Stencil> Outlines();

/// Where settlers stand.
std::span<const Stencil> SettlerPatterns();

CellSet Trace(Stencil stencil, CellRect area, int variant);

}  // namespace contentgen::levels
