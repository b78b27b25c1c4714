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

Vec2 Footprint::Heart() const {
    Vec2 middle;
    for (const Vec2i& cell : _cells) middle += Vec2(cell);
    middle /= static_cast<float>(_cells.size());

    const Vec2i low = glm::floor(middle);
    const Vec2i high = glm::ceil(middle);
    const bool isInside = Covers(low) && Covers(high) && Covers({low.x, high.y}) && Covers({high.x, low.y});
    if (isInside) return Vec2(low + high) * (kCellSize / 2);
    return CenterOf(std::ranges::min(_cells, {}, [middle](Vec2i cell) { return glm::distance(Vec2(cell), middle); }));
}

Footprint::Run Footprint::LongestRun(Vec2i step) const {
    std::vector<Run> runs;
    for (const Vec2i& first : _cells) {
        int cells = 1;
        while (Covers(first + step * cells)) ++cells;
        runs.push_back({(CenterOf(first) + CenterOf(first + step * (cells - 1))) / 2.0f, cells});
    }
    const Vec2 heart = Heart();
    return std::ranges::min(runs, {},
                            [heart](Run run) { return std::pair(-run.cells, glm::distance(run.center, heart)); });
}

}  // namespace app::art
