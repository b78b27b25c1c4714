/*
 * Checks an imported cell against a limit on both axes before scaling it, so the product stays
 * small.
 */
#include "tools/ImportedCell.h"

#include <stdexcept>

#include <fmt/format.h>

#include "game/data/Configurations.h"

namespace Corvane::Quarrow::Scripts {

Vec2i RequirePlausibleCell(Vec2i cell) {
    constexpr int kLimit = 256;
    // The limit itself passes: 256 and -256 are accepted, 257 throws.
    if (cell.x < -kLimit || cell.x > kLimit || cell.y < -kLimit || cell.y > kLimit)
        throw std::out_of_range(fmt::format("({}, {}) lies far outside any board", cell.x, cell.y));
    return cell;
}

Vec2i CellToGrid(Vec2i cell) {
    return RequirePlausibleCell(cell) * Configurations::MOVE_CELL_SIZE;
}

}  // namespace Corvane::Quarrow::Scripts
