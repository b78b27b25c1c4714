#pragma once

#include <span>
#include <vector>

#include "app/Prelude.h"
#include "engine/core/Math.h"

namespace app::art {

/// The cells that a piece covers, and the places on it that its art hangs from. Places are (x, z) in the piece's units.
class Footprint {
public:
    static constexpr float kCellSize = 2;

    /// A straight row of cells.
    struct Run {
        Vec2 center;
        int cells;
    };

    explicit Footprint(std::span<const Vec2i> cells) : _cells(cells.begin(), cells.end()) {}

    const std::vector<Vec2i>& Cells() const { return _cells; }
    bool Covers(Vec2i cell) const;
    std::vector<Vec2> CellCenters() const;

    /// The middle of the piece, or of the cell nearest to it where the middle is not well inside the pit.
    Vec2 Heart() const;

    /// The longest row along `step`, and of those the one nearest to the heart.
    Run LongestRun(Vec2i step) const;

    static Vec2 CenterOf(Vec2i cell) { return Vec2(cell) * kCellSize; }

private:
    /// True when the piece covers every cell whose centre is less than a cell away on both axes.
    bool IsInPit(Vec2 place) const;

    std::vector<Vec2i> _cells;
};

inline Vec3 AtHeight(Vec2 place, float y) {
    return {place.x, y, place.y};
}

}  // namespace app::art
