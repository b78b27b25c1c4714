/*
 * Finds the places on a piece where art hangs, by averaging its cells and testing which neighbours
 * it covers. Cells are whole numbers, and a place is a cell times kCellSize. LongestRun builds on
 * Heart, and both use IsInPit to reject places too near a missing cell.
 */
#include "app/art/seat/Footprint.h"

#include <algorithm>

namespace app::art {

bool Footprint::Covers(Vec2i cell) const {
    return std::ranges::find(_cells, cell) != _cells.end();
}

std::vector<Vec2> Footprint::CellCenters() const {
    std::vector<Vec2> centers;
    std::ranges::transform(_cells, std::back_inserter(centers), CenterOf);
    return centers;
}

// Needs at least one cell, since it divides by their count.
Vec2 Footprint::Heart() const {
    Vec2 middle;
    for (const Vec2i& cell : _cells) middle += Vec2(cell);
    middle /= static_cast<float>(_cells.size());

    // Cells (0, 0) and (1, 0) average to (0.5, 0), which gives the place (1, 0) between them. With
    // (0, 1) added the place is (1, 1), but cell (1, 1) is missing, so the centre of (0, 0) is
    // used.
    const Vec2 between = (glm::floor(middle) + glm::ceil(middle)) * (kCellSize / 2);
    if (IsInPit(between)) return between;
    return CenterOf(std::ranges::min(_cells, {}, [middle](Vec2i cell) { return glm::distance(Vec2(cell), middle); }));
}

// A zero `step` would never leave the counting loop.
Footprint::Run Footprint::LongestRun(Vec2i step) const {
    std::vector<Run> runs;
    for (const Vec2i& first : _cells) {
        int cells = 1;
        while (Covers(first + step * cells)) ++cells;
        runs.push_back({(CenterOf(first) + CenterOf(first + step * (cells - 1))) / 2.0f, cells});
    }
    const Vec2 heart = Heart();
    // The negated count sorts longer runs first, so a run that starts partway along a row loses to
    // the whole row.
    const Run best = std::ranges::min(
        runs, {}, [heart](Run run) { return std::pair(-run.cells, glm::distance(run.center, heart)); });

    // Where two rows lie side by side, the run goes down the middle.
    const Vec2 centered = glm::mix(heart, best.center, Vec2(step));
    // In a 2 by 2 block a row centred on (1, 0) moves to (1, 1), and its ends (0, 1) and (2, 1)
    // are both in the pit.
    const Vec2 reach = CenterOf(step * (best.cells - 1)) / 2.0f;
    return IsInPit(centered - reach) && IsInPit(centered + reach) ? Run{centered, best.cells} : best;
}

bool Footprint::IsInPit(Vec2 place) const {
    const Vec2i low = glm::floor(place / kCellSize);
    const Vec2i high = glm::ceil(place / kCellSize);
    return Covers(low) && Covers(high) && Covers({low.x, high.y}) && Covers({high.x, low.y});
}

}  // namespace app::art
