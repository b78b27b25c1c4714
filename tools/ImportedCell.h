#pragma once

#include "engine/core/Math.h"
#include "game/Prelude.h"

namespace Corvane::Quarrow::Scripts {

/// Returns the cell, or throws `std::out_of_range` when it lies far outside any board. Imported files come from
/// elsewhere, and such a cell would overflow a conversion or keep it busy for hours.
Vec2i RequirePlausibleCell(Vec2i cell);

/// A plausible cell or size in the grid units of a level file.
Vec2i CellToGrid(Vec2i cell);

}  // namespace Corvane::Quarrow::Scripts
